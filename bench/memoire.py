#!/usr/bin/env python3
"""The real game's memory over long play: the bot plays whole games with the data.

  bench/memoire.py [--binaire build/game/vashmire] [--graines 1,2] [--data build/game]

The bot of the end-to-end tests (build/tests/test_e2e, Bot.PlaysEachSeedToTheEnd) plays each
seed from a new game to the closing sentence, one game process a seed, through the control mode
with the generated data (so pictures, characters and rooms are all loaded as a player meets
them). Every second the resident memory (VmRSS) and its peak (VmHWM) of the game process are
read from /proc. Printed: the curve (one point a game minute), the peak at the first frame and
over the whole game, and the game time played (frames / 60). Runs under Xvfb or with SDL's
offscreen driver (the test program asks for the latter itself).
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile
import threading
import time


def lit_status(pid):
    v = {}
    try:
        with open("/proc/%d/status" % pid) as f:
            for ligne in f:
                cle, _, reste = ligne.partition(":")
                if cle in ("VmRSS", "VmHWM", "Name", "PPid"):
                    v[cle] = reste.strip()
    except OSError:
        return None
    return v


def enfants(parent):
    """The game processes started by the test program."""
    for d in os.listdir("/proc"):
        if d.isdigit():
            s = lit_status(int(d))
            if s and s.get("PPid") == str(parent) and s.get("Name", "").startswith("vashmire"):
                yield int(d), s


def main():
    racine = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    a = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    a.add_argument("--binaire", default=os.path.join(racine, "build/game/vashmire"))
    a.add_argument("--tests", default=os.path.join(racine, "build/tests/test_e2e"))
    a.add_argument("--data", default=os.path.join(racine, "build/game"))
    a.add_argument("--graines", default="1,2")
    a.add_argument("--images", default="1000000", help="frame budget of one seed")
    o = a.parse_args()
    journal = os.path.join(tempfile.mkdtemp(prefix="vash-memoire-"), "bot.log")
    env = dict(os.environ, VASH_BOT_DATA=os.path.abspath(o.data), VASH_BOT_SEEDS=o.graines,
               VASH_TEST_BINARY=os.path.abspath(o.binaire), VASH_BOT_FRAMES=o.images,
               VASH_BOT_LOG=journal)
    print("bot commands in", journal, flush=True)
    test = subprocess.Popen([o.tests, "--gtest_filter=Bot.PlaysEachSeedToTheEnd"], env=env,
                            stdout=subprocess.PIPE, text=True)
    sortie = []
    lecteur = threading.Thread(target=lambda: sortie.extend(test.stdout), daemon=True)
    lecteur.start()
    courbes = {}  # pid -> [(seconds, rss MiB, hwm MiB)]
    debut = time.time()
    while test.poll() is None:
        for pid, s in enfants(test.pid):
            rss = int(s["VmRSS"].split()[0]) / 1024
            hwm = int(s["VmHWM"].split()[0]) / 1024
            courbes.setdefault(pid, []).append((time.time() - debut, rss, hwm))
        time.sleep(1)
    lecteur.join()
    parties = [l for l in sortie if l.startswith("bot:")]
    sys.stdout.write("".join(parties))
    images = [int(m.group(1)) for m in (re.search(r"after (\d+) frames", l) for l in parties) if m]
    for i, (pid, points) in enumerate(courbes.items()):
        minutes = images[i] / 3600 if i < len(images) else float("nan")
        pas = max(1, len(points) // 30)
        print("game %d (%.1f min of game time, %.0f s of wall time): VmRSS MiB %s" % (
            i + 1, minutes, points[-1][0] - points[0][0],
            " ".join("%.0f" % p[1] for p in points[::pas])))
        print("  VmHWM at the first sample %.1f MiB, at the end %.1f MiB" % (points[0][2],
                                                                        points[-1][2]))
    if courbes:
        print("peak over all games: %.1f MiB" % max(p[2] for c in courbes.values() for p in c))
    return test.returncode


if __name__ == "__main__":
    sys.exit(main())
