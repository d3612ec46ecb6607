// mutant/m1..m6: the guides' faces, 512 x 512, keyed on exact black. Picture 0 is the neutral
// face; 1..8 four talking mouth pairs (2e+1 the mouth at its widest, 2e+2 half open); 9..14 the
// idle expressions (a blink, a glance, a frown); 16 the shadow multiplied over the scene behind
// the speaker. mutant/m7 is the apparition of zones 101 and 102: a loop of 12 frames of light.
#include <cmath>
#include <string>

#include "bruit.h"
#include "generateurs.h"
#include "volume.h"

namespace vash::assetgen {

namespace {

// Values without units that Visage scales to pixels. A bouche of 0.75 gives a mouth opening of
// half height 2 + 18 * 0.75 = 15.5, and one unit of sourcils shifts the brow by 10, so values
// beyond 1 such as -1.3 are usable.
struct Expression {
  float bouche = 0;        // opening of the mouth, 0..1
  float largeur = 1;       // width of the mouth
  float sourcils = 0;      // >0 raised, <0 frowning
  float paupiere = 0.15f;  // 0 open .. 1 shut
  float regard = 0;        // -1 looking aside
};

// The two pictures of a talking pair share brows, width and lids and differ in the opening alone,
// so nothing but the mouth moves between them. Numbers without a case, such as 0, keep the
// defaults.
Expression ExpressionDe(int image) {
  Expression e;
  switch (image) {
    case 1:
      e.bouche = 0.75f;
      break;
    case 2:
      e.bouche = 0.35f;
      break;
    case 3:
      e.bouche = 0.8f, e.sourcils = 1;
      break;
    case 4:
      e.bouche = 0.4f, e.sourcils = 1;
      break;
    case 5:
      e.bouche = 0.6f, e.largeur = 1.2f, e.sourcils = -0.7f, e.paupiere = 0.35f;
      break;
    case 6:
      e.bouche = 0.3f, e.largeur = 1.2f, e.sourcils = -0.7f, e.paupiere = 0.35f;
      break;
    case 7:
      e.bouche = 0.85f, e.largeur = 0.6f, e.paupiere = 0;
      break;
    case 8:
      e.bouche = 0.45f, e.largeur = 0.6f, e.paupiere = 0;
      break;
    case 9:
      e.paupiere = 1;
      break;
    case 10:
      e.paupiere = 0.6f;
      break;
    case 11:
      e.regard = -1;
      break;
    case 12:
      e.regard = -0.5f;
      break;
    case 13:
      e.sourcils = -1.3f, e.largeur = 0.8f, e.paupiere = 0.4f;
      break;
    case 14:
      e.sourcils = -0.7f, e.largeur = 0.9f, e.paupiere = 0.3f;
      break;
    default:
      break;
  }
  return e;
}

// coiffe does more than pick the shape in Coiffe: Visage also tests it for the mask, the soot, the
// tattoo, the pupils, the third eye and the lamp. A new value needs a look at those branches too.
struct Guide {
  Couleur peau, habit, yeux, cheveux;
  int coiffe;  // 1 hood, 2 long hair, 3 helmet with lamp, 4 mask under a hood, 5 war helm, 6 bare
               // head with a third eye
  bool barbe;
};

// PortraitGuide reads row m - 1 for folder m, so the order of the rows decides which face lands in
// which folder.
const Guide GUIDES[6] = {
    {Hex(0xb8a898), Hex(0x4a3e30), Hex(0x9ab0b8), Hex(0xc8c8c0), 1, true},
    {Hex(0xc8c0c8), Hex(0x2a2030), Hex(0x9060c0), Hex(0x1c1418), 2, false},
    {Hex(0xa08870), Hex(0x3a3a30), Hex(0x604830), Hex(0x302820), 3, false},
    {Hex(0xd8d0b8), Hex(0x5a1a1a), Hex(0xffb040), Hex(0x200c0c), 4, false},
    {Hex(0x8a9aa0), Hex(0x40484c), Hex(0xc0d0ff), Hex(0x202428), 5, false},
    {Hex(0xa89080), Hex(0x30284a), Hex(0xe8e8f0), Hex(0x18141c), 6, false},
};

constexpr float CENTRE_X = 256, CENTRE_Y = 220;  // centre of the head

float Tete(float x, float y) {
  float crane = DEllipse(x, y, CENTRE_X, CENTRE_Y - 12, 100, 118);
  float machoire = DEllipse(x, y, CENTRE_X, CENTRE_Y + 70, 66, 58);
  // Folding x about the axis makes one ellipse serve as both ears: x = 158 becomes 354, the centre
  // of the right one.
  float oreilles =
      DEllipse(std::fabs(x - CENTRE_X) + CENTRE_X, y, CENTRE_X + 98, CENTRE_Y + 5, 14, 30);
  // The wide blend of 45 melts skull and jaw into one outline; the narrow 6 keeps the ears
  // distinct.
  return Union(Union(crane, machoire, 45), oreilles, 6);
}
float Buste(float x, float y) {
  float d = Union(DSegment(x, y, CENTRE_X, 320, CENTRE_X, 400, 46),
                  DEllipse(x, y, CENTRE_X, 540, 235, 150), 30);
  // Taking the maximum with a half-plane cuts the bust flat at y = 508, as its lower ellipse would
  // otherwise run past the bottom of the picture.
  return std::max(d, y - 508);
}

// Openings are made by taking the maximum of a shape and the negated distance of the hole. Ombre
// uses the same outline as Visage, so a change here moves the shadow along with the head-dress.
float Coiffe(const Guide& g, float x, float y) {
  switch (g.coiffe) {
    case 1:
    case 4: {
      float capuche = Union(DEllipse(x, y, CENTRE_X, 205, 140, 168),
                            DSegment(x, y, CENTRE_X, 150, CENTRE_X, 40, 80, 20), 30);
      return std::max(capuche,
                      -DEllipse(x, y, CENTRE_X, 235, 100, 132));  // open in front of the face
    }
    case 2: {
      float ch = Union(DEllipse(x, y, CENTRE_X, 200, 122, 150),
                       DSegment(x, y, CENTRE_X, 200, CENTRE_X, 420, 120, 150), 30);
      // The hole joins an ellipse for the face with a box from y = 320 to 520, which parts the
      // hair over the neck and chest.
      return std::max(ch, -std::min(DEllipse(x, y, CENTRE_X, 245, 88, 125),
                                    DBoite(x, y, CENTRE_X, 420, 70, 100)));
    }
    case 3:
      // Cuts the ellipse at y = 165, leaving a cap above the eyes, which sit at y = 215.
      return std::max(DEllipse(x, y, CENTRE_X, 150, 118, 90), y - 165);
    case 5:
      return std::max(Union(DEllipse(x, y, CENTRE_X, 170, 112, 110),
                            DBoite(std::fabs(x - CENTRE_X) + CENTRE_X, y, 350, 240, 16, 70, 8), 10),
                      -DBoite(x, y, CENTRE_X, 250, 70, 80, 20));
    default:
      // Far outside everywhere: a bare head gets no head-dress, and the minimum in Ombre ignores
      // this value.
      return 1e9f;
  }
}

Couleur Tissu(Couleur c, uint32_t g, float x, float y) {
  // The noise is stretched far more along y than along x, so the folds run down the cloth.
  float plis = 0.75f + 0.35f * Fbm(x / 14, y / 90, g, 3);
  return c * plis;
}

// Works from back to front: bust, head, features, beard, head-dress, lamp. Each step covers what
// lies under it, so moving one changes what stays visible. The offsets added to graine give the
// materials different noise.
void Visage(Image& im, const Guide& g, const Expression& e, uint32_t graine) {
  Eclairage ecl;
  ecl.epaisseur = 60;
  ecl.rebord = Hex(0x404860);
  ecl.ambiance = 0.25f;
  RenduVolume(
      im, Buste, [&](float x, float y) { return Tissu(g.habit, graine, x, y); }, ecl);
  const bool masque = g.coiffe == 4;
  Couleur peau = masque ? Hex(0xd8d0b8) : g.peau;
  RenduVolume(
      im, Tete,
      [&](float x, float y) {
        float n = 0.85f + 0.3f * Fbm(x / 30, y / 30, graine + 1, 4);
        if (g.coiffe == 3)
          n *= 1 - 0.35f * Lisse(0.6f, 0.8f, Fbm(x / 25, y / 25, graine + 2, 3));  // soot
        // Age lines for the old hermit, faint elsewhere.
        float rides =
            1 - (g.barbe ? 0.3f : 0.1f) * Lisse(0.75f, 0.95f, Crete(x / 40, y / 12, graine + 9, 3));
        // Darkens two mirrored hollows, 55 pixels either side of the axis and 40 below the centre,
        // by 12 % at their deepest.
        float joues = 1 - 0.12f * std::exp(-Longueur((std::fabs(x - CENTRE_X) - 55) / 30,
                                                     (y - CENTRE_Y - 40) / 30));
        return peau * (n * rides * joues);
      },
      ecl);
  if (g.coiffe == 6) {  // tattooed lines
    Peint(
        im, 150, 100, 360, 360,
        [](float x, float y) {
          // Lines appear where the absolute sine is near 0.9: exactly there the distance is -1,
          // and at 0.95 it is back to 0. The ellipse term adds a steep penalty outside the face,
          // so the lines stop at its edge.
          return std::fabs(std::fabs(std::sin((x - CENTRE_X) * 0.03f + y * 0.02f)) - 0.9f) * 20 +
                 std::max(0.0f, DEllipse(x, y, CENTRE_X, CENTRE_Y, 90, 120)) * 10 - 1.0f;
        },
        Hex(0x3a2a5a), false, 0.35f);
  }
  // Eyes.
  for (int s = -1; s <= 1; s += 2) {
    float ex = CENTRE_X + s * 40, ey = CENTRE_Y - 5;
    if (masque) {
      Peint(
          im, int(ex - 26), int(ey - 20), int(ex + 26), int(ey + 20),
          [=](float x, float y) { return DEllipse(x, y, ex, ey, 22, 14); }, Hex(0x120808), true);
      // A mask has no lids, so its lit pupil shrinks instead: paupiere 0.15 gives a radius of 4.25
      // and 0.6 gives 2. In the blink it is left out and the socket stays dark.
      if (e.paupiere < 0.9f)
        Peint(
            im, int(ex - 10), int(ey - 10), int(ex + 10), int(ey + 10),
            [=](float x, float y) {
              return DCercle(x, y, ex + e.regard * 8, ey, 5 * (1 - e.paupiere));
            },
            g.yeux, true);
      // Skips the white, lid and brow, which belong to a living face.
      continue;
    }
    Peint(
        im, int(ex - 26), int(ey - 16), int(ex + 26), int(ey + 16),
        [=](float x, float y) { return DEllipse(x, y, ex, ey, 22, 11); }, Hex(0xd8d4c8), true);
    // Both irises shift the same way. At regard = -1 the iris reaches ex - 19, still inside the
    // white, whose half width is 22.
    float ix = ex + e.regard * 10;
    Peint(
        im, int(ix - 12), int(ey - 12), int(ix + 12), int(ey + 12),
        [=](float x, float y) {
          // The maximum with the eye's ellipse clips the iris, which at radius 9 would otherwise
          // come close to the rim and spill over when it moves aside.
          return std::max(DCercle(x, y, ix, ey, 9), DEllipse(x, y, ex, ey, 22, 11));
        },
        [&](float x, float y) { return g.yeux * (1.1f - 0.5f * Longueur(x - ix, y - ey) / 9); },
        true);
    if (g.coiffe != 6)
      Peint(
          im, int(ix - 6), int(ey - 6), int(ix + 6), int(ey + 6),
          [=](float x, float y) { return DCercle(x, y, ix, ey, 3.5f); }, Hex(0x100808), true);
    // The upper lid comes down over the eye.
    float bas = ey - 12 + 24 * e.paupiere;
    // The lid is the part of a slightly larger ellipse above bas. With paupiere = 0, bas is ey -
    // 12, just above the white; with 1 it is ey + 12, just below it, so the eye is fully covered.
    // It must come after the iris and pupil to hide them.
    Peint(
        im, int(ex - 26), int(ey - 18), int(ex + 26), int(ey + 14),
        [=](float x, float y) { return std::max(DEllipse(x, y, ex, ey, 24, 13), y - bas); },
        peau * 0.8f, true);
    Peint(
        im, int(ex - 26), int(bas - 3), int(ex + 26), int(bas + 3),
        [=](float x, float y) {
          return std::max(std::fabs(y - bas) - 1.2f, DEllipse(x, y, ex, ey, 24, 13));
        },
        peau * 0.4f, true);
    // Brows.
    float h = ey - 28 - 10 * e.sourcils, pente = -s * 8 * e.sourcils;
    Peint(
        im, int(ex - 30), int(h - 16), int(ex + 30), int(h + 16),
        [=](float x, float y) {
          return DSegment(x, y, ex - 22 * s * -1 * -1 - 0 + (s < 0 ? 0 : 0) - 22,
                          h + (s < 0 ? pente : -pente) * 0.5f, ex + 22,
                          h + (s < 0 ? -pente : pente) * 0.5f, 4.5f, 3);
        },
        g.cheveux * 0.8f, true);
  }
  if (g.coiffe == 6)  // the third eye
    Peint(
        im, int(CENTRE_X - 14), int(CENTRE_Y - 80), int(CENTRE_X + 14), int(CENTRE_Y - 50),
        [=](float x, float y) {
          // The third eye narrows with the other two but does not close: its half height falls
          // from 13 to 2.6 when paupiere is 1.
          return DEllipse(x, y, CENTRE_X, CENTRE_Y - 65, 8, 13 * (1 - 0.8f * e.paupiere));
        },
        Hex(0xff60a0), true);
  // Nose.
  Peint(
      im, int(CENTRE_X - 20), int(CENTRE_Y + 10), int(CENTRE_X + 20), int(CENTRE_Y + 50),
      [](float x, float y) {
        return DSegment(x, y, CENTRE_X - 8, CENTRE_Y + 40, CENTRE_X + 8, CENTRE_Y + 40, 4);
      },
      peau * 0.5f, true);
  // Mouth: lips round the opening.
  float mx = CENTRE_X, my = CENTRE_Y + 75, lx = 26 * e.largeur, ly = 2 + 18 * e.bouche;
  // The lips are the opening grown by 4 across and 5 up and down, painted first so that the
  // opening leaves them as a ring.
  Peint(
      im, int(mx - lx - 8), int(my - ly - 8), int(mx + lx + 8), int(my + ly + 8),
      [=](float x, float y) { return DEllipse(x, y, mx, my, lx + 4, ly + 5); },
      masque ? Hex(0x8a8070) : g.peau * Hex(0x9a7070), true);
  Peint(
      im, int(mx - lx - 3), int(my - ly - 3), int(mx + lx + 3), int(my + ly + 3),
      [=](float x, float y) { return DEllipse(x, y, mx, my, lx, ly); },
      [=](float, float y) {
        // The top 6 pixels of the opening run from a light tone to the dark of the mouth. Up to
        // bouche = 0.2 the opening is too thin for that and is filled dark.
        float t = Lisse(my - ly, my - ly + 6, y);
        return Melange(Hex(0xb0a898), Hex(0x1a0608), e.bouche > 0.2f ? t : 1);
      },
      true);
  if (g.barbe) {
    Eclairage b;
    b.epaisseur = 30;
    b.rebord = Gris(0.2f);
    b.ambiance = 0.4f;
    Image barbe = im;
    RenduVolume(
        im,
        [=](float x, float y) {
          float d = Union(DEllipse(x, y, CENTRE_X, 360, 90, 110),
                          DEllipse(x, y, CENTRE_X, 290, 100, 60), 30);
          // The gap follows the mouth's current size and is a little larger than the lips, since
          // the beard is drawn after them and would bury them.
          return std::max(d, -DEllipse(x, y, mx, my, lx + 6, ly + 8));
        },
        [&](float x, float y) {
          return g.cheveux * (0.6f + 0.5f * Fbm(x / 4, y / 40, graine + 7, 3));
        },
        b);
  }
  // Head-dress last: it frames the face.
  Eclairage c;
  c.epaisseur = 50;
  c.rebord = Hex(0x303848);
  c.ambiance = 0.2f;
  RenduVolume(
      im, [&](float x, float y) { return Coiffe(g, x, y); },
      [&](float x, float y) {
        Couleur base = (g.coiffe == 2)
                           ? g.cheveux * (0.7f + 0.6f * Fbm(x / 6, y / 60, graine + 3, 3))
                       : (g.coiffe == 3 || g.coiffe == 5)
                           ? Hex(0x6a6458) * (0.6f + 0.5f * Fbm(x / 20, y / 20, graine + 4, 3))
                           : Tissu(g.habit, graine + 5, x, y);
        return base;
      },
      c);
  // Comes after the helmet, whose shape covers this spot and would hide the lamp.
  if (g.coiffe == 3) {  // the miner's lamp
    Peint(
        im, int(CENTRE_X - 30), 80, int(CENTRE_X + 30), 140,
        [](float x, float y) { return DCercle(x, y, CENTRE_X, 110, 22); }, Hex(0xfff0c0), true);
    Lueur(im, CENTRE_X, 110, 40, Hex(0x806020), 2);
  }
}

// Picture 16: darkens the scene behind the speaker, deepest close to the figure.
void Ombre(Image& im, const Guide& g) {
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 512; ++x) {
      float fx = x + 0.5f, fy = y + 0.5f;
      // The nearest of the three outlines counts, so the shadow surrounds the whole figure as one
      // shape.
      float d = std::min({Tete(fx, fy), Buste(fx, fy), Coiffe(g, fx, fy)});
      if (d > 70 || y < 3 || x < 3 || x > 508) continue;
      im.cov(x, y) = 1;
      // The grey runs from 0.15 at 10 pixels inside the figure to 1 at 70 outside. Multiplying by
      // 1 changes nothing, so the shadow ends without a visible edge where the test above stops
      // it.
      im.at(x, y) = Gris(0.15f + 0.85f * Lisse(-10, 70, d));
    }
}

// m must be 1 to 6, as it indexes GUIDES unchecked.
void PortraitGuide(const Contexte& c, int m, int numero) {
  const Guide& g = GUIDES[m - 1];
  Image im = Image::Vide(512, 512);
  if (numero == 16) {
    Ombre(im, g);
  } else {
    // The seed depends on the guide and not on the picture, so skin and cloth stay still while the
    // expression changes. Steps of 71 exceed the largest offset added in Visage, so two guides do
    // not share a seed.
    Visage(im, g, ExpressionDe(numero), 3000u + m * 71u);
  }
  im.BordVide(3);
  const fs::path dossier = c.jeu / "mutant" / ("m" + std::to_string(m));
  fs::create_directories(dossier);
  char nom[16];
  std::snprintf(nom, sizeof nom, "s%03d.bmp", numero);
  EcritBmp8(im, (dossier / nom).string(), true);
}

// One frame of the apparition: wisps of pale smoke round a head, drawn dim over darkened trails
// of the frames before it. Its eyes and mouth are holes (keyed black) through which the light of
// the background shows. The smoke turns on a circle in the noise, so frame 12 leads to frame 1.
void Apparition(const Contexte& c, int numero) {
  Image im = Image::Vide(512, 512);
  const float phase = numero * 6.2831853f / 12;
  // Numbers 0 and 12 give the same phase up to rounding, a full turn apart, and so the same smoke.
  const float ox = 0.8f * std::cos(phase), oy = 0.8f * std::sin(phase);
  const float souffle = 0.5f + 0.5f * std::sin(phase);
  for (int y = 4; y < 508; ++y)
    for (int x = 4; x < 508; ++x) {
      float dx = (x - 256.0f) / 150, dy = (y - 215.0f) / 185;
      float tete = std::exp(-std::pow(dx * dx + dy * dy, 1.5f));
      // The tail narrows from a scale of 169 at y = 215 to about 80 near the bottom, so the
      // divisor stays above zero, while Lisse fades it out towards y = 505.
      float queue =
          y > 215 ? std::exp(-std::pow((x - 256.0f) / (130 * (1.3f - (y - 215) / 420.0f)), 2.0f)) *
                        Lisse(505, 330, y)
                  : 0;
      float enveloppe = std::max(tete, queue);
      float n = Fbm(x / 55.0f + ox, y / 55.0f + oy, 7700, 4);
      // The offset is a quarter turn ahead of the one for n, so the two layers drift in different
      // directions.
      float fil = Crete(x / 90.0f - oy, y / 90.0f + ox, 7701, 3);
      float v = enveloppe * (0.55f * n + 0.65f * fil);
      // Thin smoke is dropped outright, leaving the pixel uncovered. The colour below starts from
      // this same threshold and reaches its pale end at about v = 0.69.
      if (v < 0.36f) continue;
      im.cov(x, y) = 1;
      im.at(x, y) = Melange(Hex(0x5070ff), Hex(0xf0f8ff), Borne((v - 0.36f) * 3));
    }
  // Has to run after the smoke, because it clears coverage that the loop above has set. The rim
  // sets coverage itself, so it shows even where the smoke was too thin.
  auto trou = [&](float cx, float cy, float rx, float ry) {
    for (int y = int(cy - ry - 2); y <= int(cy + ry + 2); ++y)
      for (int x = int(cx - rx - 2); x <= int(cx + rx + 2); ++x)
        if (DEllipse(x + 0.5f, y + 0.5f, cx, cy, rx, ry) < 0) {
          im.cov(x, y) = 0;
        } else if (DEllipse(x + 0.5f, y + 0.5f, cx, cy, rx, ry) < 6) {  // a bright rim
          im.cov(x, y) = 1;
          im.at(x, y) = Hex(0xf0f8ff);
        }
  };
  for (int s = -1; s <= 1; s += 2) trou(256 + s * 50, 200, 22, 13 + 5 * souffle);
  // The mouth's half height swings between 8 and 24 over the loop, widest at number 3 and
  // narrowest at 9, in step with the eyes.
  trou(256, 300, 24, 8 + 16 * souffle);
  im.BordVide(3);
  const fs::path dossier = c.jeu / "mutant" / "m7";
  fs::create_directories(dossier);
  char nom[16];
  std::snprintf(nom, sizeof nom, "s%03d.bmp", numero);
  EcritBmp8(im, (dossier / nom).string(), true);
}

}  // namespace

// The jobs hold c by reference, so it must outlive their run; m and numero are copied because the
// loops move on. Picture 15 is left out on purpose of the list, and 16 takes the shadow branch.
void AjouteGuides(Taches& t, const Contexte& c) {
  for (int m = 1; m <= 6; ++m)
    for (int numero : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16})
      t.Ajoute([&c, m, numero] { PortraitGuide(c, m, numero); });
  for (int numero = 0; numero <= 12; ++numero) t.Ajoute([&c, numero] { Apparition(c, numero); });
}

}  // namespace vash::assetgen
