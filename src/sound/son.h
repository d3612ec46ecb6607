// Sound effects and voice lines.
#pragma once

#include <string>

#include "shell/types.h"

namespace vash {

struct Jeu;

// v in 0..100 to hundredths of a decibel.
long CentibelsSon(double volume);

void InitSon(Jeu& jeu);
void ChargeSon(Jeu& jeu, const std::string& fichier, int numero);
void JoueSon(Jeu& jeu, int numero, double volume, bool boucle);
double ChargeVoix(Jeu& jeu, const std::string& fichier);

}  // namespace vash
