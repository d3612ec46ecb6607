#include "characters/ecran_personnage.h"

#include "shell/jeu.h"

namespace vash {

// Filled in by its own change; empty until then so that the frame loop runs.
void DessinePersonnage(Jeu&) {}

}  // namespace vash
