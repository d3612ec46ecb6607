#include "graphics/texte.h"

#include "shell/jeu.h"

namespace vash {

// Filled in by its own change; empty until then so that the frame loop runs.
void EcritTexte(Jeu&, Integer, Integer, Integer, Integer, const std::string&, Integer, Integer) {}
void AfficheLettre(Jeu&, double, double, Integer, Integer, Integer, Integer, Integer, Integer) {}

}  // namespace vash
