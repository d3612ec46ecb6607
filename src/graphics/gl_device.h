// The display device on SDL2 and OpenGL 3.3 core.
#pragma once

#include <SDL.h>

#include "graphics/affichage_enregistreur.h"

namespace vash {

// Until the OpenGL device lands, it records instead of drawing.
class GlAffichage : public AffichageEnregistreur {
 public:
  GlAffichage(SDL_Window* fenetre, bool fenetre1024)
      : fenetre_(fenetre), fenetre1024_(fenetre1024) {}

 private:
  SDL_Window* fenetre_;
  bool fenetre1024_;
};

}  // namespace vash
