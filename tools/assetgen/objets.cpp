// affi/cav1..12: the plaques that bear the inscriptions; coffres/coffre1..13: the safes. Both
// 512 x 512, keyed on exact black, drawn in the middle of the room over the effect band.
#include <cmath>
#include <string>

#include "bruit.h"
#include "generateurs.h"
#include "volume.h"

namespace vash::assetgen {

namespace {

struct Matiere {
  Couleur base, veine;
  float rouille;
};

const Matiere MATIERES[6] = {
    {Hex(0x6a6660), Hex(0x3a3a38), 0},     // stone
    {Hex(0x5a4a3e), Hex(0x8a4a20), 0.6f},  // rusted iron
    {Hex(0xb8ae94), Hex(0x6a5a40), 0},     // bone
    {Hex(0x6a5030), Hex(0x3a2816), 0},     // old wood
    {Hex(0x7a6030), Hex(0x3a6a50), 0.4f},  // bronze gone green
    {Hex(0x3a3e48), Hex(0x202028), 0.2f},  // black slate
};

Couleur Surface(const Matiere& m, uint32_t g, float x, float y) {
  float n = 0.6f + 0.6f * Fbm(x / 40, y / 40, g, 5);
  float rouille = m.rouille * Lisse(0.55f, 0.75f, Fbm(x / 25, y / 25, g + 1, 4));
  float fissure = Lisse(0.9f, 0.97f, Crete(x / 80, y / 80, g + 2, 3));
  return Melange(m.base * n, m.veine, rouille) * (1 - 0.6f * fissure);
}

// Signs carved into a plaque: rows of small invented glyphs.
void Gravure(Image& im, Alea& a, float x0, float y0, float x1, float y1, Couleur creux,
             Couleur lumiere) {
  const float hl = 26, ll = 18;
  for (float y = y0; y + hl < y1; y += hl + 12)
    for (float x = x0 + a.Entre(0, 10); x + ll < x1; x += ll + 6) {
      if (a() < 0.12f) continue;  // a space
      int traits = 2 + a.Entre(0, 3);
      for (int t = 0; t < traits; ++t) {
        float ax = x + a.Entre(0, ll), ay = y + a.Entre(0, hl), bx = x + a.Entre(0, ll),
              by = y + a.Entre(0, hl);
        Peint(
            im, int(x - 4), int(y - 4), int(x + ll + 4), int(y + hl + 4),
            [=](float px, float py) {
              return DSegment(px, py, ax + 1, ay + 1, bx + 1, by + 1, 2.2f);
            },
            lumiere, true, 0.5f);
        Peint(
            im, int(x - 4), int(y - 4), int(x + ll + 4), int(y + hl + 4),
            [=](float px, float py) { return DSegment(px, py, ax, ay, bx, by, 2.2f); }, creux,
            true);
      }
    }
}

void Plaque(const Contexte& c, int n) {
  Alea a(7000 + n);
  const uint32_t g = 7100u + n * 13u;
  const Matiere& m = MATIERES[n % 6];
  Image im = Image::Vide(512, 512);
  Distance forme;
  float hx = 170, hy = 210;
  switch (n % 4) {
    case 0:
      forme = [=](float x, float y) { return DBoite(x, y, 256, 270, hx, hy, 12); };
      break;
    case 1:
      forme = [=](float x, float y) {  // a stele with a round top
        return std::min(DBoite(x, y, 256, 320, 150, 170, 6), DCercle(x, y, 256, 160, 150));
      };
      break;
    case 2:
      forme = [=](float x, float y) { return DCercle(x, y, 256, 260, 215); };
      break;
    default:
      forme = [=](float x, float y) {  // a cut-cornered plate
        return std::max(DBoite(x, y, 256, 260, 200, 160, 4),
                        std::fabs(x - 256) + std::fabs(y - 260) - 320);
      };
      break;
  }
  Eclairage e;
  e.epaisseur = 20;
  e.rebord = Hex(0x304040);
  e.ambiance = 0.45f;
  RenduVolume(
      im, forme, [&](float x, float y) { return Surface(m, g, x, y); }, e);
  // A raised rim inside the edge.
  Peint(
      im, 0, 0, 511, 511, [&](float x, float y) { return std::fabs(forme(x, y) + 16) - 2.5f; },
      m.base * 1.3f, true);
  // Bolts for metal, a skull for bone, a sign at the top for the rest.
  Gravure(im, a, 256 - 125, 180, 256 + 125, 400, m.base * 0.25f, m.base * 1.4f);
  Peint(
      im, 200, 90, 312, 170,
      [](float x, float y) { return std::fabs(DCercle(x, y, 256, 130, 28)) - 4; }, m.veine * 0.5f,
      true);
  Peint(
      im, 200, 90, 312, 170, [](float x, float y) { return DSegment(x, y, 256, 102, 256, 158, 3); },
      m.veine * 0.5f, true);
  im.BordVide(2);
  EcritBmp8(im, (c.jeu / "affi" / ("cav" + std::to_string(n) + ".bmp")).string(), true);
}

void Coffre(const Contexte& c, int n) {
  const uint32_t g = 8100u + n * 17u;
  const Matiere& m = MATIERES[(n * 5) % 6 == 2 ? 1 : (n * 5) % 6];
  Image im = Image::Vide(512, 512);
  Eclairage e;
  e.epaisseur = 24;
  e.rebord = Hex(0x403830);
  e.ambiance = 0.3f;
  const int genre = n % 4;
  Distance corps;
  if (genre == 0) {  // a chest with a rounded lid
    corps = [](float x, float y) {
      return std::min(DBoite(x, y, 256, 360, 190, 110, 8),
                      std::max(DEllipse(x, y, 256, 260, 190, 80), y - 262));
    };
  } else if (genre == 1) {  // a tall strongbox
    corps = [](float x, float y) { return DBoite(x, y, 256, 290, 160, 200, 10); };
  } else if (genre == 2) {  // a squat iron box on feet
    corps = [](float x, float y) {
      return std::min(DBoite(x, y, 256, 320, 200, 130, 6),
                      std::min(DBoite(x, y, 100, 465, 22, 20), DBoite(x, y, 412, 465, 22, 20)));
    };
  } else {  // a reliquary with a pointed roof
    corps = [](float x, float y) {
      float toit = std::max(100 + 0.8f * std::fabs(x - 256) - y, y - 226) * 0.78f;
      return std::min(DBoite(x, y, 256, 350, 150, 130, 4), toit);
    };
  }
  RenduVolume(
      im, corps, [&](float x, float y) { return Surface(m, g, x, y) * 0.8f; }, e);
  // Iron bands and rivets.
  Couleur fer = Hex(0x3a3634);
  for (float bx : {140.0f, 372.0f})
    Peint(
        im, 0, 0, 511, 511,
        [&, bx](float x, float y) { return std::max(std::fabs(x - bx) - 14, corps(x, y)); }, fer,
        true);
  for (float bx : {140.0f, 372.0f})
    for (float by = 200; by < 480; by += 40)
      Peint(
          im, int(bx - 8), int(by - 8), int(bx + 8), int(by + 8),
          [=](float x, float y) { return std::max(DCercle(x, y, bx, by, 5), corps(x, y)); },
          Hex(0x9a8a70), true);
  // The lock: a dial, a wheel or a plate with a keyhole.
  const float lx = 256, ly = genre == 1 ? 290 : 330;
  if (genre == 1) {
    Peint(
        im, 0, 0, 511, 511,
        [=](float x, float y) { return std::fabs(DCercle(x, y, lx, ly, 55)) - 7; }, Hex(0x8a8070),
        true);
    for (int k = 0; k < 3; ++k) {
      float a = k * 2.094f + n;
      Peint(
          im, 0, 0, 511, 511,
          [=](float x, float y) {
            return DSegment(x, y, lx, ly, lx + 55 * std::cos(a), ly + 55 * std::sin(a), 5);
          },
          Hex(0x8a8070), true);
    }
  } else {
    Peint(
        im, 0, 0, 511, 511, [=](float x, float y) { return DBoite(x, y, lx, ly, 36, 46, 6); },
        Hex(0x9a8040), true);
    Peint(
        im, 0, 0, 511, 511,
        [=](float x, float y) {
          return Union(DCercle(x, y, lx, ly - 10, 9), DBoite(x, y, lx, ly + 10, 4, 16), 2);
        },
        Hex(0x140c08), true);
  }
  Lueur(im, lx, ly, 90, Hex(0x1a1408) * (0.5f + 0.1f * (n % 3)), 2);  // a dull gleam on the lock
  im.BordVide(2);
  EcritBmp8(im, (c.jeu / "coffres" / ("coffre" + std::to_string(n) + ".bmp")).string(), true);
}

}  // namespace

void AjouteObjets(Taches& t, const Contexte& c) {
  for (int n = 1; n <= 12; ++n) t.Ajoute([&c, n] { Plaque(c, n); });
  for (int n = 1; n <= 13; ++n) t.Ajoute([&c, n] { Coffre(c, n); });
}

}  // namespace vash::assetgen
