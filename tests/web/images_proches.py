#!/usr/bin/env python3
"""Whether two PNG pictures of the same size differ by at most LEVELS in any channel, but for at
most PIXELS pixels (none by default).

  images_proches.py A.png B.png LEVELS [PIXELS]

The browser draws through ANGLE over SwiftShader where Linux draws through Mesa: their texture
filtering and blending round a few levels apart. The pictures are read by the Windows tests'
reader (tests/windows/png_proche.py). Prints the largest difference and how many pixels pass
LEVELS, and where the first of them is.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "windows"))
from png_proche import pixels  # noqa: E402


def main():
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    niveaux = int(sys.argv[3])
    permis = int(sys.argv[4]) if len(sys.argv) == 5 else 0
    la, ha, a = pixels(sys.argv[1])
    lb, hb, b = pixels(sys.argv[2])
    if (la, ha) != (lb, hb):
        print("sizes differ: %dx%d and %dx%d" % (la, ha, lb, hb))
        return 1
    na, nb = len(a) // (la * ha), len(b) // (lb * hb)
    pire, loin, premier = 0, 0, None
    for p in range(la * ha):
        # Only the colour: one side may have no alpha channel.
        d = max(abs(a[p * na + c] - b[p * nb + c]) for c in range(3))
        pire = max(pire, d)
        if d > niveaux:
            loin += 1
            if premier is None:
                premier = (p % la, p // la)
    print("largest difference %d levels, %d pixels past %d" % (pire, loin, niveaux), end="")
    print(", the first at (%d, %d)" % premier if premier else "")
    return 1 if loin > permis else 0


if __name__ == "__main__":
    sys.exit(main())
