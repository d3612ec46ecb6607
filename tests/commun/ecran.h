// Where the player points on the game's 1024 x 768 screen: the action panel's four lines and
// its two scroll rows, and the compass's four arrows. The end-to-end tests, the bot and the
// monkey all point through these.
#pragma once

#include <utility>

namespace vash::ecran {

// A hot area: the points x .. x + largeur - 1, y .. y + hauteur - 1 lie inside it, clear of
// its edges; a click lands on (clicX, clicY).
struct Cible {
  int x, y, largeur, hauteur;
  int clicX, clicY;
};

// The action panel: four lines between a row that scrolls the list back and one that scrolls it
// on; all of them as wide as the panel.
constexpr Cible DEFILE_HAUT{1, 641, 253, 18, 100, 650};
constexpr Cible Ligne(int k) {
  return {1, 663 + 21 * k, 253, 18, 100, 672 + 21 * k};
}
constexpr Cible DEFILE_BAS{1, 747, 253, 20, 100, 755};

// The compass: an arrow takes the player into the next room when that side of the room is open.
// Each arrow faces the one two places on.
struct Fleche {
  char nom;
  Cible cible;
  int dx, dy;           // the step: salleX grows to the east, salleY to the south
  const char* passage;  // the field of the state's room that says whether the side is open
};
constexpr Fleche FLECHES[4] = {{'N', {628, 663, 26, 20, 641, 673}, 0, -1, "passageNord"},
                               {'E', {676, 690, 21, 26, 686, 703}, 1, 0, "passageEst"},
                               {'S', {628, 720, 23, 18, 639, 729}, 0, 1, "passageSud"},
                               {'O', {581, 687, 20, 25, 591, 699}, -1, 0, "passageOuest"}};

// The room (salleX, salleY) that arrow `d` leads to from `salle`.
constexpr std::pair<int, int> Voisine(std::pair<int, int> salle, int d) {
  return {salle.first + FLECHES[d].dx, salle.second + FLECHES[d].dy};
}

}  // namespace vash::ecran
