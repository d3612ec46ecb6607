// The window's events as the game takes them: the pointer, the click, the focus.
#pragma once

namespace vash {

struct Jeu;

void EvenementClic(Jeu& jeu);
void EvenementSouris(Jeu& jeu, double x, double y);

// The game is held while its window has lost the focus: the frame loop runs no frame (the
// desktop waits for the window's events, a page lets its frames go by, the control mode's steps
// move the clock alone) and, when the settings say so, the music is silent.
bool JeuTenu(const Jeu& jeu);
void EvenementFocusGagne(Jeu& jeu);
void EvenementFocusPerdu(Jeu& jeu);

}  // namespace vash
