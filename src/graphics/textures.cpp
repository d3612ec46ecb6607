#include "graphics/direct3d.h"
#include "shell/jeu.h"

namespace vash {

// Filled in by its own change; empty until then so that the frame loop runs.
void ChargeTextures(Jeu&) {}
std::string CheminImage(Jeu&, const std::string&, const std::string&, int) {
  return "NO";
}
TextureP ChargeTexture(Jeu&, const std::string&, int, int, int) {
  return nullptr;
}

}  // namespace vash
