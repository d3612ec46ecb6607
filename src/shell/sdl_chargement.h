// The game window's "Loading ..." label, seen from the moment the window appears until the
// first frame covers it.
#pragma once

#include <string>

#include "base/affichage.h"

namespace vash {

class GlAffichage;

// The label's box (white bold text on black, top left), in the window's pixels; empty when the
// font cannot be opened.
Texture EtiquetteChargement(const std::string& dossierDonnees);
void MontreChargement(GlAffichage& affichage, const std::string& dossierDonnees);

}  // namespace vash
