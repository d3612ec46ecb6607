// data2: the widget pictures 0..6 (two 256 x 128 widgets per 256 x 256 picture, drawn added over
// the bottom band), the compass backdrop 21, the map tiles 100..127 and the hit picture 8.
#include <cmath>
#include <string>

#include "bruit.h"
#include "dessin.h"
#include "generateurs.h"

namespace vash::assetgen {

namespace {

const Couleur TRAIT = Hex(0x5ab0a0);  // engraved lines, cold green
const Couleur ECLAT = Hex(0xe0b060);  // lit parts, amber
const Couleur FOND = Hex(0x243034);   // panel ground

// Widgets and tiles are added to the screen: black adds nothing, so it is written as is.
void Ecrit(const Contexte& c, const Image& im, int numero, bool cle = false) {
  char nom[16];
  std::snprintf(nom, sizeof nom, "s%03d.bmp", numero);
  EcritBmp24(im, (c.jeu / "data2" / nom).string(), cle);
}

// A panel background in the half starting at row oy: a dim textured plate in a thin frame.
void Plaque(Image& im, int oy, uint32_t g) {
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 256; ++x) {
      float n = 0.5f + 0.7f * Fbm(x / 30.0f, y / 30.0f, g, 4);
      float bord = std::min({x, 255 - x, y, 127 - y}) < 3 ? 1.0f : 0.0f;
      float filet = std::min({x, 255 - x, y, 127 - y}) == 5 ? 0.6f : 0.0f;
      im.at(x, oy + y) = FOND * (n * 0.55f) + TRAIT * (0.5f * bord + filet);
    }
}

// The highlight of one action row (rows y0..y1 of the widget).
void Rang(Image& im, int oy, int y0, int y1) {
  for (int y = y0; y <= y1; ++y)
    for (int x = 0; x < 256; ++x) {
      float v = std::sin((y - y0 + 0.5f) / (y1 - y0 + 1) * 3.14159f);
      float bout = Lisse(0, 30, x) * Lisse(256, 200, x);
      im.at(x, oy + y) = ECLAT * (0.35f * v * (0.4f + 0.6f * bout));
    }
  for (int x = 4; x < 252; ++x) {
    im.at(x, oy + y0) = ECLAT * 0.8f;
    im.at(x, oy + y1) = ECLAT * 0.8f;
  }
}

void Chevron(Image& im, int oy, float cy, bool haut) {
  float s = haut ? -1.0f : 1.0f;
  Peint(
      im, 108, oy + int(cy) - 10, 148, oy + int(cy) + 10,
      [=](float x, float y) {
        float yy = y - oy - cy;
        return std::min(DSegment(x, yy, 116, -4 * s, 128, 4 * s, 2),
                        DSegment(x, yy, 128, 4 * s, 140, -4 * s, 2));
      },
      Gris(1.0f));
}

// Arrow of the compass pointing along (dx, dy), inside the box of its hot area.
void Fleche(Image& im, int oy, float cx, float cy, float dx, float dy, Couleur c, float epaisseur) {
  float px = -dy, py = dx;
  float tx = cx + dx * 12, ty = cy + dy * 12, bx = cx - dx * 9, by = cy - dy * 9;
  Peint(
      im, int(cx - 20), oy + int(cy - 20), int(cx + 20), oy + int(cy + 20),
      [=](float x, float y) {
        y -= oy;
        // the outline of a triangle from the tip to two back corners
        float a = DSegment(x, y, tx, ty, bx + px * 11, by + py * 11, epaisseur);
        float b = DSegment(x, y, tx, ty, bx - px * 11, by - py * 11, epaisseur);
        float e = DSegment(x, y, bx + px * 11, by + py * 11, bx - px * 11, by - py * 11, epaisseur);
        return std::min({a, b, e});
      },
      c);
}

void Widgets(const Contexte& c) {
  // 5: bottom the action panel, top the "scroll back" row.
  {
    Image im(256, 256);
    Plaque(im, 128, 11);
    for (int y : {21, 42, 63, 84, 105})
      for (int x = 8; x < 248; ++x) im.at(x, 128 + y) = im.at(x, 128 + y) + TRAIT * 0.25f;
    Rang(im, 0, 1, 20);
    Chevron(im, 0, 10, true);
    Ecrit(c, im, 5);
  }
  // 4: bottom row 0, top row 1. 3: bottom row 2, top the compass. 6: bottom row 3, top scroll on.
  {
    Image im(256, 256);
    Rang(im, 128, 22, 42);
    Rang(im, 0, 43, 63);
    Ecrit(c, im, 4);
  }
  {
    Image im(256, 256);
    Rang(im, 128, 64, 84);
    // The compass: a ring with its four marks and the outlines of the arrows.
    const float cx = 128, cy = 61;
    Peint(
        im, 40, 0, 216, 127,
        [=](float x, float y) { return std::fabs(DCercle(x, y, cx, cy, 56)) - 1.5f; },
        TRAIT * 0.8f);
    Peint(
        im, 40, 0, 216, 127,
        [=](float x, float y) { return std::fabs(DCercle(x, y, cx, cy, 62)) - 0.8f; },
        TRAIT * 0.5f);
    for (int k = 0; k < 16; ++k) {
      float a = k * 3.14159f / 8, r0 = k % 4 ? 52 : 46;
      Peint(
          im, 40, 0, 216, 127,
          [=](float x, float y) {
            return DSegment(x, y, cx + r0 * std::cos(a), cy + r0 * std::sin(a),
                            cx + 56 * std::cos(a), cy + 56 * std::sin(a), 1);
          },
          TRAIT * 0.7f);
    }
    Fleche(im, 0, 129, 33, 0, -1, TRAIT * 0.6f, 1.2f);
    Fleche(im, 0, 174, 63, 1, 0, TRAIT * 0.6f, 1.2f);
    Fleche(im, 0, 127, 89, 0, 1, TRAIT * 0.6f, 1.2f);
    Fleche(im, 0, 79, 60, -1, 0, TRAIT * 0.6f, 1.2f);
    Ecrit(c, im, 3);
  }
  {
    Image im(256, 256);
    Rang(im, 128, 85, 105);
    Rang(im, 0, 106, 126);
    Chevron(im, 0, 116, false);
    Ecrit(c, im, 6);
  }
  // 2: bottom north, top east. 1: bottom south, top west (lit arrows).
  {
    Image im(256, 256);
    Fleche(im, 128, 129, 33, 0, -1, ECLAT, 3);
    Fleche(im, 0, 174, 63, 1, 0, ECLAT, 3);
    Ecrit(c, im, 2);
  }
  {
    Image im(256, 256);
    Fleche(im, 128, 127, 89, 0, 1, ECLAT, 3);
    Fleche(im, 0, 79, 60, -1, 0, ECLAT, 3);
    Ecrit(c, im, 1);
  }
  // 0: bottom a plain panel, top its glow while hovered.
  {
    Image im(256, 256);
    Plaque(im, 128, 17);
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 256; ++x) {
        float d = Longueur((x - 128) / 128.0f, (y - 64) / 64.0f);
        im.at(x, y) = TRAIT * (0.22f * std::max(0.0f, 1 - d)) +
                      ((std::min({x, 255 - x, y, 127 - y}) < 3) ? ECLAT * 0.5f : Couleur{});
      }
    Ecrit(c, im, 0);
  }
}

// 21: the stone disc behind the compass (keyed outside the disc).
void Boussole(const Contexte& c) {
  Image im = Image::Vide(128, 128);
  Peint(
      im, 0, 0, 127, 127, [](float x, float y) { return DCercle(x, y, 64, 64, 62); },
      [](float x, float y) {
        float n = 0.5f + 0.6f * Fbm(x / 12, y / 12, 21, 4);
        float r = Longueur(x - 64, y - 64);
        return Hex(0x303a3c) * n * (0.6f + 0.4f * r / 62) +
               TRAIT * (std::fabs(r - 58) < 1.5f ? 0.5f : 0.0f);
      },
      true);
  Ecrit(c, im, 21, true);
}

// Map tiles: 100 + case, + 10 visited, + 20 current. Cases: 0 room, 1 elevator, 2 elevator and
// east, 3 elevator east and south, 4 south, 5 east, 6 east and south, 7 elevator and south.
void Tuiles(const Contexte& c) {
  for (int etat = 0; etat < 3; ++etat)
    for (int cas = 0; cas < 8; ++cas) {
      bool est = cas == 2 || cas == 3 || cas == 5 || cas == 6;
      bool sud = cas == 3 || cas == 4 || cas == 6 || cas == 7;
      bool asc = cas == 1 || cas == 2 || cas == 3 || cas == 7;
      Couleur trait = etat == 0 ? TRAIT * 0.35f : (etat == 1 ? TRAIT : ECLAT);
      Couleur plein = etat == 0 ? Couleur{} : (etat == 1 ? TRAIT * 0.3f : ECLAT * 0.6f);
      Image im(32, 32);
      Peint(
          im, 0, 0, 31, 31, [](float x, float y) { return DBoite(x, y, 12, 12, 9, 9); }, plein);
      Peint(
          im, 0, 0, 31, 31,
          [](float x, float y) { return std::fabs(DBoite(x, y, 12, 12, 9, 9)) - 0.8f; }, trait);
      if (est)
        Peint(
            im, 0, 0, 31, 31, [](float x, float y) { return DBoite(x, y, 27, 12, 6, 2.5f); },
            trait * 0.8f);
      if (sud)
        Peint(
            im, 0, 0, 31, 31, [](float x, float y) { return DBoite(x, y, 12, 27, 2.5f, 6); },
            trait * 0.8f);
      if (asc) {
        Couleur v = etat == 2 ? Gris(1) : ECLAT;
        Peint(
            im, 0, 0, 31, 31, [](float x, float y) { return DSegment(x, y, 12, 8, 12, 16, 1.2f); },
            v);
        Peint(
            im, 0, 0, 31, 31,
            [](float x, float y) {
              return std::min(DSegment(x, y, 9, 10, 12, 7, 1), DSegment(x, y, 15, 10, 12, 7, 1));
            },
            v);
        Peint(
            im, 0, 0, 31, 31,
            [](float x, float y) {
              return std::min(DSegment(x, y, 9, 14, 12, 17, 1), DSegment(x, y, 15, 14, 12, 17, 1));
            },
            v);
      }
      Ecrit(c, im, 100 + cas + 10 * etat);
    }
}

// 8: the hit picture that sweeps across the fight: a burst of shards.
void Coup(const Contexte& c) {
  Image im = Image::Vide(512, 512);
  Alea a(88);
  for (int k = 0; k < 23; ++k) {
    float ang = k * 6.2831853f / 23 + a.Entre(-0.1f, 0.1f);
    float r0 = a.Entre(20, 60), r1 = a.Entre(150, 250), w = a.Entre(8, 20);
    float x0 = 256 + r0 * std::cos(ang), y0 = 256 + r0 * std::sin(ang);
    float x1 = 256 + r1 * std::cos(ang), y1 = 256 + r1 * std::sin(ang);
    Peint(
        im, 0, 0, 511, 511,
        [=](float x, float y) { return DSegment(x, y, x0, y0, x1, y1, w, 0.5f); },
        [=](float x, float y) {
          return Melange(Hex(0xfff0d0), Hex(0xa01810), Borne(Longueur(x - 256, y - 256) / r1));
        },
        true);
  }
  Peint(
      im, 0, 0, 511, 511, [](float x, float y) { return DCercle(x, y, 256, 256, 70); },
      [](float x, float y) {
        return Melange(Gris(1), Hex(0xffa060), Borne(Longueur(x - 256, y - 256) / 70));
      },
      true);
  char nom[16];
  std::snprintf(nom, sizeof nom, "s%03d.bmp", 8);
  EcritBmp8(im, (c.jeu / "data2" / nom).string(), true);
}

}  // namespace

void AjouteInterface(Taches& t, const Contexte& c) {
  t.Ajoute([&c] { Widgets(c); });
  t.Ajoute([&c] { Boussole(c); });
  t.Ajoute([&c] { Tuiles(c); });
  t.Ajoute([&c] { Coup(c); });
}

}  // namespace vash::assetgen
