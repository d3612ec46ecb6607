// A game on the recording display, with helpers to make textures and read the recorded quads.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "base/affichage_enregistreur.h"
#include "base/audio_enregistreur.h"
#include "base/jeu.h"
#include "graphics/direct3d.h"

namespace vash::test {

class Ecran : public ::testing::Test {
 protected:
  std::unique_ptr<Jeu> jeu = std::make_unique<Jeu>();
  AffichageEnregistreur& ecran = static_cast<AffichageEnregistreur&>(*jeu->affichage);

  // Sets the screen size (and scale) as the display set-up would.
  void Taille(int l, int h) {
    ecran.bureau = {l, h, 32};
    ASSERT_TRUE(InitGraphique(*jeu));
  }
  // A texture of one colour, or of pixels given by a function of (x, y).
  static TextureP Unie(int l, int h, uint16_t c = 0xFFFF) {
    auto t = std::make_shared<Texture>();
    t->largeur = l;
    t->hauteur = h;
    t->pixels.assign(size_t(l) * size_t(h), c);
    return t;
  }
  template <class F>
  static TextureP Motif(int l, int h, F f) {
    TextureP t = Unie(l, h, 0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < l; ++x) t->EcritPixel(x, y, uint16_t(f(x, y)));
    return t;
  }
  // Starts a recorded frame.
  void Image() { ecran.BeginScene(); }
  const std::vector<AppelDessin>& appels() const { return ecran.appels; }
};

// Corners of a recorded quad: x1, y1, x2, y2.
inline std::array<float, 4> Coins(const QuadTL& q) {
  return {q[0].x, q[0].y, q[3].x, q[3].y};
}
inline std::array<float, 4> Uv(const QuadTL& q) {
  return {q[0].tu, q[0].tv, q[3].tu, q[3].tv};
}
inline float Gris8(uint32_t c) {
  return float(c & 0xFF) / 255.0f;
}

}  // namespace vash::test
