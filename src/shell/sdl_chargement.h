// The game window's "Loading ..." label, seen from the moment the window appears until the
// first frame covers it.
#pragma once

#include "base/affichage.h"

namespace vash {

class GlAffichage;

// The label's box (white bold text on black, top left), in the window's pixels; empty when the
// font cannot be opened.
Texture EtiquetteChargement();
void MontreChargement(GlAffichage& affichage);

}  // namespace vash
