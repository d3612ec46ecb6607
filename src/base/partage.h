// Operations on the game's state that every subsystem shares.
#pragma once

namespace vash {

struct Jeu;

void RetireObjet(Jeu& jeu, int index);
void AjouteFlash(Jeu& jeu, double r, double g, double b);
// The clock in seconds.
double Temps(Jeu& jeu);

}  // namespace vash
