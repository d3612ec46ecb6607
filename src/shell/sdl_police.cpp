/*
 * Tries the font under the data folder first, then a fixed system path; SDL_ttf must be
 * initialised beforehand, and the caller closes the font.
 */
#include "shell/sdl_police.h"

namespace vash {

namespace {

constexpr const char* POLICE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* POLICE_JOINTE = "/lanceur/DejaVuSans.ttf";

}  // namespace

TTF_Font* OuvrePolice(const std::string& dossierDonnees, int taille) {
  if (TTF_Font* f = TTF_OpenFont((dossierDonnees + POLICE_JOINTE).c_str(), taille)) return f;
  return TTF_OpenFont(POLICE, taille);
}

}  // namespace vash
