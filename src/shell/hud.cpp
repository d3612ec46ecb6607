#include "shell/hud.h"

#include "shell/jeu.h"

namespace vash {

// Filled in by its own change; empty until then so that the frame loop runs.
void AfficheInterface(Jeu&) {}
void AfficheFlash(Jeu&) {}
void AfficheEffetsFace(Jeu&) {}

}  // namespace vash
