#include "shell/doigt.h"

#include <cmath>

#include "base/arrondi.h"
#include "base/jeu.h"
#include "shell/evenements.h"

namespace vash {

namespace {

// A finger moves a little while it taps: further than this, in the design's pixels, it drags.
constexpr double GLISSEMENT = 16;
// Where a lifted finger leaves the pointer: the top strip, above the world band (the view turns
// only inside it) and away from every widget.
constexpr double GARE_X = 512, GARE_Y = 64;

void Gare(Jeu& jeu) {
  jeu.sourisX = Arrondi(GARE_X * jeu.echelleX);
  jeu.sourisY = Arrondi(GARE_Y * jeu.echelleY);
}

}  // namespace

void EvenementDoigtPose(Jeu& jeu, double x, double y) {
  auto& d = jeu.doigt;
  d = {.pose = true, .glisse = false, .x = x, .y = y};
  EvenementSouris(jeu, x, y);
}

void EvenementDoigtBouge(Jeu& jeu, double x, double y) {
  auto& d = jeu.doigt;
  if (!d.pose) return;
  const double seuil = GLISSEMENT * jeu.echelleX;
  if (std::hypot(x - d.x, y - d.y) > seuil) d.glisse = true;
  EvenementSouris(jeu, x, y);
}

void EvenementDoigtLeve(Jeu& jeu) {
  auto& d = jeu.doigt;
  if (!d.pose) return;
  d.pose = false;
  if (d.glisse) {
    Gare(jeu);
    d.etape = EtapeDoigt::Rien;
  } else {
    d.etape = EtapeDoigt::Survol;
  }
}

void AvanceDoigt(Jeu& jeu) {
  auto& d = jeu.doigt;
  switch (d.etape) {
    case EtapeDoigt::Survol:  // this frame shows the pointer over the place tapped
      d.etape = EtapeDoigt::Clic;
      break;
    case EtapeDoigt::Clic:  // this frame takes the click there
      EvenementClic(jeu);
      d.etape = EtapeDoigt::Gare;
      break;
    case EtapeDoigt::Gare:
      if (!d.pose) Gare(jeu);
      d.etape = EtapeDoigt::Rien;
      break;
    case EtapeDoigt::Rien:
      break;
  }
}

}  // namespace vash
