#include "shell/jeu.h"
#include "world/univers.h"

namespace vash {

// Filled in by its own change; empty until then so that the frame loop runs.
void AfficheCarte(Jeu&) {}

}  // namespace vash
