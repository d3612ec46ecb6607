// A game on the recording display, with helpers to make textures and read the recorded quads.
#pragma once

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/affichage_enregistreur.h"
#include "base/audio_enregistreur.h"
#include "base/jeu.h"
#include "commun/dossier_temp.h"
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

// A game whose data and saves are a folder of its own, with pictures written on demand.
class Fichiers : public Ecran {
 protected:
  DossierTemp temp;
  std::filesystem::path dossier = temp.chemin;
  void SetUp() override {
    std::filesystem::create_directories(dossier / "data2");
    jeu->dossierDonnees = dossier.string();
    jeu->dossierSauvegarde = dossier.string();
    Taille(1024, 768);
  }
  // A picture of w x h whose pixel (0, 0) is black and the others of the given colour.
  void Ecrit(const std::string& nom, int w, int h, unsigned char r, unsigned char g,
             unsigned char b) {
    std::vector<unsigned char> p(size_t(w) * size_t(h) * 3);
    for (size_t i = 3; i < p.size(); i += 3) {
      p[i] = r;
      p[i + 1] = g;
      p[i + 2] = b;
    }
    const std::string f = (dossier / "data2" / nom).string();
    if (nom.ends_with(".bmp")) stbi_write_bmp(f.c_str(), w, h, 3, p.data());
    if (nom.ends_with(".jpg")) stbi_write_jpg(f.c_str(), w, h, 3, p.data(), 100);
  }
};

}  // namespace vash::test
