#include "shell/jeu.h"
#include "world/univers.h"

namespace vash {

// Filled in by its own change; empty until then so that the frame loop runs.
bool SauverPartie(Jeu&, const std::string&) {
  return false;
}
bool ChargerPartie(Jeu&, const std::string&) {
  return false;
}
void LitTitresSauvegardes(Jeu&) {}

}  // namespace vash
