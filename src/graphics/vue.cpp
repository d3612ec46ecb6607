#include "graphics/vue.h"

#include "shell/jeu.h"

namespace vash {

// Filled in by its own change; empty until then so that the frame loop runs.
void AfficheJeu(Jeu&) {}
void AfficheCurseur(Jeu&) {}

}  // namespace vash
