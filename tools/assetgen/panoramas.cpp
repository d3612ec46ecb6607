// room2/apanoNN.bmp and bpanoNN.bmp: the two halves (512 x 512 each) of one 1024 x 512 picture
// per room kind, so the halves join without a seam. Dark underground places lit by a few lamps.
#include <cmath>
#include <string>
#include <vector>

#include "bruit.h"
#include "dessin.h"
#include "generateurs.h"

namespace vash::assetgen {

namespace {

// Paints a numbered underground room as unlit colour, lights it, then cuts the result into two
// bitmaps. A Scene carries the shared state: painters put surface colours in albedo, add glows to
// eclat and queue lights in lampes, and Eclaire merges the three into the output image. Painting
// goes from back to front, so a later shape covers an earlier one. Fond and Meuble build the
// ordinary rooms, while Couloir_ and Sanctuaire each replace the pair. Brume and AvantPlan work on
// the lit picture, so they must run after Eclaire. Random placements come from one generator per
// scene in call order, so adding or removing a draw shifts what follows it in that room.
constexpr int L = 1024, H = 512;

// Panorama picks a kind from its own genres table, not from the numeric values here, so a new kind
// needs an entry there and a case in Meuble. The pattern functions have defaults for kinds they do
// not name.
enum Genre {
  Hangar,
  Entrepot,
  Machines,
  Couloir,
  Chapelle,
  Usine,
  Crypte,
  Cave,
  Salle,
  Passerelle,
  Atelier
};

// A light that brightens albedo but draws nothing itself. rayon is a scale for the falloff in
// Eclaire, not a distance at which the light stops.
struct Lampe {
  float x, y, rayon;
  Couleur c;
};

// Panorama fills genre, graine and alea by position, so these three must stay first and in this
// order. graine feeds the position-based noise, which gives the same value however often it is
// asked; alea moves on with each draw.
struct Scene {
  Genre genre;
  uint32_t graine;
  Alea alea;
  float sol = 320;  // y of the line where the back wall meets the floor
  Couleur mur{}, dalle{};
  std::vector<Lampe> lampes{};
  // Surface colour before lighting. Eclaire multiplies it by the light, so a pixel far from lamps
  // goes dark whatever is painted here.
  Image albedo{L, H};
  Image eclat{L, H};  // light given off by lamps and glowing things, added at the end
};

// Wall materials.
float Briques(float x, float y, float lb, float hb) {
  // Odd rows slide by half a brick so that the joints alternate. With bricks of 46 by 20, row 0
  // has joints at x = 0 and 46, and row 1 at x = 23 and 69.
  float rang = std::floor(y / hb);
  float xx = x + (static_cast<int>(rang) % 2) * lb * 0.5f;
  float mx = std::fmod(xx, lb), my = std::fmod(y, hb);
  return (mx < 2 || my < 2) ? 0.35f : 1.0f;
}
// Joints two pixels wide darken to 0.4, and a small square near each corner of a panel brightens
// to 1.5. On a 96 by 72 panel the rivets sit around x = 8 and 88, y = 8 and 64. Coordinates must
// not be negative: fmod would return a negative remainder, which counts as a joint.
float Panneaux(float x, float y, float lp, float hp) {
  float mx = std::fmod(x, lp), my = std::fmod(y, hp);
  float bord = (mx < 2 || my < 2) ? 0.4f : 1.0f;
  bool rivet = (std::fabs(mx - 8) < 2.5f || std::fabs(mx - lp + 8) < 2.5f) &&
               (std::fabs(my - 8) < 2.5f || std::fabs(my - hp + 8) < 2.5f);
  return rivet ? 1.5f : bord;
}
// Vertical ribs about 18 pixels apart, between 0.5 and 1. The hangar door passes half of x, which
// doubles the spacing.
float Tole(float x) {
  return 0.75f + 0.25f * std::sin(x * 0.35f);
}

// A brightness factor for the wall colour, which Fond multiplies in. The seed offsets keep the
// stain and the streaks from following the same noise.
float MotifMur(const Scene& s, float x, float y) {
  uint32_t g = s.graine;
  float tache = 0.55f + 0.6f * Fbm(x / 90, y / 90, g + 1, 5);
  // Noise squeezed to 6 pixels across and stretched to 140 down reads as streaks running down the
  // wall.
  float coulure = 0.85f + 0.3f * Fbm(x / 6, y / 140, g + 2, 3);
  switch (s.genre) {
    case Cave:
    case Crypte:
      return Briques(x, y, 46, 20) * tache * (0.85f + 0.3f * Hachage(int(x / 46), int(y / 20), g));
    case Chapelle:
      return Briques(x, y, 90, 44) * tache;
    case Machines:
    case Atelier:
    case Passerelle:
      return Panneaux(x, y, 96, 72) * tache * coulure;
    case Hangar:
    case Entrepot:
      return Tole(x) * tache * coulure;
    default:
      return tache * coulure;
  }
}

// u runs across the floor and v into the depth, in tile units. u is negative left of the centre,
// so floor keeps the checkerboard squares the same width across zero, and fabs mirrors the other
// patterns around it.
float MotifSol(const Scene& s, float u, float v) {
  switch (s.genre) {
    case Salle:
    case Chapelle:
      return ((static_cast<int>(std::floor(u)) + static_cast<int>(std::floor(v))) & 1) ? 0.55f
                                                                                       : 1.0f;
    case Usine:
    case Machines:
    case Passerelle: {
      // Four bars per unit: u = 0.3 becomes 1.2, remainder 0.2, which is just in the hole, while u
      // = 0.26 leaves 0.04 and lands on a bar.
      float a = std::fmod(std::fabs(u * 4), 1.0f), b = std::fmod(std::fabs(v * 4), 1.0f);
      return (a < 0.2f || b < 0.2f) ? 1.0f : 0.25f;  // a grating
    }
    default: {
      float a = std::fmod(std::fabs(u), 1.0f), b = std::fmod(std::fabs(v), 1.0f);
      return (a < 0.03f || b < 0.03f) ? 0.5f : 1.0f;  // slabs
    }
  }
}

// Back wall, floor and ceiling.
void Fond(Scene& s) {
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < L; ++x) {
      Couleur c;
      if (y < s.sol) {
        float haut = Lisse(0, s.sol * 0.45f, y);  // the vault fades into darkness
        c = s.mur * (MotifMur(s, x, y) * (0.25f + 0.75f * haut));
      } else {
        // The 4 keeps the divisions below away from zero on the first floor row and limits the
        // depth there to 90 / 4 = 22.5.
        float p = y - s.sol + 4;
        float z = 90.0f / p;  // depth along the floor
        // Dividing by p is what gives the perspective: near the wall a pixel step covers a lot of
        // floor, so tiles look small, and they grow towards the bottom of the picture.
        float u = (x - L / 2) / p * 0.9f, v = z * 2.5f;
        float grain = 0.6f + 0.6f * Fbm(u * 3, v * 3, s.graine + 5, 3);
        // The last factor darkens the floor where it meets the wall, which also hides the pattern
        // where it is too fine to draw well.
        c = s.dalle * (MotifSol(s, u, v) * grain * Lisse(0, 60, p));
      }
      s.albedo.at(x, y) = c;
    }
}

// largeur is half the width. The shade follows the curve of a cylinder: at 0.6 of the way to the
// edge the root is 0.8 and the factor 0.35 + 0.65 * 0.8 = 0.87. The max stops a negative root for
// pixels just past the edge. The scene is captured by reference because a copy would duplicate
// both of its images.
void Pilier(Scene& s, float cx, float largeur, float haut, float bas, Couleur c) {
  Peint(
      s.albedo, int(cx - largeur - 2), int(haut), int(cx + largeur + 2), int(bas),
      [=](float x, float y) {
        return DBoite(x, y, cx, (haut + bas) / 2, largeur, (bas - haut) / 2);
      },
      [=, &s](float x, float y) {
        float t = (x - cx) / largeur;
        float rond = 0.35f + 0.65f * std::sqrt(std::max(0.0f, 1 - t * t));
        return c * (rond * (0.7f + 0.5f * Fbm(x / 20, y / 60, s.graine + 9, 3)));
      });
}

// The opening is a box joined to a circle of radius demi centred on its top edge, so the arch
// rises to haut - demi, not haut. With haut 120 and demi 60 the crown is at y = 60. The fill is
// darker towards the crown.
void Arche(Scene& s, float cx, float demi, float haut, float bas, Couleur fond) {
  Peint(
      s.albedo, int(cx - demi - 2), int(haut - demi), int(cx + demi + 2), int(bas),
      [=](float x, float y) {
        return std::min(DBoite(x, y, cx, (haut + bas) / 2, demi, (bas - haut) / 2),
                        DCercle(x, y, cx, haut, demi));
      },
      [=](float, float y) { return fond * (0.4f + 0.6f * Lisse(haut - demi, bas, y)); });
}

void Tuyau(Scene& s, float ax, float ay, float bx, float by, float r, Couleur c) {
  bool horizontal = std::fabs(bx - ax) > std::fabs(by - ay);
  Peint(
      s.albedo, int(std::min(ax, bx) - r - 2), int(std::min(ay, by) - r - 2),
      int(std::max(ax, bx) + r + 2), int(std::max(ay, by) + r + 2),
      [=](float x, float y) { return DSegment(x, y, ax, ay, bx, by, r); },
      [=](float x, float y) {
        // For a mostly horizontal pipe, the offset is taken from the height of the axis at this x,
        // so the shading follows a slight slope instead of drifting off the pipe.
        float t = horizontal ? (y - (ay + (by - ay) * ((x - ax) / std::max(1.0f, bx - ax)))) / r
                             : (x - ax) / r;
        float rond = std::sqrt(std::max(0.0f, 1 - t * t));
        // A narrow highlight centred at t = -0.45, fading out a third of a radius to either side:
        // on the upper side of a horizontal pipe and on the left of an upright one.
        float reflet = std::pow(std::max(0.0f, 1 - std::fabs(t + 0.45f) * 3), 3.0f);
        return c * (0.25f + 0.75f * rond) + Gris(0.25f * reflet);
      });
}

// x0, y0 is the top left corner and l, h the full size, unlike the half sizes Pilier takes.
void Caisse(Scene& s, float x0, float y0, float l, float h, Couleur c) {
  Peint(
      s.albedo, int(x0), int(y0), int(x0 + l), int(y0 + h),
      [=](float x, float y) { return DBoite(x, y, x0 + l / 2, y0 + h / 2, l / 2, h / 2); },
      [=](float x, float y) {
        // Four planks, each with a dark line along its top: a crate 48 high gets one every 12
        // pixels.
        float planche = std::fmod(y - y0, h / 4) < 1.5f ? 0.5f : 1.0f;
        // Both coordinates are scaled to the range 0 to 1, so the brace runs from the top left
        // corner to the bottom right whatever the proportions.
        bool croix = std::fabs((x - x0) / l - (y - y0) / h) < 0.04f;
        return c * (planche * (croix ? 0.6f : 1.0f) * (0.8f + 0.3f * Hachage(int(x), int(y), 7)));
      });
}

void Tonneau(Scene& s, float cx, float cy, float rx, float ry, Couleur c) {
  Peint(
      s.albedo, int(cx - rx - 2), int(cy - ry - 2), int(cx + rx + 2), int(cy + ry + 2),
      [=](float x, float y) { return DEllipse(x, y, cx, cy, rx, ry); },
      [=](float x, float y) {
        float t = (x - cx) / rx;
        // Two hoops, 0.6 of the half height above and below the middle. With ry = 52 they lie
        // about 31 pixels from the centre.
        float cercle = std::fabs(std::fabs(y - cy) - ry * 0.6f) < 3 ? 0.45f : 1.0f;
        return c * ((0.3f + 0.7f * std::sqrt(std::max(0.0f, 1 - t * t))) * cercle);
      });
}

// Records the light cast on surfaces and also draws the visible lamp, a coloured halo with a small
// pale core. The halo goes into eclat so that it is not dimmed by the lighting. Code that wants
// light without a visible lamp pushes to lampes directly.
void Lampe_(Scene& s, float x, float y, float rayon, Couleur c) {
  s.lampes.push_back({x, y, rayon, c});
  Lueur(s.eclat, x, y, 26, c * 1.2f, 2.5f);
  Lueur(s.eclat, x, y, 7, Gris(0.9f), 1);
}

// Taking the absolute distance to an ellipse turns it into a ring. The links are 11 pixels tall at
// their centre line but 9 apart, so they overlap.
void Chaine(Scene& s, float x, float y0, float y1) {
  for (float y = y0; y < y1; y += 9)
    Peint(
        s.albedo, int(x - 6), int(y - 6), int(x + 6), int(y + 8),
        [=](float px, float py) {
          return std::fabs(DEllipse(px, py, x, y + 2, 3.5f, 5.5f)) - 1.2f;
        },
        Gris(0.25f));
}

// The objects of each kind of place.
void Meuble(Scene& s) {
  // A reference, not a copy: AvantPlan later goes on with the same sequence from where the
  // furniture left it.
  Alea& a = s.alea;
  const float sol = s.sol;
  switch (s.genre) {
    case Hangar: {
      for (int i = 0; i < 7; ++i) {  // roof trusses
        float x = i * 170 + 30;
        Tuyau(s, x, 0, x + 85, 90, 4, Gris(0.3f));
        Tuyau(s, x + 85, 90, x + 170, 0, 4, Gris(0.3f));
      }
      Tuyau(s, 0, 92, L, 92, 7, Hex(0x3a3430));
      Peint(
          s.albedo, 330, int(sol - 230), 700, int(sol),
          [=](float x, float y) { return DBoite(x, y, 515, sol - 115, 180, 115); },
          [&](float x, float y) {
            return Hex(0x2c2a26) *
                   (Tole(x * 0.5f) * (0.5f + 0.6f * Fbm(x / 40, y / 40, s.graine, 3)));
          });
      // Odd crates are lifted by 46, a little less than their height of 48, so they read as a
      // second layer resting on the first.
      for (int i = 0; i < 5; ++i)
        Caisse(s, 60 + i * 55 + a.Entre(0, 20), sol - 50 - (i % 2) * 46, 52, 48, Hex(0x4a3b28));
      Lampe_(s, 515, 110, 380, Hex(0xb0a080));
      Lampe_(s, 130, 140, 220, Hex(0x708070));
      Lampe_(s, 900, 140, 220, Hex(0x807060));
      break;
    }
    case Entrepot: {
      for (int r = 0; r < 4; ++r) {
        float x0 = 40 + r * 250, x1 = x0 + 200;
        for (float x : {x0, x1}) Pilier(s, x, 5, 80, sol + 10, Hex(0x3c3c40));
        for (int e = 0; e < 4; ++e) {
          float y = 120 + e * 55;
          Peint(
              s.albedo, int(x0), int(y), int(x1), int(y + 6),
              [=](float x, float yy) {
                return DBoite(x, yy, (x0 + x1) / 2, y + 3, (x1 - x0) / 2, 3);
              },
              Gris(0.35f));
          // Steps of random length, with some skipped by the test below, leave uneven gaps along
          // the shelf.
          for (float x = x0 + 8; x < x1 - 30; x += a.Entre(30, 60))
            if (a() < 0.7f)
              Caisse(s, x, y - a.Entre(25, 45), a.Entre(24, 40), y - (y - a.Entre(25, 45)),
                     Melange(Hex(0x5a4630), Hex(0x3a4a3a), a()));
        }
      }
      Lampe_(s, 170, 60, 260, Hex(0x9098a0));
      Lampe_(s, 670, 60, 260, Hex(0x9098a0));
      break;
    }
    case Machines: {
      for (int i = 0; i < 4; ++i) {
        float cx = 130 + i * 250 + a.Entre(-20, 20), l = a.Entre(55, 80);
        Pilier(s, cx, l, sol - 260, sol + 20, Hex(0x4a4f52));
        Peint(
            s.albedo, int(cx - 25), int(sol - 180), int(cx + 25), int(sol - 130),
            [=](float x, float y) { return std::fabs(DCercle(x, y, cx, sol - 155, 20)) - 2.5f; },
            Gris(0.8f));
        Tuyau(s, cx, sol - 155, cx + 14 * std::cos(a.Entre(0, 6.28f)),
              sol - 155 + 14 * std::sin(a.Entre(0, 6.28f)), 1.5f, Hex(0xc04020));
        // Light alone, with no lamp drawn: a weak green pool that makes the dial stand out.
        s.lampes.push_back({cx, sol - 155, 60, Hex(0x60a060)});
      }
      for (int i = 0; i < 5; ++i) {
        float y = 70 + i * 34;
        Tuyau(s, 0, y, L, y + a.Entre(-6, 6), a.Entre(6, 12),
              Melange(Hex(0x5a3a2a), Hex(0x3a4a50), a()));
      }
      Lampe_(s, 380, 100, 300, Hex(0x70c090));
      Lampe_(s, 880, 250, 200, Hex(0xc06030));
      break;
    }
    case Chapelle: {
      for (int i = 0; i < 5; ++i) {
        float cx = 112 + i * 200;
        Arche(s, cx, 48, 150, sol - 10, Hex(0x120c16));
        // The third arch falls on the centre of the picture, 112 + 2 * 200 = 512. A smaller violet
        // arch painted over the dark one leaves a dark frame, and the glow makes it look like a
        // lit window.
        if (i == 2) {
          Arche(s, cx, 40, 160, sol - 20, Hex(0x402050));
          Lueur(s.eclat, cx, 180, 90, Hex(0x402060), 1.5f);
        }
      }
      for (int i = 0; i < 6; ++i) Pilier(s, 12 + i * 200, 22, 60, sol + 30, Hex(0x58504a));
      Peint(
          s.albedo, 420, int(sol - 60), 610, int(sol + 20),
          [=](float x, float y) { return DBoite(x, y, 512, sol - 20, 90, 40, 4); }, Hex(0x4a4038));
      // Seven candles from x = 440 to 584, centred on the altar at 512. They stand on its top, sol
      // - 60, and the odd ones are 8 pixels taller: 18 instead of 10.
      for (int i = 0; i < 7; ++i) {
        float x = 440 + i * 24, y = sol - 70 - (i % 2) * 8;
        Peint(
            s.albedo, int(x - 4), int(y), int(x + 4), int(sol - 60),
            [=](float px, float py) {
              return DBoite(px, py, x, (y + sol - 60) / 2, 3, (sol - 60 - y) / 2);
            },
            Hex(0xd0c8b0));
        Lueur(s.eclat, x, y - 5, 14, Hex(0xffa040), 2);
      }
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) {
          // Each nearer row moves 30 pixels outwards on both sides, so the aisle widens from 180
          // to 240 to 300 and gives the benches depth.
          float y = sol + 40 + r * 50, x0 = c ? 600 + r * 30 : 110 - r * 30;
          Peint(
              s.albedo, int(x0), int(y), int(x0 + 310), int(y + 20),
              [=](float x, float yy) { return DBoite(x, yy, x0 + 155, y + 10, 155, 8 + r * 2); },
              Hex(0x2a2018));
        }
      Lampe_(s, 512, sol - 80, 330, Hex(0xc08040));
      break;
    }
    case Usine: {
      for (int i = 0; i < 3; ++i) {
        float cx = 180 + i * 330;
        Peint(
            s.albedo, int(cx - 110), int(sol - 150), int(cx + 110), int(sol + 20),
            [=](float x, float y) { return DEllipse(x, y, cx, sol - 60, 110, 80); },
            [=](float x, float) {
              float t = (x - cx) / 110;
              return Hex(0x4a3a30) * (0.3f + 0.7f * std::sqrt(std::max(0.0f, 1 - t * t)));
            });
        Peint(
            s.albedo, int(cx - 100), int(sol - 150), int(cx + 100), int(sol - 110),
            [=](float x, float y) { return DEllipse(x, y, cx, sol - 130, 95, 14); }, Hex(0xff7020));
        Lueur(s.eclat, cx, sol - 130, 140, Hex(0x803010), 1.5f);
        // The vats light this room, as no Lampe_ is placed here. The light sits just above the
        // glowing mouth.
        s.lampes.push_back({cx, sol - 150, 260, Hex(0xd06020)});
        Chaine(s, cx + 40, 0, sol - 150);
        Pilier(s, cx + 165, 16, 0, sol + 30, Hex(0x3a3634));
      }
      for (int i = 0; i < 3; ++i) Tuyau(s, 0, 50 + i * 40, L, 60 + i * 40, 9, Hex(0x4a4038));
      break;
    }
    case Crypte: {
      for (int i = 0; i < 6; ++i) {
        // Six niches, each with three rows of two skulls. The eyes are painted after the head, or
        // the head would cover them.
        float cx = 90 + i * 170;
        Arche(s, cx, 60, 120, sol, Hex(0x0e0c0a));
        for (int k = 0; k < 3; ++k)
          for (int j = 0; j < 2; ++j) {
            float x = cx - 30 + j * 60, y = 130 + k * 55;
            Peint(
                s.albedo, int(x - 14), int(y - 14), int(x + 14), int(y + 16),
                [=](float px, float py) {
                  return Union(DCercle(px, py, x, y, 11), DBoite(px, py, x, y + 10, 7, 5), 3);
                },
                Hex(0xb8ad90));
            for (int o = -1; o <= 1; o += 2)
              Peint(
                  s.albedo, int(x + o * 5 - 4), int(y - 3), int(x + o * 5 + 4), int(y + 5),
                  [=](float px, float py) { return DCercle(px, py, x + o * 5, y + 1, 3); },
                  Gris(0.03f));
          }
      }
      Peint(
          s.albedo, 360, int(sol - 20), 670, int(sol + 70),
          [=](float x, float y) { return DBoite(x, y, 515, sol + 25, 150, 40, 6); }, Hex(0x504840));
      Lampe_(s, 515, sol - 40, 260, Hex(0x70a0c0));
      Lampe_(s, 100, 200, 160, Hex(0x508070));
      break;
    }
    case Cave: {
      for (int i = 0; i < 4; ++i) Arche(s, 130 + i * 255, 95, 150, sol, Hex(0x100c0a));
      for (int i = 0; i < 9; ++i) {
        float cx = 70 + i * 110 + a.Entre(-10, 10);
        Tonneau(s, cx, sol - 40, 48, 52, Hex(0x5a3a22));
        // The upper barrel is shifted by 55, half the spacing of 110, so it rests over the gap
        // between two lower ones. The last odd index is 7, which still has a neighbour on its
        // right.
        if (i % 2) Tonneau(s, cx + 55, sol - 130, 46, 50, Hex(0x4a3020));
      }
      Lampe_(s, 300, 110, 220, Hex(0xc09050));
      Lampe_(s, 820, 130, 200, Hex(0xb08050));
      break;
    }
    case Salle: {
      // The two outermost pillars reach 20 pixels lower than the four between them, which makes
      // them look nearer.
      for (int i = 0; i < 6; ++i)
        Pilier(s, 85 + i * 170, 30, 30, sol + 50 - (i == 0 || i == 5 ? 0 : 20), Hex(0x5a5450));
      for (int i = 0; i < 5; ++i) Arche(s, 170 + i * 170, 55, 110, 200, Hex(0x1a161c));
      Lampe_(s, 512, 70, 420, Hex(0xa09070));
      Lampe_(s, 170, 250, 150, Hex(0x6070a0));
      Lampe_(s, 850, 250, 150, Hex(0x6070a0));
      break;
    }
    case Passerelle: {
      // A walkway over a pit: the floor becomes a void lit from below.
      for (int y = int(sol); y < H; ++y)
        for (int x = 0; x < L; ++x)
          s.albedo.at(x, y) = Hex(0x100c0c) * (0.5f + Fbm(x / 50.0f, y / 20.0f, s.graine, 3));
      // The pillars come before the walkway so that it passes in front of them, and they run down
      // to the bottom edge as there is no floor to stand on.
      for (int i = 0; i < 6; ++i) Pilier(s, 80 + i * 180, 14, 40, H, Hex(0x34302c));
      float y0 = sol + 60;
      Peint(
          s.albedo, 0, int(y0), L, int(y0 + 40),
          [=](float, float y) { return std::fabs(y - y0 - 20) - 18; },
          [&](float x, float y) { return Hex(0x4a4440) * MotifSol(s, x / 30, y / 10); });
      for (float y : {y0 - 50, y0 - 25}) Tuyau(s, 0, y, L, y, 3, Gris(0.45f));
      for (float x = 0; x < L; x += 64) Tuyau(s, x, y0 - 52, x, y0, 3, Gris(0.4f));
      for (int i = 0; i < 5; ++i) Chaine(s, 150 + i * 190, 0, a.Entre(120, 260));
      // The glow and the light are both centred below the bottom edge, so their brightest point
      // stays out of view and the pit appears lit from deeper down.
      Lueur(s.eclat, 512, H + 80, 600, Hex(0x30803a), 1.6f);
      s.lampes.push_back({512, H + 60, 500, Hex(0x60c070)});
      Lampe_(s, 280, 120, 200, Hex(0xa08060));
      break;
    }
    case Atelier: {
      Peint(
          s.albedo, 120, int(sol - 110), 900, int(sol - 80),
          [=](float x, float y) { return DBoite(x, y, 510, sol - 95, 390, 15); }, Hex(0x4a3626));
      for (float x : {140.0f, 880.0f, 500.0f}) Pilier(s, x, 8, sol - 95, sol + 15, Hex(0x3a2a20));
      for (int i = 0; i < 14; ++i) {  // tools hanging on the wall
        float x = 150 + i * 52, y = sol - 250 + a.Entre(0, 30);
        Tuyau(s, x, y, x + a.Entre(-6, 6), y + a.Entre(40, 80), 3, Gris(0.55f));
        Peint(
            s.albedo, int(x - 12), int(y - 12), int(x + 12), int(y + 8),
            [=](float px, float py) { return DCercle(px, py, x, y - 3, 8); }, Gris(0.45f));
      }
      Tuyau(s, 512, 0, 512, 110, 2, Gris(0.3f));
      Lampe_(s, 512, 120, 330, Hex(0xc0a060));
      Lampe_(s, 900, 200, 140, Hex(0x5090a0));
      break;
    }
    // Couloir is the one kind without a case, and Panorama sends it to Couloir_ instead.
    default:
      break;
  }
}

// A corridor: a one-point perspective tunnel with lamps along the ceiling.
void Couloir_(Scene& s) {
  const float cx = 512, cy = 250;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < L; ++x) {
      // Offsets from the vanishing point. The larger of the two decides whether a pixel belongs to
      // a side wall or to the floor and ceiling, and its inverse is the depth: on a wall, x = 812
      // gives dx = 1 and depth 1, x = 662 gives 0.5 and depth 2.
      float dx = (x - cx) / 300.0f, dy = (y - cy) / 200.0f;
      float z;
      float u;
      Couleur mat;
      if (std::fabs(dx) > std::fabs(dy)) {  // side walls
        z = 1 / std::fabs(dx);
        u = dy * z;
        // A dark doorway every 2 units of depth, the first full one from 1.8 to about 2.13. Since
        // u is negative upwards, the test on it leaves plain wall above the door.
        float porte = std::fmod(z * 1.5f + 0.3f, 3.0f) < 0.5f && u > -0.2f ? 0.3f : 1.0f;
        // On a side wall u lies between -1 and 1, so adding 60 keeps the second coordinate from
        // going negative, which Panneaux would take for a joint.
        mat = s.mur * (porte * Panneaux(z * 60, u * 60 + 60, 90, 80) *
                       (0.6f + 0.6f * Fbm(z * 4, u * 4, s.graine, 3)));
      } else {
        z = 1 / std::fabs(dy);
        u = dx * z;
        bool plafond = dy < 0;
        mat = (plafond ? s.mur * 0.6f : s.dalle) *
              (MotifSol(s, u * 3, z * 2) * (0.6f + 0.6f * Fbm(u * 3, z * 3, s.graine + 3, 3)));
        // The lamps begin at even depths, where the cosine below also peaks, so the bright bands
        // on the walls line up with them. The value 3 keeps distant lamps visible through the fog
        // factor.
        if (plafond && std::fabs(u) < 0.12f && std::fmod(z, 2.0f) < 0.3f) mat = Gris(3);
      }
      // Light lost with distance: at depth 2 about 0.53 remains.
      float brume = std::exp(-z * 0.32f);
      float lampe = 0.5f + 0.5f * std::cos(z * 3.14159f);
      s.albedo.at(x, y) = mat * (brume * (0.5f + 0.7f * lampe * lampe));
    }
  Lueur(s.eclat, cx, cy, 120, Hex(0x402818), 1.2f);
  s.lampes.push_back({cx, cy - 100, 600, Hex(0xa09070)});
}

// Panorama 30: where the apparition speaks: a void full of slow light.
void Sanctuaire(Scene& s) {
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < L; ++x) {
      // The noise is squared below, which pushes middling values down and leaves mostly dark with
      // a few bright clouds.
      float n = Fbm(x / 160.0f, y / 120.0f, s.graine, 6);
      float m = Fbm(x / 60.0f + 7, y / 60.0f, s.graine + 1, 4);
      Couleur c =
          Melange(Hex(0x0a0614), Hex(0x3a1850), n * n * 1.6f) + Hex(0x103040) * (m * m * 0.8f);
      // A high threshold turns a few isolated pixels into stars. Swapping x and y in the second
      // call gives them a brightness unrelated to the value that selected them.
      if (Hachage(x, y, s.graine) > 0.9975f) c = c + Gris(0.6f + Hachage(y, x, 3) * 0.4f);
      s.albedo.at(x, y) = c;
    }
  for (int i = 0; i < 7; ++i) {  // standing stones in a ring
    // Heights of 150, 180 or 210. The box is centred half its height above y = 400, so the stones
    // share one base line.
    float cx = 90 + i * 140, h = 150 + (i % 3) * 30;
    Peint(
        s.albedo, int(cx - 40), int(380 - h), int(cx + 40), 420,
        [=](float x, float y) { return DBoite(x, y, cx, 400 - h / 2, 26, h / 2, 10); },
        Hex(0x141018));
  }
  Lueur(s.eclat, 512, 260, 260, Hex(0x6040a0), 2);
  Lueur(s.eclat, 512, 260, 90, Hex(0xa090d0), 2);
  s.lampes.push_back({512, 260, 700, Hex(0x8070c0)});
}

// Light is summed over the lamps and multiplies the surface, then the glow is added untouched, so
// a lamp shows at full strength even on a black wall.
void Eclaire(Scene& s, Image& sortie) {
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < L; ++x) {
      // The corridor has its depth shading painted in already, so it gets a strong even light. The
      // other rooms start almost dark and depend on their lamps.
      Couleur lum = Gris(s.genre == Couloir ? 0.9f : 0.16f);
      for (const Lampe& l : s.lampes) {
        float d = Longueur(x - l.x, (y - l.y) * 1.2f) / l.rayon;
        // Brightness is 1.6 at the lamp and 1.6 / 6 = 0.27 at one radius, then tails off without
        // reaching zero. The factor 1.2 on the height makes the pool wider than it is tall.
        lum = lum + l.c * (1.6f / (1 + 5 * d * d));
      }
      Couleur c = s.albedo.at(x, y) * lum + s.eclat.at(x, y);
      float grain = 0.94f + 0.12f * Hachage(x, y, s.graine + 77);
      sortie.at(x, y) = c * (grain * 0.8f);
    }
  // Applied to the full width before the cut, so the darkening follows the whole view and does not
  // show at the join.
  Vignette(sortie, 0.55f);
}

// A cold mist lying on the floor, and the room seen the other way round.
void Brume(Scene& s, Image& im) {
  // Going over half the width is enough to mirror a row; the full width would swap each pair back.
  // The mist is added afterwards, so it is not mirrored.
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < L / 2; ++x) std::swap(im.at(x, y), im.at(L - 1 - x, y));
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < L; ++x) {
      // The mist thickens from 60 pixels above the floor line to 60 below it, then thins again.
      // The second ramp ends 40 pixels past the bottom edge, so a little is left on the last row.
      float nappe = Lisse(s.sol - 60, s.sol + 60, y) * Lisse(H + 40, s.sol + 60, y);
      float n = Fbm(x / 120.0f, y / 30.0f, s.graine + 40, 4);
      im.at(x, y) = im.at(x, y) + Hex(0x324a46) * (nappe * n * n * 0.9f);
    }
}

// Dark shapes close to the eye, rimmed by the room's red light, and a haze under the vault.
void AvantPlan(Scene& s, Image& im) {
  Alea& a = s.alea;
  // The ranges keep the two posts near the left and right edges, leaving the middle of the view
  // open.
  const float x1 = a.Entre(30, 120), x2 = a.Entre(880, 990);
  Image ombre(L, H);
  for (float cx : {x1, x2}) {
    const float l = a.Entre(40, 70);
    Peint(
        im, int(cx - l - 3), 0, int(cx + l + 3), H - 1,
        [=](float x, float y) { return DBoite(x, y, cx, H / 2.0f, l, H / 2.0f + 10); },
        [=](float x, float) {
          // The rim starts at 0.6 of the half width and strengthens to the edge, so the post stays
          // nearly black at its centre.
          float bord = Lisse(l * 0.6f, l, std::fabs(x - cx));
          return Hex(0x0c0a0a) + Hex(0x6a2018) * (bord * 0.5f);
        });
  }
  for (int k = 0; k < 3; ++k) {
    float cx = a.Entre(200, 820), fin = a.Entre(150, 350);
    // Starting above the picture makes the chain look hung from out of view. Its links are larger
    // than those of Chaine, so it seems closer.
    for (float y = -5; y < fin; y += 16)
      Peint(
          im, int(cx - 10), int(y - 10), int(cx + 10), int(y + 14),
          [=](float px, float py) {
            return std::fabs(DEllipse(px, py, cx, y + 3, 6, 9.5f)) - 2.2f;
          },
          Hex(0x100c0c));
  }
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < L; ++x) {
      // The ramp is given from low to high on screen, so the haze is densest at y = 0 and gone at
      // 0.6 of the floor line: y = 180 when sol is 300.
      float voile = Lisse(s.sol * 0.6f, 0, y) * Fbm(x / 90.0f, y / 40.0f, s.graine + 41, 3);
      im.at(x, y) = im.at(x, y) + Hex(0x3a1010) * (voile * 0.6f);
    }
}

// Draws one room from its number alone, so rooms can be made in any order. Numbers 0 to 10 are the
// plain kinds, 11 to 21 and 22 to 29 their variants, and 30 is the special scene.
void Panorama(const Contexte& c, int n) {
  const Genre genres[] = {Hangar, Entrepot, Machines, Couloir,    Chapelle, Usine,
                          Crypte, Cave,     Salle,    Passerelle, Atelier};
  // One seed serves both the noise and the generator. For n = 12 the kind is entry 1, Entrepot,
  // and the seed 1000 + 12 * 37 = 1444.
  Scene s{genres[n % 11], 1000u + n * 37u, Alea(1000u + n * 37u)};
  Alea& a = s.alea;
  // The floor line must be settled before anything is painted, since the walls, the floor and most
  // objects are placed from it. From n = 22 on it sits 30 pixels higher, which shows more floor.
  s.sol = a.Entre(300, 340) + (n / 11 == 2 ? -30.0f : 0.0f);
  const Couleur murs[] = {Hex(0x4a4440), Hex(0x3e4440), Hex(0x46403a), Hex(0x3c3a44),
                          Hex(0x4a3e38)};
  const Couleur sols[] = {Hex(0x3a3632), Hex(0x2e3230), Hex(0x38302a), Hex(0x302e36)};
  // Rooms of one kind are 11 numbers apart, which moves this index by 34 and so changes the wall:
  // n = 1, 12 and 23 take entries 3, 2 and 1. The floor index moves by 12, a multiple of 4, so
  // they share a floor colour, here entry 1.
  s.mur = murs[(n * 3 + n / 11) % 5];
  s.dalle = sols[(n + n / 11) % 4];
  Image sortie(L, H);
  if (n == 30) {
    Sanctuaire(s);
  } else if (s.genre == Couloir) {
    Couloir_(s);
  } else {
    Fond(s);
    Meuble(s);
  }
  // The second and third rooms of each kind get their own light and their own air.
  const int variante = n == 30 ? 0 : n / 11;
  // The tint has to come before Eclaire, which reads these colours. It changes the light on the
  // surfaces; the halos already drawn in eclat keep their own colour.
  if (variante == 1)
    for (auto& l : s.lampes) l.c = l.c * Hex(0x80c0b0);
  if (variante == 2)
    for (auto& l : s.lampes) l.c = l.c * Hex(0xd08070);
  Eclaire(s, sortie);
  if (variante == 1) Brume(s, sortie);
  if (variante == 2) AvantPlan(s, sortie);
  char nom[16];
  std::snprintf(nom, sizeof nom, "%02d.bmp", n);
  // Both halves are cut from the finished picture, after the effects that span its full width, so
  // they still match at x = 512.
  EcritBmp8(sortie.Partie(0, 0, 512, 512),
            (c.jeu / "room2" / ("apano" + std::string(nom))).string(), false);
  EcritBmp8(sortie.Partie(512, 0, 512, 512),
            (c.jeu / "room2" / ("bpano" + std::string(nom))).string(), false);
}

}  // namespace

// Queues 31 rooms. Each task copies n, which changes as the loop runs, but refers to c, so the
// context must outlive the tasks.
void AjoutePanoramas(Taches& t, const Contexte& c) {
  for (int n = 0; n <= 30; ++n) t.Ajoute([&c, n] { Panorama(c, n); });
}

}  // namespace vash::assetgen
