// Operations on the game's state that every subsystem shares.
#pragma once

#include <string>

#include "base/types.h"

namespace vash {

struct Jeu;

void RetireObjet(Jeu& jeu, int index);
void AjouteFlash(Jeu& jeu, double r, double g, double b);
// A species' name and its mask's, by its number; empty for a number outside the table (a
// damaged save).
const std::string& NomDeLEspece(const Jeu& jeu, Integer espece);
const std::string& MasqueDeLEspece(const Jeu& jeu, Integer espece);
// The clock in seconds.
double Temps(Jeu& jeu);

}  // namespace vash
