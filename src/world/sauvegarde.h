// The four save slots and the first-start saves.
#pragma once

#include <string>

namespace vash {

struct Jeu;

// `nom` is the slot's file name ("save1.dat" .. "save4.dat").
bool SauverPartie(Jeu& jeu, const std::string& nom);
bool ChargerPartie(Jeu& jeu, const std::string& nom);
void LitTitresSauvegardes(Jeu& jeu);
// First start of the program: fills the four slots that do not exist yet, then the marker.
void PremierDemarrage(Jeu& jeu);

}  // namespace vash
