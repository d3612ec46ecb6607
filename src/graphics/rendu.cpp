/*
 * Decides whether the frame is drawn at the design's size, from the setting first and, when that
 * is Auto, from the renderer's name and the screen.
 */
#include "graphics/rendu.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace vash {

bool RenduLogiciel(std::string_view moteur) {
  std::string m(moteur);
  std::transform(m.begin(), m.end(), m.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  for (const char* logiciel :
       {"llvmpipe", "softpipe", "swiftshader", "software", "basic render driver"}) {
    if (m.find(logiciel) != std::string::npos) return true;
  }
  return false;
}

bool RenduEnDessin(Rendu rendu, std::string_view moteur, int largeur, int hauteur) {
  switch (rendu) {
    case Rendu::Natif:
      return false;
    case Rendu::Dessin:
      return true;
    case Rendu::Auto:
      break;
  }
  // One side over is enough: on a software renderer 1280x720 gives true, 1024x768 false.
  return RenduLogiciel(moteur) && (largeur > LARGEUR_DESSIN || hauteur > HAUTEUR_DESSIN);
}

}  // namespace vash
