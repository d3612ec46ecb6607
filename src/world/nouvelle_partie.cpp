#include "shell/jeu.h"
#include "world/univers.h"

namespace vash {

// Filled in by its own change; empty until then so that the frame loop runs.
void NouvellePartie(Jeu&) {}
void GenereZone(Jeu&, int) {}
void MarqueAccessibles(Jeu&, int, int, int) {}

}  // namespace vash
