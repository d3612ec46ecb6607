#!/usr/bin/env python3
"""Start-up time and memory of the real game, in control mode.

Run under Xvfb (or with SDL_VIDEODRIVER=offscreen):
  xvfb-run -a -s "-screen 0 1024x768x24" bench/demarrage.py build/game/vashmire [OTHER ...]

Several programs are measured in turn, their starts interleaved, so that the machine's load
falls on each alike. Every program gets a save folder of its own, started once before the
measures: the starts measured are second starts (FirstRun.dat is there, no first-start saves
are written).

For each start: the wall time from the program's launch to the answer of its first `step`
(the first frame drawn and presented), the CPU time the program used until then (all its
threads: steadier than the wall time on a busy machine) and the peak resident memory (VmHWM)
at that moment. The medians are printed, with the whole series of wall times.
"""
import argparse
import json
import os
import statistics
import subprocess
import tempfile
import time


def memoire(pid):
    """VmRSS and VmHWM of a process, in MiB."""
    valeurs = {}
    with open("/proc/%d/status" % pid) as f:
        for ligne in f:
            cle, _, reste = ligne.partition(":")
            if cle in ("VmRSS", "VmHWM"):
                valeurs[cle] = int(reste.split()[0]) / 1024
    return valeurs


class Partie:
    """The game in control mode: one command a line, one JSON answer a line."""

    def __init__(self, binaire, sauvegardes, graine, donnees=None):
        args = [binaire, "--control", "--skip-launcher", "--seed", str(graine),
                "--save-dir", sauvegardes]
        if donnees:
            args += ["--data", donnees]
        env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        self.debut = time.perf_counter()
        self.p = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  stderr=subprocess.DEVNULL, text=True, env=env)

    def commande(self, c):
        self.p.stdin.write(c + "\n")
        self.p.stdin.flush()
        return json.loads(self.p.stdout.readline())

    def memoire(self):
        return memoire(self.p.pid)

    def fin(self):
        self.commande("quit")
        self.p.wait()


def temps_cpu(pid):
    """User and system time of a process and its threads, in seconds."""
    with open("/proc/%d/stat" % pid) as f:
        champs = f.read().rsplit(")", 1)[1].split()
    return (int(champs[11]) + int(champs[12])) / os.sysconf("SC_CLK_TCK")


def un_demarrage(binaire, sauvegardes, graine, donnees):
    partie = Partie(binaire, sauvegardes, graine, donnees)
    partie.commande("step")
    duree = time.perf_counter() - partie.debut
    hwm = partie.memoire()["VmHWM"]
    cpu = temps_cpu(partie.p.pid)
    partie.fin()
    return duree, hwm, cpu


def main():
    a = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    a.add_argument("binaires", nargs="+")
    a.add_argument("--data", help="the data folder, when it is not beside the program")
    a.add_argument("--fois", type=int, default=7, help="starts measured per program")
    a.add_argument("--graine", type=int, default=3)
    o = a.parse_args()
    series = {b: ([], [], []) for b in o.binaires}
    with tempfile.TemporaryDirectory() as tmp:
        dossiers = {}
        for i, b in enumerate(o.binaires):
            dossiers[b] = os.path.join(tmp, str(i))
            os.mkdir(dossiers[b])
            un_demarrage(b, dossiers[b], o.graine, o.data)  # the first start writes its saves
        for _ in range(o.fois):
            for b in o.binaires:
                for serie, valeur in zip(series[b], un_demarrage(b, dossiers[b], o.graine,
                                                                 o.data)):
                    serie.append(valeur)
    for b, (durees, hwms, cpus) in series.items():
        print("%s: start to first frame %.3f s (median of %d: %s), CPU time %.3f s; VmHWM at "
              "the first frame %.1f MiB (medians)" % (
                  b, statistics.median(durees), len(durees), " ".join("%.3f" % d for d in durees),
                  statistics.median(cpus), statistics.median(hwms)))


if __name__ == "__main__":
    main()
