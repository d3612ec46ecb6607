// The game window's "Loading ..." label: on screen from the window's first appearance, through
// the set-up's resize, until the first frame, drawn on the window or into the design's frame.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <memory>

#include "commun/dossier_temp.h"
#include "e2e/chemins.h"
#include "e2e/video_sdl.h"
#include "graphics/gl_device.h"
#include "graphics/textures.h"
#include "shell/sdl_chargement.h"

namespace vash {
namespace {

class Chargement : public e2e::VideoSdl, public ::testing::WithParamInterface<Rendu> {
 protected:
  void SetUp() override {
    fenetre = SDL_CreateWindow("test", 0, 0, 1024, 768, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(fenetre, nullptr) << SDL_GetError();
    SDL_ShowWindow(fenetre);
    gl = std::make_unique<GlAffichage>(fenetre, true);
    gl->SansCadence();
    gl->ChoisitRendu(GetParam());
  }
  void TearDown() override {
    gl.reset();
    SDL_DestroyWindow(fenetre);
  }
  // Counts the lit pixels of the presented frame inside and outside the label's box.
  void Compte(int& dedans, int& dehors) {
    dedans = dehors = 0;
    ASSERT_TRUE(gl->Capture(png));
    int l = 0, h = 0, n = 0;
    unsigned char* p = stbi_load(png.c_str(), &l, &h, &n, 3);
    ASSERT_NE(p, nullptr);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < l; ++x) {
        const unsigned char* c = p + (size_t(y) * size_t(l) + size_t(x)) * 3;
        if (c[0] + c[1] + c[2] == 0) continue;
        const bool boite = x >= 16 && x < 16 + 145 && y >= 16 && y < 16 + 49;
        ++(boite ? dedans : dehors);
      }
    }
    stbi_image_free(p);
  }

  SDL_Window* fenetre = nullptr;
  std::unique_ptr<GlAffichage> gl;
  DossierTemp dossier;
  std::string png = dossier.Fichier("chargement.png");
};

TEST_P(Chargement, TheLabelShowsFromTheFirstAppearanceUntilTheFirstFrame) {
  const Texture etiquette = EtiquetteChargement(e2e::DossierJeu());
  ASSERT_EQ(etiquette.largeur, 145);
  ASSERT_EQ(etiquette.hauteur, 49);
  int blancs = 0;
  for (uint16_t c : etiquette.pixels) blancs += c == 0xFFFF;
  EXPECT_GT(blancs, 100) << "white bold text";

  MontreChargement(*gl, e2e::DossierJeu());
  int dedans = 0, dehors = 0;
  Compte(dedans, dehors);
  EXPECT_GT(dedans, 100);
  EXPECT_EQ(dehors, 0) << "the rest of the window is black";

  // The set-up's resize leaves the label where it was.
  ASSERT_TRUE(gl->CreeEcran(1024, 768, 32, false));
  ASSERT_EQ(gl->RenduDessin(), GetParam() == Rendu::Dessin);
  Compte(dedans, dehors);
  EXPECT_GT(dedans, 100);
  EXPECT_EQ(dehors, 0);

  // The game's first frame covers it.
  ASSERT_TRUE(gl->BeginScene());
  gl->Clear();
  gl->SetTexture(nullptr);
  QuadTL point{};
  point[1].x = point[3].x = 1;
  point[2].y = point[3].y = 1;
  gl->DrawPrimitive(point);  // one white pixel in the corner
  gl->EndScene();
  ASSERT_TRUE(gl->Flip());
  Compte(dedans, dehors);
  EXPECT_EQ(dedans, 0);
  EXPECT_EQ(dehors, 1);
}

INSTANTIATE_TEST_SUITE_P(Rendus, Chargement, ::testing::Values(Rendu::Natif, Rendu::Dessin),
                         [](const auto& i) {
                           return i.param == Rendu::Dessin ? "Design" : "Native";
                         });

}  // namespace
}  // namespace vash
