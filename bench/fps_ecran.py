#!/usr/bin/env python3
"""Frames per second of the real game on Mesa's software OpenGL.

Run under Xvfb at 1024 x 768, full screen:
  SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 1024x768x24" \
      bench/fps_ecran.py build/game/vashmire [DATA_DIR]

Several programs are measured in turn, in one run; a Windows one (.exe) runs under Wine
(wine64, or $WINE), in the Wine prefix of $WINEPREFIX:
  SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 1024x768x24" \
      bench/fps_ecran.py build/game/vashmire build-win/game/vashmire.exe

--render auto,native,design measures each program with each drawing size in turn (the setting
`render`, written into a settings file of the run's own; a Windows program keeps its own
settings). Without it the settings file is the defaults'.

The game runs in control mode (frames are not paced there), so this is the rate the machine can
draw: first the guide's greeting (face to face), then the first room (exploring). Wall-clock
rates depend on the machine's load; the rate from the process's CPU time is steadier. After
each mode the resident memory is printed, and the part of it that software OpenGL's own
libraries take (Mesa's driver and LLVM, mapped from their files), the rest being the game's.
"""
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time


def wine():
    for w in (os.environ.get("WINE"), shutil.which("wine64"), "/usr/lib/wine/wine64"):
        if w and os.path.exists(w):
            return w
    sys.exit("no wine64 found")


def taille_png(chemin):
    """The width and height of a PNG, from its header."""
    with open(chemin, "rb") as f:
        entete = f.read(24)
    return struct.unpack(">II", entete[16:24])


def mesure_programme(binaire, donnees, rendu):
    # Saves and settings go to folders of their own, not beside the program or the user's.
    dossier = tempfile.mkdtemp(prefix="vash-fps-")
    sauvegardes = dossier + "/saves"
    configuration = dossier + "/config"
    os.makedirs(configuration + "/vashmire")
    with open(configuration + "/vashmire/vashmire.ini", "w") as f:
        f.write("render = %s\n" % rendu if rendu else "")

    def pour_le_jeu(chemin):  # a Windows program sees this machine's files on its drive Z:
        return "Z:" + chemin.replace("/", "\\") if binaire.endswith(".exe") else chemin

    args = [binaire, "--control", "--skip-launcher", "--seed", "3",
            "--save-dir", pour_le_jeu(sauvegardes)]
    if donnees:
        args += ["--data", donnees]
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", XDG_CONFIG_HOME=configuration)
    if binaire.endswith(".exe"):
        # Wine's loader runs the program in the process it starts, so /proc still sees its CPU.
        args.insert(0, wine())
        env.update(SDL_VIDEODRIVER="windows", WINEDEBUG="-all")
    print(binaire + (" (render = %s)" % rendu if rendu else ""))
    p = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, env=env)

    def commande(c):
        p.stdin.write(c + "\n")
        p.stdin.flush()
        return json.loads(p.stdout.readline())

    def cpu():
        champs = open("/proc/%d/stat" % p.pid).read().split(")")[-1].split()
        return (int(champs[11]) + int(champs[12])) / os.sysconf("SC_CLK_TCK")

    def memoire():
        # Linux only: Wine's process maps Windows' libraries as well.
        total, mesa = 0, 0
        with open("/proc/%d/smaps" % p.pid) as f:
            chemin = ""
            for ligne in f:
                champs = ligne.split()
                if ":" not in champs[0]:
                    chemin = champs[5] if len(champs) > 5 else ""
                elif champs[0] == "Rss:":
                    total += int(champs[1])
                    if any(m in chemin for m in ("_dri.so", "libLLVM", "libgallium", "libglapi")):
                        mesa += int(champs[1])
        return "resident %.0f MiB, of which Mesa's libraries %.0f MiB" % (total / 1024, mesa / 1024)

    def mesure(nom):
        murs, cpus = [], []
        for _ in range(5):
            t, c = time.time(), cpu()
            commande("step 120")
            murs.append(120 / (time.time() - t))
            cpus.append(120 / max(1e-3, cpu() - c))
        murs.sort()
        cpus.sort()
        print("%s: %.1f fps (wall clock), %.1f fps (CPU time), medians of 5 x 120 frames"
              % (nom, murs[2], cpus[2]))
        if not binaire.endswith(".exe"):
            print("  " + memoire())

    etat = commande("state")
    ecran = etat["ecran"]
    # The window's size is the screenshot's; the game's screen shows in it between the bars.
    commande("shot " + pour_le_jeu(dossier + "/taille.png"))
    fenetre = taille_png(dossier + "/taille.png")
    montre = (fenetre[0] - 2 * ecran["decalageX"], fenetre[1] - 2 * ecran["decalageY"])
    print("screen %d x %d, drawn at %d x %d (%s)" % (
        fenetre[0], fenetre[1], ecran["largeur"], ecran["hauteur"],
        etat.get("reglages", {}).get("rendu", "native")))

    def souris(x, y):  # a point of the 1024 x 768 design, in the window's pixels
        commande("mouse %d %d" % (ecran["decalageX"] + x * montre[0] // 1024,
                                  ecran["decalageY"] + y * montre[1] // 768))

    commande("step 150")
    souris(500, 400)
    mesure("face to face")
    for _ in range(2):  # "Terminer la conversation", twice
        souris(100, 714)
        commande("step 2")
        commande("click")
        commande("step 300")
    souris(500, 400)
    mesure("exploring (mode %d)" % commande("state")["modeJeu"])
    commande("quit")
    p.wait()  # before the X server goes
    shutil.rmtree(dossier, ignore_errors=True)


def main():
    arguments = sys.argv[1:]
    rendus = [None]
    if "--render" in arguments:
        i = arguments.index("--render")
        rendus = arguments[i + 1].split(",")
        del arguments[i:i + 2]
    binaires = [a for a in arguments if not os.path.isdir(a)]
    donnees = next((a for a in arguments if os.path.isdir(a)), None)
    for b in binaires:
        for r in rendus:
            mesure_programme(b, donnees, r)


if __name__ == "__main__":
    main()
