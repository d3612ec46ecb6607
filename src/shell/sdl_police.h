// The font of the launcher and of the loading label.
#pragma once

#include <SDL_ttf.h>

#include <string>

namespace vash {

// The font shipped beside the data when there is one (Windows), else the system's; nullptr when
// neither opens. `taille` in points.
TTF_Font* OuvrePolice(const std::string& dossierDonnees, int taille);

}  // namespace vash
