// data2: the sources and masks of the screen effects: 11 the tunnel, 13 and 22 the plasmas,
// 15 and 16 the pointer's light, 23 and 24 the fly-through overlays, 25 the flame ramp, 26 the
// flicker, 200 the strike overlay; and the blank work pictures vide128, vide256, vide512.
#include <cmath>
#include <string>

#include "bruit.h"
#include "dessin.h"
#include "generateurs.h"

namespace vash::assetgen {

namespace {

constexpr float TOUR = 6.2831853f;

void Ecrit(const Contexte& c, const Image& im, const std::string& nom, bool cle) {
  EcritBmp8(im, (c.jeu / "data2" / (nom + ".bmp")).string(), cle);
}
std::string Numero(int n) {
  char nom[8];
  std::snprintf(nom, sizeof nom, "s%03d", n);
  return nom;
}

// 11: columns are the distance from the centre of the tunnel, rows the angle around it; the rows
// repeat every 512 so the seam at the angle's turn does not show.
void Tunnel(const Contexte& c) {
  Image im(1024, 1024);
  for (int y = 0; y < 1024; ++y)
    for (int x = 0; x < 1024; ++x) {
      float pierre = Fbm(x / 64.0f, y / 64.0f, 1101, 5, 8);  // lattice wraps at 512 pixels
      float anneaux = std::pow(0.5f + 0.5f * std::sin(x * TOUR / 64), 6.0f);
      float cotes = std::pow(0.5f + 0.5f * std::cos(y * TOUR / 64), 12.0f);
      float veine = Lisse(0.78f, 0.95f, Crete(x / 128.0f, y / 128.0f, 1102, 4, 4));
      Couleur col = Hex(0x203438) * (0.4f + pierre) + Hex(0x408070) * (0.5f * anneaux) +
                    Hex(0x6a4a80) * (0.4f * cotes) + Hex(0x90e0c0) * (0.6f * veine);
      im.at(x, y) = col;
    }
  Ecrit(c, im, Numero(11), true);
}

// 13 (the rooms) and 22 (the fly-through floor): smooth coloured clouds; the effect reads only
// the upper left 256 x 256.
void Plasma(const Contexte& c, int numero) {
  Image im(512, 512);
  const bool sol = numero == 22;
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 512; ++x) {
      float a = Fbm(x / 90.0f, y / 90.0f, 1300 + numero, 4),
            b = Fbm(x / 50.0f, y / 50.0f, 1310 + numero, 3);
      Couleur col = sol ? Melange(Hex(0x0c0820), Hex(0x402a70), a * a * 2) +
                              Hex(0x40a0b0) * (Lisse(0.6f, 0.8f, b) * 0.7f)
                        : Melange(Hex(0x301060), Hex(0x40e0c0), a) +
                              Hex(0xff8040) * (Lisse(0.55f, 0.8f, b) * 0.6f);
      im.at(x, y) = col;
    }
  Ecrit(c, im, Numero(numero), true);
}

// 15: multiplied round the pointer: the world away from it sinks into the dark.
void MasqueCurseur(const Contexte& c) {
  Image im(256, 256);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      float r = Longueur(x + 0.5f - 128, y + 0.5f - 128) / 128;
      im.at(x, y) = Gris(0.32f + 0.68f * std::exp(-std::pow(r / 0.42f, 2.0f)));
    }
  Ecrit(c, im, Numero(15), false);
}

// 16: added round the pointer: a warm lantern glow.
void LueurCurseur(const Contexte& c) {
  Image im(256, 256);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      float r = Longueur(x + 0.5f - 128, y + 0.5f - 128) / 128;
      im.at(x, y) = Hex(0xffc080) * std::pow(std::max(0.0f, 1 - r / 0.35f), 2.0f);
    }
  Ecrit(c, im, Numero(16), false);
}

// 23: added over the fly-through: pale shafts of light from the vanishing point (keyed black).
void VoileFond(const Contexte& c) {
  Image im(512, 256);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 512; ++x) {
      float dx = (x - 256) / 256.0f, dy = (y - 128) / 128.0f;
      float a = std::atan2(dy, dx), r = Longueur(dx, dy);
      float rais = std::pow(Fbm(a * 3 + 10, 0.5f, 2301, 3), 3.0f) * 2.5f * Lisse(0.05f, 0.5f, r) *
                   Lisse(1.4f, 0.6f, r);
      float coeur = std::exp(-r * r / 0.02f);
      im.at(x, y) = Hex(0x8090d0) * (0.35f * rais) + Hex(0xd0c0ff) * (0.6f * coeur);
    }
  Ecrit(c, im, Numero(23), true);
}

// 24: multiplied over the fly-through: darkness closing in round the edges.
void MasqueFond(const Contexte& c) {
  Image im(512, 256);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 512; ++x) {
      float dx = (x - 256) / 256.0f, dy = (y - 128) / 128.0f;
      im.at(x, y) = Gris(0.15f + 0.85f * std::exp(-(dx * dx * 1.2f + dy * dy * 1.6f)));
    }
  Ecrit(c, im, Numero(24), false);
}

// 25: the flame colours in column 10 (every column the same): white at the edge of the body,
// then yellow, orange, blood red and nothing.
void Rampe(const Contexte& c) {
  Image im(256, 256);
  for (int y = 0; y < 256; ++y) {
    // Short tongues: bright at the body, gone well before the top of the column.
    float t = y / 255.0f;
    Couleur col;
    if (t < 0.03f)
      col = Melange(Hex(0xfff0c0), Hex(0xffc040), t / 0.03f);
    else if (t < 0.12f)
      col = Melange(Hex(0xffc040), Hex(0xe05010), (t - 0.03f) / 0.09f);
    else if (t < 0.3f)
      col = Melange(Hex(0xe05010), Hex(0x701020), (t - 0.12f) / 0.18f);
    else if (t < 0.6f)
      col = Hex(0x701020) * std::pow(1 - (t - 0.3f) / 0.3f, 1.5f);
    for (int x = 0; x < 256; ++x) im.at(x, y) = col;
  }
  EcritBmp24(im, (c.jeu / "data2" / (Numero(25) + ".bmp")).string(), false);
}

// 26: the flicker multiplied over the aura: rising tongues, repeating from top to bottom.
void Scintillement(const Contexte& c) {
  Image im(256, 256);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      // Tall tongues: stretched noise whose lattices wrap at 256 pixels both ways.
      float n = Fbm(x / 16.0f, y / 64.0f, 2601, 4, 16, 4);
      float m = Fbm(x / 32.0f, y / 32.0f, 2602, 3, 8);
      im.at(x, y) = Gris(0.1f + 1.1f * Lisse(0.3f, 0.75f, n * 0.7f + m * 0.3f));
    }
  Ecrit(c, im, Numero(26), false);
}

// 200: multiplied over the band while a blow comes: the upper half for the blows at the mind
// (Intellect, Confiance), cold spirals; the lower half for the blows at the heart (Moral,
// Courage), red veins. The middle column stays light so the end of the blow is smooth.
void Frappe(const Contexte& c) {
  Image im(512, 512);
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 512; ++x) {
      float u = (x - 256) / 256.0f;
      bool esprit = y < 256;
      float v = ((esprit ? y : y - 256) - 128) / 128.0f;
      float r = Longueur(u, v), a = std::atan2(v, u);
      float motif =
          esprit ? 0.5f + 0.5f * std::sin(a * 3 + r * 14 + Fbm(x / 40.0f, y / 40.0f, 2001, 3) * 4)
                 : Lisse(0.7f, 0.9f, Crete(x / 90.0f, y / 90.0f, 2002, 4));
      Couleur sombre = esprit ? Hex(0x101840) : Hex(0x300404);
      Couleur clair = esprit ? Hex(0x8090ff) : Hex(0xff3020);
      float centre = Lisse(0.5f, 0.0f, std::fabs(u));
      Couleur col = Melange(sombre, clair, motif * 0.8f);
      im.at(x, y) = Melange(col, Gris(1), centre * 0.6f);
    }
  Ecrit(c, im, Numero(200), false);
}

void Vides(const Contexte& c) {
  for (int n : {128, 256, 512}) {
    Image im(n, n);
    Ecrit(c, im, "vide" + std::to_string(n), false);
  }
}

}  // namespace

void AjouteEffets(Taches& t, const Contexte& c) {
  t.Ajoute([&c] { Tunnel(c); });
  t.Ajoute([&c] { Plasma(c, 13); });
  t.Ajoute([&c] { Plasma(c, 22); });
  t.Ajoute([&c] {
    MasqueCurseur(c);
    LueurCurseur(c);
    VoileFond(c);
    MasqueFond(c);
    Rampe(c);
    Scintillement(c);
    Frappe(c);
    Vides(c);
  });
}

}  // namespace vash::assetgen
