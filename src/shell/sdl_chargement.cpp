/*
 * Renders the loading text into a Texture the size of the label's box and hands it to the display.
 * If SDL_ttf, the font or the rendering fails, EtiquetteChargement returns a Texture without
 * pixels and MontreChargement draws nothing.
 */
#include "shell/sdl_chargement.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include "graphics/gl_device.h"
#include "shell/sdl_police.h"

namespace vash {

namespace {

// The label was laid out in twips (15 to a pixel): at 240, 240, 2175 x 735; its text is 12
// points, 16 pixels.
constexpr int GAUCHE = 240 / 15, HAUT = 240 / 15, LARGEUR = 2175 / 15, HAUTEUR = 735 / 15;
constexpr int TAILLE = 16;

// The rendered line, in RGB565, copied into the label's box.
void Copie(SDL_Surface* ligne, Texture& t) {
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(ligne, SDL_PIXELFORMAT_RGB565, 0);
  if (!rgb) return;
  const int l = std::min(rgb->w, t.largeur), h = std::min(rgb->h, t.hauteur);
  for (int y = 0; y < h; ++y) {
    const auto* src =
        static_cast<const unsigned char*>(rgb->pixels) + size_t(y) * size_t(rgb->pitch);
    // SDL may pad a surface's rows up to its pitch, while the label's rows follow each other every
    // t.largeur pixels, so each row is copied alone, at 2 bytes a pixel.
    std::memcpy(&t.pixels[size_t(y) * size_t(t.largeur)], src, size_t(l) * 2);
  }
  SDL_FreeSurface(rgb);
}

}  // namespace

Texture EtiquetteChargement(const std::string& dossierDonnees) {
  Texture t;
  // SDL_ttf is stopped at the end only if it was started here, so a caller already using it keeps
  // it.
  const bool ttfDemarre = TTF_WasInit() > 0;
  if (!ttfDemarre && TTF_Init() != 0) return t;
  if (TTF_Font* police = OuvrePolice(dossierDonnees, TAILLE)) {
    TTF_SetFontStyle(police, TTF_STYLE_BOLD);
    const SDL_Color blanc{255, 255, 255, 255}, noir{0, 0, 0, 255};
    if (SDL_Surface* ligne = TTF_RenderUTF8_Shaded(police, "Loading ...", blanc, noir)) {
      t.largeur = LARGEUR;
      t.hauteur = HAUTEUR;
      t.pixels.assign(size_t(LARGEUR) * HAUTEUR, 0);
      Copie(ligne, t);
      SDL_FreeSurface(ligne);
    }
    TTF_CloseFont(police);
  }
  if (!ttfDemarre) TTF_Quit();
  return t;
}

void MontreChargement(GlAffichage& affichage, const std::string& dossierDonnees) {
  Texture t = EtiquetteChargement(dossierDonnees);
  if (!t.pixels.empty()) affichage.MontreEtiquette(std::move(t), GAUCHE, HAUT);
}

}  // namespace vash
