// The fixed quest laid over the world: drugs, chests, priests, elevators, links between zones,
// clues.
#pragma once

#include "base/types.h"

namespace vash {

struct Jeu;

// Fixed layout and quest placement.
void GenereDrogues(Jeu& jeu);
void PoseCoffre(Jeu& jeu, int zone, Integer genre, Integer numero);
void PoseCoffresMasques(Jeu& jeu);
void ParametreZones(Jeu& jeu);
void RelieZones(Jeu& jeu, int a, int b);
void PoseAscenseurs(Jeu& jeu);
void PoseIndices(Jeu& jeu);

}  // namespace vash
