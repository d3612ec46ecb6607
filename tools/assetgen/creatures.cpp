// mutant/e0..e14: the hostile creatures, 512 x 512, keyed on exact black: picture 0 facing the
// player, 1 winding up a blow (raised limbs, open maw, burning eyes), 2 hit (recoiling, eyes
// shut, wounds). Each species has its own body plan and colours; 13 is the black priest and 14
// the supreme entity.
#include <cmath>
#include <string>

#include "bruit.h"
#include "generateurs.h"
#include "volume.h"

namespace vash::assetgen {

namespace {

enum Plan { Brute, Rodeur, Tentacules, Insecte, Spectre, Pretre, Entite };

// What sets one species apart within its plan. The tache colour serves twice, for the patches of
// the skin and for the rim light of the resting picture.
struct Espece {
  Plan plan;
  Couleur peau, tache, yeux;
  int nbYeux;
  bool cornes;
};

// The index is the species number: it names the output folder and seeds the noise, so moving a row
// changes both.
const Espece ESPECES[15] = {
    {Brute, Hex(0x6a7a4a), Hex(0x3a4a2a), Hex(0xffd040), 2, true},
    {Rodeur, Hex(0x8a7a9a), Hex(0x4a3a5a), Hex(0x80ff80), 2, false},
    {Tentacules, Hex(0x7a4a5a), Hex(0xb07080), Hex(0xfff0a0), 5, false},
    {Insecte, Hex(0x5a6a3a), Hex(0x9a8a3a), Hex(0xff3020), 4, false},
    {Spectre, Hex(0x7a8a9a), Hex(0x3a4a5a), Hex(0x60e0ff), 2, false},
    {Brute, Hex(0x8a5a3a), Hex(0x4a2a1a), Hex(0xff6020), 1, true},
    {Rodeur, Hex(0xa09070), Hex(0x5a4a30), Hex(0xff2040), 2, true},
    {Tentacules, Hex(0x3a6a6a), Hex(0x7ab0a0), Hex(0xffff60), 3, false},
    {Insecte, Hex(0x6a3a3a), Hex(0xc06040), Hex(0x60ff60), 2, false},
    {Spectre, Hex(0x9a7aa0), Hex(0x5a3a6a), Hex(0xff80ff), 3, false},
    {Brute, Hex(0x5a5a6a), Hex(0x8a8a9a), Hex(0x40c0ff), 3, false},
    {Rodeur, Hex(0x6a8a5a), Hex(0x2a3a2a), Hex(0xffb000), 4, false},
    {Tentacules, Hex(0xa0a080), Hex(0x6a5a3a), Hex(0xff4000), 7, true},
    {Pretre, Hex(0x1c181e), Hex(0x3a2a40), Hex(0xff1010), 2, false},
    {Entite, Hex(0x5a3a5a), Hex(0xa06080), Hex(0xfff8e0), 9, true},
};

// Creature sets each field to 0 or 1 and never both at once. Corps interpolates with leve, but
// Cadre, Peau and Traits only test for more than 0, so a value in between would give half-raised
// limbs on a fully enlarged body.
struct Pose {
  float leve = 0;    // 1: winding up a blow
  float touche = 0;  // 1: just hit
};

// Where the face is, for the eyes and the maw.
struct Visage {
  // Position in the body's own frame, before Cadre; echelle scales the size and spacing of the
  // eyes and the maw.
  float x, y, echelle;
};

// These points must follow the heads drawn in Corps: Brute's (256, 190) is the centre of its head
// circle. Move a head there and the face stays behind unless it is moved here too.
Visage VisageDe(Plan p) {
  switch (p) {
    case Brute:
      return {256, 190, 1.0f};
    case Rodeur:
      return {256, 165, 0.8f};
    case Tentacules:
      return {256, 260, 1.3f};
    case Insecte:
      return {256, 200, 0.9f};
    case Spectre:
      return {256, 175, 0.8f};
    case Pretre:
      return {256, 185, 0.8f};
    case Entite:
      return {256, 270, 1.6f};
  }
  return {256, 200, 1};
}

// The body in its own frame (before the pose's recoil).
float Corps(const Espece& e, uint32_t graine, float x, float y, const Pose& p) {
  // Folds the left half onto the right, so a shape tested with ax is drawn once and shows twice: x
  // = 151 becomes 361, the centre of Brute's right shoulder.
  const float ax = 256 + std::fabs(x - 256);  // left-right symmetric parts
  const float l = p.leve;
  float d = 1e9f;
  switch (e.plan) {
    case Brute: {
      d = DEllipse(x, y, 256, 335, 118, 128);
      d = Union(d, DCercle(x, y, 256, 190, 58), 25);
      d = Union(d, DCercle(ax, y, 361, 255, 52), 20);
      // Rows grow downwards, so raising subtracts: the fist goes from (431, 430) at rest to (421,
      // 120), above the head.
      float hx = 431 - 10 * l, hy = 430 - 310 * l;
      d = Union(d, DSegment(ax, y, 372, 262, hx, hy, 34, 26), 10);
      d = std::min(d, DCercle(ax, y, hx, hy, 33));
      d = Union(d, DSegment(ax, y, 316, 420, 331, 506, 40, 34), 10);
      if (e.cornes) {
        d = std::min(d, DSegment(ax, y, 291, 150, 346, 100, 14, 8));
        d = std::min(d, DSegment(ax, y, 346, 100, 336, 52, 8, 2));
      }
      break;
    }
    case Rodeur: {
      d = DEllipse(x, y, 256, 320, 68, 118);
      d = Union(d, DEllipse(x, y, 256, 168, 44, 68), 20);
      // Elbow and hand rise by different amounts, 140 and 400, which bends the arm: the hand goes
      // from y = 460 to 60 while the elbow stops at 190.
      float ex = 406, ey = 330 - 140 * l, hx = 446, hy = 460 - 400 * l;
      d = Union(d, DSegment(ax, y, 316, 240, ex, ey, 18, 13), 10);
      d = Union(d, DSegment(ax, y, ex, ey, hx, hy, 13, 10), 6);
      for (int k = -1; k <= 1; ++k) {
        // The claws follow the arm's direction: they hang below a lowered hand and point up from a
        // raised one.
        float cx = hx + 20 + 14 * k, cy = hy + (l > 0.5f ? -50 : 50);
        d = std::min(d, DSegment(ax, y, hx, hy, cx, cy, 5, 1));
      }
      d = Union(d, DSegment(ax, y, 286, 420, 306, 506, 22, 16), 8);
      if (e.cornes)
        for (int k = 0; k < 3; ++k)
          d = std::min(d,
                       DSegment(ax, y, 266 + 10 * k, 118 + 8 * k, 292 + 22 * k, 70 + 12 * k, 8, 1));
      break;
    }
    case Tentacules: {
      // Noise added to the distance swells or dents the outline by up to 18 pixels, giving a lumpy
      // body instead of a clean ellipse.
      d = DEllipse(x, y, 256, 280, 150, 135) + (Fbm(x / 40, y / 40, graine, 3) - 0.5f) * 36;
      for (int i = 0; i < 6; ++i) {
        float bx = 256 + (i - 2.5f) * 46;
        // Only the two outermost tentacles rise for the blow, up to y = 40; the four between stay
        // down and end at y = 505.
        bool monte = l > 0.5f && (i == 0 || i == 5);
        float px = bx, py = 370;
        // Eight tapering pieces make a curve. Each starts with the width at which the previous one
        // ended, since t - 0.125 is the previous t, so the joints show no step; the width runs
        // from 24 to 4.8.
        for (int k = 1; k <= 8; ++k) {
          float t = k / 8.0f;
          float nx = monte ? bx + (i == 0 ? -1 : 1) * (60 + 40 * t) + 25 * std::sin(t * 7 + i)
                           : bx + (bx - 256) * 0.6f * t + 22 * std::sin(t * 6 + i * 1.7f);
          float ny = monte ? 370 - 330 * t : 370 + 135 * t;
          d = Union(
              d,
              DSegment(x, y, px, py, nx, ny, 24 * (1 - 0.8f * (t - 0.125f)), 24 * (1 - 0.8f * t)),
              8);
          // The end of this piece is the start of the next; without this every piece would fan out
          // from the root.
          px = nx, py = ny;
        }
      }
      if (e.cornes)
        for (int k = 0; k < 5; ++k) {
          // Angles from -2.6 to -1.4 radians, where -1.57 is straight up: the crest covers the
          // upper left and ends just past the top.
          float a = -2.6f + k * 0.3f;
          float cx = 256 + 140 * std::cos(a), cy = 280 + 130 * std::sin(a);
          d = std::min(
              d, DSegment(x, y, cx, cy, 256 + 190 * std::cos(a), 280 + 180 * std::sin(a), 10, 1));
        }
      break;
    }
    case Insecte: {
      d = DEllipse(x, y, 256, 405, 108, 80);
      d = Union(d, DEllipse(x, y, 256, 292, 72, 58), 14);
      d = Union(d, DEllipse(x, y, 256, 200, 56, 46), 12);
      d = std::min(d, DSegment(ax, y, 276, 228, 318, 262, 9, 5));
      d = std::min(d, DSegment(ax, y, 318, 262, 284, 288, 5, 1));
      for (int k = 0; k < 3; ++k) {
        float oy = 272 + 28 * k;
        // The front pair alone strikes, its feet going from y = 380 to 40; the other two pairs
        // keep standing at 505.
        bool avant = k == 0;
        float kx = 380 + 30 * k, ky = avant ? 250 - 180 * l : 240 + 20 * k;
        float fx = 420 + 20 * k, fy = avant ? 380 - 340 * l : 505;
        d = std::min(d, DSegment(ax, y, 310, oy, kx, ky, 11, 8));
        d = std::min(d, DSegment(ax, y, kx, ky, fx, fy, 8, 2));
      }
      d = std::min(d, DSegment(ax, y, 276, 160, 330, 70, 4, 2));  // antennae
      break;
    }
    case Spectre:
    case Pretre: {
      // The second coordinate is constant, so the noise varies only across the width and gives a
      // ragged hem, up to 20 pixels higher or lower.
      float hem = (Fbm(x / 18, 1, graine, 2) - 0.5f) * 40;
      d = DSegment(x, y, 256, 215, 256, 470 + hem, 62, 128);
      // Intersection with the half-plane above y = 505. The robe is 128 in radius near its foot
      // and would otherwise run off the 512-pixel picture.
      d = std::max(d, y - 505);
      if (e.plan == Pretre)
        d = Union(d, DSegment(x, y, 256, 78, 256, 190, 8, 68), 10);  // pointed hood
      else
        d = Union(d, DCercle(x, y, 256, 175, 62), 14);
      float hx = 420, hy = 360 - 280 * l;
      d = Union(d, DSegment(ax, y, 306, 250, 380, 300 - 100 * l, 24, 18), 10);
      d = Union(d, DSegment(ax, y, 380, 300 - 100 * l, hx, hy, 18, 9), 8);
      for (int k = -1; k <= 1; ++k)
        d = std::min(d,
                     DSegment(ax, y, hx, hy, hx + 18 + 12 * k, hy + (l > 0.5f ? -40 : 40), 4, 1));
      if (e.plan == Pretre) {
        // Tested with x instead of ax, or a second staff would appear on the right. It drops by 60
        // during the wind-up, and the crook below moves with it.
        d = std::min(d, DSegment(x, y, 120, 60 + 60 * l, 120, 505, 7));  // the staff
        // The absolute distance to a circle, less 5, is a ring 10 pixels thick; the max keeps its
        // upper half, an arch on top of the staff.
        d = std::min(d,
                     std::max(std::fabs(DCercle(x, y, 120, 50 + 60 * l, 30)) - 5, y - 50 - 60 * l));
      }
      break;
    }
    case Entite: {
      d = DCercle(x, y, 256, 290, 190) + (Fbm(x / 50, y / 50, graine, 3) - 0.5f) * 50;
      float halo = std::fabs(DCercle(x, y, 256, 260, 238 + 10 * l)) - 9;
      d = std::min(d, halo);
      for (int k = 0; k < 9; ++k) {
        // Nine spikes 20 degrees apart over the upper half, from -170 to -10 degrees.
        float a = -3.14159f + (k + 0.5f) * 3.14159f / 9;
        float r0 = 170, r1 = 248 + 20 * l;
        d = std::min(d, DSegment(x, y, 256 + r0 * std::cos(a), 290 + r0 * std::sin(a),
                                 256 + r1 * std::cos(a), 270 + r1 * std::sin(a), 16, 2));
      }
      // Trims the halo, whose lower edge reaches y = 507 at rest and 517 in the wind-up.
      d = std::max(d, y - 505);
      break;
    }
  }
  return d;
}

// Recoil and menace move the whole body.
void Cadre(const Pose& p, float& x, float& y) {
  // Works backwards, from a picture point to the body point shown there, so each step is the
  // inverse of what is seen. The pivot is at the feet, which keeps the creature on the ground.
  const float px = 256, py = 500;
  if (p.touche > 0) {
    float a = 0.16f, c = std::cos(a), s = std::sin(a);
    float dx = x - px - 30, dy = y - py;
    x = px + dx * c - dy * s;
    y = py + dx * s + dy * c;
    // Dividing by 0.94 squashes the body: 94 pixels above the pivot in the picture shows what lies
    // 100 above it in the body.
    y = py + (y - py) / 0.94f;
  }
  if (p.leve > 0) {
    // The same inverse reading: dividing by 1.06 makes the creature look 6% larger.
    x = px + (x - px) / 1.06f;
    y = py + (y - py) / 1.06f;
  }
}

// Works in picture coordinates, as Creature calls it without Cadre, so the pattern does not lean
// or grow with the body. Offsets 11 to 15 on the seed give each layer its own noise.
Couleur Peau(const Espece& e, uint32_t g, float x, float y, const Pose& p) {
  float n = Fbm(x / 35, y / 35, g + 11, 4);
  float taches = Lisse(0.5f, 0.7f, Fbm(x / 22, y / 22, g + 12, 3));
  float veine = Lisse(0.82f, 0.95f, Crete(x / 60, y / 60, g + 13, 3));
  Couleur c = Melange(e.peau, e.tache, taches * 0.4f) * (0.5f + 0.7f * n);
  c = Melange(c, Hex(0x501018), veine * 0.5f);
  // Each body plan has its own skin.
  switch (e.plan) {
    case Brute: {  // warts
      float cx = std::floor(x / 14), cy = std::floor(y / 14);
      // Distance to the centre of a 14-pixel cell. The hash picks about three cells in ten, and
      // the bump fades out at 5.5, inside the cell's half-width of 7, so no wart is cut at a
      // border.
      float r = Longueur(x - (cx + 0.5f) * 14, y - (cy + 0.5f) * 14);
      if (Hachage(int(cx), int(cy), g) > 0.7f) c = c * (1 + 0.35f * Lisse(5.5f, 1.5f, r));
      break;
    }
    case Insecte:  // plates of chitin with dark joints
      // The sine crosses zero about every 35 rows, and each crossing makes a dark joint.
      c = c * (0.6f + 0.5f * Lisse(0.05f, 0.3f, std::fabs(std::sin(y * 0.09f))));
      break;
    case Tentacules:  // wet, with pale suckers
      c = c + Gris(0.25f * Lisse(0.8f, 0.9f, Fbm(x / 9, y / 9, g + 14, 2)));
      break;
    case Spectre:  // torn cloth hanging in folds
      // Stretched noise, fine across and slow down the rows, reads as vertical folds.
      c = c * (0.55f + 0.6f * Fbm(x / 7, y / 110, g + 15, 3));
      break;
    default:
      break;
  }
  // Replaces the skin computed so far, so it must come before the pose tints, which apply to the
  // robe as well.
  if (e.plan == Pretre) c = Melange(Hex(0x141018), Hex(0x3a1a4a), n * 0.5f);  // the robe
  if (p.touche > 0) c = Melange(c, Hex(0xd0c0b0), 0.25f);                     // blanched
  if (p.leve > 0) c = c * Hex(0xffd8c8);
  return c;
}

void Traits(Image& im, const Espece& e, const Pose& p) {
  Visage v = VisageDe(e.plan);
  float k = v.echelle;
  // Undoes Cadre's steps in reverse order, from body to picture, so the features land on the moved
  // body. The pivot, 1.06, 0.94, 0.16 and 30 are repeated from there: change both together.
  auto place = [&](float x, float y) {  // face point through the pose's frame, inverted
    Pose q = p;
    float px = 256, py = 500;
    if (q.leve > 0) x = px + (x - px) * 1.06f, y = py + (y - py) * 1.06f;
    if (q.touche > 0) {
      y = py + (y - py) * 0.94f;
      float a = -0.16f, c = std::cos(a), s = std::sin(a), dx = x - px, dy = y - py;
      x = px + dx * c - dy * s + 30, y = py + dx * s + dy * c;
    }
    return std::pair<float, float>{x, y};
  };
  if (e.plan == Pretre) {  // a pale mask in the hood
    auto [mx, my] = place(256, 190);
    // Painted before the eyes and the maw, which would otherwise be covered by the mask.
    Peint(
        im, int(mx - 45), int(my - 55), int(mx + 45), int(my + 60),
        [=](float x, float y) { return DEllipse(x, y, mx, my, 34, 48); },
        [=](float x, float y) {
          return Hex(0xd8d0c0) * (0.7f + 0.3f * Lisse(my + 50, my - 40, y) + 0.0f * x);
        },
        true);
  }
  // Eyes, spread on an arc.
  for (int i = 0; i < e.nbYeux; ++i) {
    // Runs from -1 to 1 across the row; five eyes give -1, -0.5, 0, 0.5, 1. A lone eye is set
    // apart because the formula would divide by zero.
    float t = e.nbYeux == 1 ? 0 : (i / float(e.nbYeux - 1)) * 2 - 1;
    // More than three eyes spread 1.8 times wider, with the outer ones lower. For species 2, at
    // scale 1.3, the end eyes sit about 89 pixels from the middle and 23 below it.
    float ex = v.x + t * 38 * k * (e.nbYeux > 3 ? 1.8f : 1.0f),
          ey = v.y - 10 * k + std::fabs(t) * (e.nbYeux > 3 ? 18 : 0) * k;
    auto [x, y] = place(ex, ey);
    float r = (e.nbYeux > 4 ? 9 : 13) * k * (p.leve > 0 ? 1.3f : 1.0f);
    if (p.touche > 0) {  // shut tight
      Peint(
          im, int(x - r - 4), int(y - 6), int(x + r + 4), int(y + 6),
          [=](float px, float py) { return DSegment(px, py, x - r, y - 2, x + r, y + 2, 2.5f); },
          Hex(0x200808), true);
      // A shut eye has neither iris nor pupil.
      continue;
    }
    Couleur oeil = e.yeux * (p.leve > 0 ? 1.2f : 0.9f);
    Peint(
        im, int(x - r - 3), int(y - r - 3), int(x + r + 3), int(y + r + 3),
        [=](float px, float py) { return DEllipse(px, py, x, y, r, r * 0.75f); },
        [=](float px, float py) {
          return oeil * (1.2f - 0.6f * Longueur(px - x, py - y) / r) + Gris(0.1f);
        },
        true);
    Peint(
        im, int(x - 4), int(y - r), int(x + 4), int(y + r),
        [=](float px, float py) { return DEllipse(px, py, x, y, r * 0.18f, r * 0.6f); },
        Hex(0x100404), true);
  }
  // The maw: a dark slit, wide open with teeth during the wind-up.
  float ouvert = p.leve > 0 ? 1.0f : (p.touche > 0 ? 0.5f : 0.25f);
  auto [mx, my] = place(v.x, v.y + 45 * k);
  // Half-height before scale: 12.5 at rest, 19 when hit, 32 in the wind-up.
  float lx = 34 * k, ly = (6 + 26 * ouvert) * k;
  if (e.plan == Pretre) lx *= 0.5f, ly *= 0.4f;
  Peint(
      im, int(mx - lx - 3), int(my - ly - 3), int(mx + lx + 3), int(my + ly + 3),
      [=](float px, float py) { return DEllipse(px, py, mx, my, lx, ly); },
      [=](float, float py) {
        return Melange(Hex(0x300608), Hex(0x701010), Lisse(my - ly, my + ly, py));
      },
      true);
  // The bound includes 0.5, so teeth show in the hit picture too, but not at rest.
  if (ouvert >= 0.5f && e.plan != Pretre)
    for (int i = 0; i < 7; ++i) {
      float tx = mx - lx * 0.8f + i * lx * 1.6f / 6;
      // Height of the upper lip above this tooth, from the ellipse's equation, so the roots follow
      // the curve: at the end teeth, 0.8 of the half-width out, it is 0.6 of the half-height.
      float haut = my - ly * std::sqrt(std::max(0.0f, 1 - std::pow((tx - mx) / lx, 2.0f)));
      Peint(
          im, int(tx - 5), int(haut - 2), int(tx + 5), int(haut + 18 * k),
          [=](float px, float py) {
            return DSegment(px, py, tx, haut, tx, haut + 14 * k, 4 * k, 0.5f);
          },
          Hex(0xe0d8b0), true);
    }
  if (p.touche > 0)  // fresh wounds across the body
    for (int i = 0; i < 3; ++i) {
      // Only the start goes through the pose; the stroke itself always runs 70 right and 45 down
      // in the picture.
      auto [ax, ay] = place(200 + i * 40, 300 + i * 20);
      Peint(
          im, int(ax - 10), int(ay - 10), int(ax + 80), int(ay + 60),
          [=](float px, float py) { return DSegment(px, py, ax, ay, ax + 70, ay + 45, 3, 1); },
          Hex(0xc01818));
    }
}

void Creature(const Contexte& c, int n, int numero) {
  const Espece& e = ESPECES[n];
  // The seed depends on the species, not on the picture, so the bumps and patches match across the
  // three poses.
  const uint32_t g = 500u + n * 101u;
  Pose p;
  p.leve = numero == 1 ? 1 : 0;
  p.touche = numero == 2 ? 1 : 0;
  Image im = Image::Vide(512, 512);
  Eclairage ecl;
  ecl.epaisseur = 45;
  ecl.rebord = numero == 1 ? Hex(0xa02010) : (numero == 2 ? Hex(0x806060) : e.tache * 0.8f);
  ecl.ambiance = 0.28f;
  RenduVolume(
      im,
      [&](float x, float y) {
        // Changes only the lambda's own copies of x and y.
        Cadre(p, x, y);
        return Corps(e, g, x, y, p);
      },
      [&](float x, float y) { return Peau(e, g, x, y, p); }, ecl);
  // Has to follow the volume rendering, since the face is painted over the finished body.
  Traits(im, e, p);
  im.BordVide(2);
  const fs::path dossier = c.jeu / "mutant" / ("e" + std::to_string(n));
  // Must exist before the picture is written; a folder already there is no error, which matters as
  // three tasks share it.
  fs::create_directories(dossier);
  char nom[16];
  std::snprintf(nom, sizeof nom, "s%03d.bmp", numero);
  EcritBmp8(im, (dossier / nom).string(), true);
}

}  // namespace

// Queues 45 independent pictures. The loop counters are captured by value because they change
// before a task may run, but c is held by reference and must outlive the tasks.
void AjouteCreatures(Taches& t, const Contexte& c) {
  for (int n = 0; n < 15; ++n)
    for (int numero = 0; numero < 3; ++numero)
      t.Ajoute([&c, n, numero] { Creature(c, n, numero); });
}

}  // namespace vash::assetgen
