#include "characters/personnages.h"
#include "shell/jeu.h"

namespace vash {

// Filled in by its own change; empty until then so that the frame loop runs.
void Personnages::AfficheMasque(Jeu&) {}
void Personnages::InitFlame(Jeu&) {}
bool Personnages::EffetFlame(Jeu&) {
  return false;
}

}  // namespace vash
