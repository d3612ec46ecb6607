#include "characters/personnages.h"
#include "shell/jeu.h"

namespace vash {

// Filled in by its own change; empty until then so that the frame loop runs.
void Personnages::AfficherDIAL(Jeu&) {}
void Personnages::AnimeImage(Jeu&) {}
void Personnages::DIAL_Parler(Jeu&) {}
void Personnages::DIAL_Interroger(Jeu&) {}
void Personnages::DIAL_Bonjour(Jeu&) {}
void Personnages::DIAL_Solliciter(Jeu&) {}
void Personnages::DIAL_Dire(Jeu&, const std::string&) {}

}  // namespace vash
