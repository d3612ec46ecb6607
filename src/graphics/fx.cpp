#include "graphics/fx.h"

#include "shell/jeu.h"

namespace vash {

// Filled in by its own change; empty until then so that the frame loop runs.
void InitFx(Jeu&) {}
float AnglePoint(float, float) {
  return 0;
}
void EffetTunnel(Jeu&) {}
void EffetPlasma(Jeu&) {}
void EffetFond(Jeu&) {}

}  // namespace vash
