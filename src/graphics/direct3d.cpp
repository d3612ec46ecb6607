#include "graphics/direct3d.h"

#include "shell/jeu.h"

namespace vash {

// Filled in by its own change; empty until then so that the frame loop runs.
bool InitGraphique(Jeu&) {
  return true;
}
bool CreeEcran(Jeu&, int, int, int, bool) {
  return true;
}
void DefProjection(Jeu&, float, float, float) {}
bool DebutScene(Jeu&) {
  return true;
}
void FinScene(Jeu&) {}
void MontreImage(Jeu&) {}
void RestaureSurfaces(Jeu&) {}

}  // namespace vash
