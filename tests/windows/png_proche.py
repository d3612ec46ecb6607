#!/usr/bin/env python3
"""Whether two PNG pictures of the same size differ by at most LEVELS in any channel (one by
default).

  png_proche.py A.png B.png [LEVELS]

Software OpenGL may take a faster path on one system than on another, whose filtering of a
texture shown at 0.999 texel a pixel rounds a level apart, and of a magnified one up to 4;
anything more is a real difference.
Only what the game writes is read: 8-bit colour, not interlaced.
"""
import struct
import sys
import zlib


def pixels(chemin):
    with open(chemin, "rb") as f:
        donnees = f.read()
    if donnees[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit("%s: not a PNG" % chemin)
    i, idat = 8, b""
    while i < len(donnees):
        longueur, genre = struct.unpack(">I4s", donnees[i:i + 8])
        corps = donnees[i + 8:i + 8 + longueur]
        if genre == b"IHDR":
            largeur, hauteur, profondeur, couleur = struct.unpack(">IIBB", corps[:10])
        elif genre == b"IDAT":
            idat += corps
        i += 12 + longueur
    if profondeur != 8 or couleur not in (2, 6):
        sys.exit("%s: not 8-bit RGB or RGBA" % chemin)
    n = 3 if couleur == 2 else 4
    brut, ligne = zlib.decompress(idat), largeur * n
    image, avant = bytearray(), bytearray(ligne)
    for y in range(hauteur):
        debut = y * (ligne + 1)
        filtre, r = brut[debut], bytearray(brut[debut + 1:debut + 1 + ligne])
        for x in range(ligne):
            a = r[x - n] if x >= n else 0
            b = avant[x]
            c = avant[x - n] if x >= n else 0
            if filtre == 1:
                r[x] = (r[x] + a) & 255
            elif filtre == 2:
                r[x] = (r[x] + b) & 255
            elif filtre == 3:
                r[x] = (r[x] + (a + b) // 2) & 255
            elif filtre == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                r[x] = (r[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        image += r
        avant = r
    return largeur, hauteur, image


def main():
    la, ha, a = pixels(sys.argv[1])
    lb, hb, b = pixels(sys.argv[2])
    if (la, ha) != (lb, hb):
        print("sizes differ: %dx%d and %dx%d" % (la, ha, lb, hb), file=sys.stderr)
        return 1
    permis = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    pire = max((abs(x - y) for x, y in zip(a, b)), default=0)
    if pire > permis:
        print("differ by up to %d levels" % pire, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
