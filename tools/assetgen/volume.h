// Shading of a silhouette given by a signed distance: it is lit as a rounded body from the upper
// left, with a coloured rim, so flat shapes read as creatures and faces.
#pragma once

#include "dessin.h"

namespace vash::assetgen {

struct Eclairage {
  float epaisseur = 40;              // how far inside the edge the body reaches its full roundness
  Couleur rebord{0.3f, 0.1f, 0.1f};  // rim light
  float ambiance = 0.3f;
};

// Paints the body on the whole picture, setting the coverage of the keyed subject.
void RenduVolume(Image& im, const Distance& d, const Teinte& matiere, const Eclairage& e);

}  // namespace vash::assetgen
