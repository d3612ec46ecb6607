#include "characters/personnages.h"
#include "shell/jeu.h"

namespace vash {

// Filled in by its own change; empty until then so that the frame loop runs.
void Personnages::ataque_intellect(Jeu&) {}
void Personnages::ataque_moral(Jeu&) {}
void Personnages::ataque_confiance(Jeu&) {}
void Personnages::ataque_courage(Jeu&) {}
void Personnages::PrepareAtaque(Jeu&) {}
void Personnages::PasCycleAttaque(Jeu&) {}

}  // namespace vash
