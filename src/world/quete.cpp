#include "shell/jeu.h"
#include "world/univers.h"

namespace vash {

// Filled in by its own change; empty until then so that the frame loop runs.
void GenereDrogues(Jeu&) {}
void PoseCoffre(Jeu&, int, Integer, Integer) {}
void PoseCoffresMasques(Jeu&) {}
void ParametreZones(Jeu&) {}
void RelieZones(Jeu&, int, int) {}
void PoseAscenseurs(Jeu&) {}
void PoseIndices(Jeu&) {}

}  // namespace vash
