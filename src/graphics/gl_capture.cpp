#include <stb_image_write.h>

#include <cstring>
#include <string>
#include <vector>

#include "graphics/gl_api.h"
#include "graphics/gl_device.h"

namespace vash {

bool GlAffichage::Capture(const std::string& cheminPng) {
  if (!contexte_ || fenetreL_ <= 0 || presentee_.empty()) return false;
  // The presented buffer is gone: the frame is drawn once more from its recorded draws.
  Clear();
  for (const Dessin& d : presentee_) AjouteAuLot(d);
  DessineLot();
  Presente();
  glFinish();
  // The whole window, bars included, as the player sees it.
  const int l = fenetreL_, h = fenetreH_;
  std::vector<unsigned char> pixels(size_t(l) * size_t(h) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, l, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, cible_.fbo);
  const size_t ligne = size_t(l) * 4;
  std::vector<unsigned char> retourne(pixels.size());
  for (int y = 0; y < h; ++y) {
    std::memcpy(&retourne[size_t(y) * ligne], &pixels[size_t(h - 1 - y) * ligne], ligne);
  }
  return stbi_write_png(cheminPng.c_str(), l, h, 4, retourne.data(), int(ligne)) != 0;
}

}  // namespace vash
