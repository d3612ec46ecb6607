// Sound effects and voice lines.
#pragma once

#include <string>

#include "base/types.h"

namespace vash {

struct Jeu;

constexpr int NB_SONS = 201;  // slots 0..200

// v in 0..100 to hundredths of a decibel.
long CentibelsSon(double volume);
// The number of seconds a voice file's header announces (0 when it cannot be read).
double DureeVoix(const std::string& fichier);

void InitSon(Jeu& jeu);
void ChargeSon(Jeu& jeu, const std::string& fichier, int numero);
void JoueSon(Jeu& jeu, int numero, double volume, bool boucle);
double ChargeVoix(Jeu& jeu, const std::string& fichier);

}  // namespace vash
