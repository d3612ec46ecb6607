// What the player does in a room: read, search a chest, take a drug; a fight won or lost.
#pragma once

#include <optional>

#include "base/types.h"

namespace vash {

struct Jeu;

void LireInscription(Jeu& jeu);
void FouillerCoffre(Jeu& jeu);
void PrendreDrogue(Jeu& jeu, int numero, int voie);
std::optional<Integer> MasquePorte(const Jeu& jeu);
void PersonnageVaincu(Jeu& jeu);
void Mort(Jeu& jeu);

}  // namespace vash
