#include "sound/son.h"

#include "shell/jeu.h"

namespace vash {

// Filled in by its own change; empty until then so that the frame loop runs.
long CentibelsSon(double) {
  return 0;
}
void InitSon(Jeu&) {}
void ChargeSon(Jeu&, const std::string&, int) {}
void JoueSon(Jeu&, int, double, bool) {}
double ChargeVoix(Jeu&, const std::string&) {
  return 0;
}

}  // namespace vash
