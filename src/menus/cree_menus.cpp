// The sixteen widgets of the bottom band: the action panel, two side panels and the compass.
#include "menus/cree_menus.h"

#include <cmath>

#include "base/arrondi.h"
#include "base/jeu.h"
#include "menus/menu.h"

namespace vash {

namespace {

struct Gabarit {
  Integer texture;
  bool haut, allume;
  Long x, y, x1, x2, y1, y2, lien;
};

// Reference pixels of a 1024 x 768 screen; hot areas as x1..x2, y1..y2 (edges excluded).
constexpr Gabarit GABARITS[16] = {
    {5, false, true, 0, 640, 0, 0, 0, 0, Lien::Aucun},            // action panel background
    {5, true, false, 0, 640, 0, 254, 0, 20, Lien::DefileHaut},    // top row: scroll back
    {4, false, false, 0, 640, 0, 254, 22, 42, Lien::Ligne0},      // action line 0
    {4, true, false, 0, 640, 0, 254, 43, 63, Lien::Ligne0 + 1},   // action line 1
    {3, false, false, 0, 640, 0, 254, 64, 84, Lien::Ligne0 + 2},  // action line 2
    {6, false, false, 0, 640, 0, 254, 85, 105, Lien::Ligne3},     // action line 3
    {6, true, false, 0, 640, 0, 254, 106, 127, Lien::DefileBas},  // bottom row: scroll on
    {0, false, true, 256, 640, 0, 0, 0, 0, Lien::Aucun},          // panel background
    {0, true, false, 256, 640, 0, 256, 0, 128, Lien::Aucun},      // lights the panel while hovered
    {0, false, true, 768, 640, 0, 0, 0, 0, Lien::Aucun},          // panel background
    {0, true, false, 768, 640, 0, 256, 0, 128, Lien::Aucun},      // lights the panel while hovered
    {3, true, true, 512, 640, 0, 0, 0, 0, Lien::Aucun},           // compass background
    {2, false, false, 512, 640, 115, 143, 22, 44, Lien::Nord},    // arrow north
    {2, true, false, 512, 640, 163, 186, 49, 77, Lien::Est},      // arrow east
    {1, false, false, 512, 640, 115, 140, 79, 99, Lien::Sud},     // arrow south
    {1, true, false, 512, 640, 68, 90, 46, 73, Lien::Ouest},      // arrow west
};

}  // namespace

void CreeMenus(Jeu& jeu) {
  const auto x = [&](Long v) { return Arrondi(double(v) * jeu.echelleX); };
  const auto y = [&](Long v) { return Arrondi(double(v) * jeu.echelleY); };
  for (size_t i = 0; i < std::size(GABARITS); ++i) {
    const Gabarit& g = GABARITS[i];
    jeu.menus[i].cree(g.texture, g.haut, g.allume, x(g.x), y(g.y), x(g.x1), y(g.y1), x(g.x2),
                      y(g.y2), g.lien);
  }
}

void GereMenus(Jeu& jeu) {
  for (size_t i = 0; i < 16; ++i) gere(jeu, jeu.menus[i]);
}

}  // namespace vash
