// The window's events as the game takes them: the pointer, the click, the focus.
#pragma once

namespace vash {

struct Jeu;

void EvenementClic(Jeu& jeu);
void EvenementSouris(Jeu& jeu, double x, double y);
void EvenementFocusGagne(Jeu& jeu);
void EvenementFocusPerdu(Jeu& jeu);

}  // namespace vash
