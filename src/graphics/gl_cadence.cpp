#include "base/plateforme.h"
#include "graphics/gl_api.h"
#include "graphics/gl_device.h"

namespace vash {

namespace {

// A page's canvas is never lost: a hidden tab simply gets no frames.
bool Perdu(SDL_Window* f) {
  return !PAGE_WEB && (SDL_GetWindowFlags(f) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

}  // namespace

bool GlAffichage::BeginScene() {
  // Like lost surfaces, a hidden or minimised display stays lost until it has been restored,
  // so that the frame loop restarts the music.
  if (cadence_ && Perdu(fenetre_)) perdu_ = true;
  if (!contexte_ || perdu_) return false;
  if (!etiquette_.pixels.empty()) {
    Libere(etiquette_);
    etiquette_ = Texture{};
  }
  Supprime(aLiberer_->begin(), aLiberer_->end());
  VieillitCopies();
  image_.clear();
  return true;
}

void GlAffichage::Clear() {
  DessineLot();
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
}

bool GlAffichage::Flip() {
  if (!contexte_) return false;
  DessineLot();
  Presente();
  SDL_GL_SwapWindow(fenetre_);
  presentee_.swap(image_);
  image_.clear();
  if (cadence_ && !PAGE_WEB) Attend();
  return true;
}

// The frames are held to the display's refresh so that no core spins where the swap does not
// wait for it (no vsync, or a virtual display); after a swap that waited, no time is left to wait.
void GlAffichage::Attend() {
  const double frequence = double(SDL_GetPerformanceFrequency());
  const uint64_t cible = dernierFlip_ + uint64_t((periode_ - 0.0005) * frequence);
  uint64_t maintenant = SDL_GetPerformanceCounter();
  if (maintenant < cible) {
    SDL_Delay(Uint32(double(cible - maintenant) * 1000.0 / frequence));
    maintenant = SDL_GetPerformanceCounter();
  }
  dernierFlip_ = maintenant;
}

bool GlAffichage::Restore() {
  if (!contexte_ || Perdu(fenetre_)) return false;
  perdu_ = false;
  return true;
}

}  // namespace vash
