// The OpenGL display device: known quads drawn, the frame read back through a screenshot. Each
// test runs twice: drawn on the window, and drawn into the design's frame then presented (at
// 1024 x 768 the design shows a texel to a pixel, so the frames must come out alike).
#include "graphics/gl_device.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <utility>

#include "commun/dossier_temp.h"
#include "e2e/video_sdl.h"
#include "graphics/quad.h"

namespace vash {
namespace {

struct Rgb {
  int r, g, b;
};

class Gl : public e2e::VideoSdl, public ::testing::WithParamInterface<Rendu> {
 protected:
  void SetUp() override {
    fenetre = SDL_CreateWindow("test", 0, 0, 1024, 768, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(fenetre, nullptr) << SDL_GetError();
    SDL_ShowWindow(fenetre);
    gl = std::make_unique<GlAffichage>(fenetre, true);
    gl->SansCadence();
    gl->ChoisitRendu(GetParam());
    ASSERT_TRUE(gl->CreeEcran(1024, 768, 32, false));
    ASSERT_EQ(gl->RenduDessin(), GetParam() == Rendu::Dessin);
    ASSERT_EQ(gl->Largeur(), 1024);
    EXPECT_FALSE(gl->Capture(png));  // nothing presented yet
    ASSERT_TRUE(gl->BeginScene());
    gl->Clear();
  }
  void TearDown() override {
    gl.reset();
    SDL_DestroyWindow(fenetre);
  }
  // Presents the frame and reads it back.
  void Lit() {
    gl->EndScene();
    ASSERT_TRUE(gl->Flip());
    ASSERT_TRUE(gl->Capture(png));
    int l = 0, h = 0, n = 0;
    unsigned char* p = stbi_load(png.c_str(), &l, &h, &n, 3);
    ASSERT_NE(p, nullptr);
    pixels.assign(p, p + size_t(l) * size_t(h) * 3);
    stbi_image_free(p);
  }
  Rgb Pixel(int x, int y) const {
    const size_t i = (size_t(y) * 1024 + size_t(x)) * 3;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }
  void Fond(uint32_t couleur) {
    gl->SetTexture(nullptr);
    gl->SetRenderState(EtatRendu::AlphaBlendEnable, 0);
    gl->DrawPrimitive(Quad(0, 0, 1024, 768, couleur, 0, 0, 0, 1, 1));
  }
  static void AttendProche(Rgb a, Rgb b, int tolerance = 3) {
    EXPECT_NEAR(a.r, b.r, tolerance);
    EXPECT_NEAR(a.g, b.g, tolerance);
    EXPECT_NEAR(a.b, b.b, tolerance);
  }

  SDL_Window* fenetre = nullptr;
  std::unique_ptr<GlAffichage> gl;
  DossierTemp dossier;
  std::string png = dossier.Fichier("gl.png");
  std::vector<unsigned char> pixels;
};

// A 2 x 1 texture: black on the left, white on the right.
Texture NoirBlanc(bool cle) {
  Texture t;
  t.largeur = 2;
  t.hauteur = 1;
  t.pixels = {0, 0xFFFF};
  t.cleNoire = cle;
  return t;
}

// A random background and a random keyed picture (a third of it keyed), `cote` texels square.
std::pair<Texture, Texture> FondEtImageCle(int cote, uint32_t graine) {
  Texture fond, image;
  fond.largeur = fond.hauteur = image.largeur = image.hauteur = cote;
  const auto hasard = [&] { return uint16_t((graine = graine * 1103515245u + 12345u) >> 16); };
  for (int i = 0; i < cote * cote; ++i) {
    fond.pixels.push_back(hasard());
    image.pixels.push_back(hasard() % 3 == 0 ? 0 : hasard());
  }
  image.cleNoire = true;
  return {fond, image};
}

TEST_P(Gl, KeyedBlackLeavesTheScreenUntouchedInEveryBlendMode) {
  Fond(CreateColorRGB(1, 0, 0));
  Texture cle = NoirBlanc(true), sansCle = NoirBlanc(false);
  gl->Televerse(cle);
  gl->Televerse(sansCle);
  gl->SetTexture(&cle);
  // Texel centres only: u 0.25 is the black texel, 0.75 the white one.
  gl->DrawPrimitive(Quad(0, 0, 100, 100, Gris(1), 0, 0.25f, 0, 0.25f, 1));
  gl->DrawPrimitive(Quad(100, 0, 200, 100, Gris(1), 0, 0.75f, 0, 0.75f, 1));
  gl->SetRenderState(EtatRendu::AlphaBlendEnable, 1);
  gl->SetRenderState(EtatRendu::SrcBlend, uint32_t(Melange::Zero));
  gl->SetRenderState(EtatRendu::DestBlend, uint32_t(Melange::SrcColor));
  gl->DrawPrimitive(Quad(200, 0, 300, 100, Gris(1), 0, 0.25f, 0, 0.25f, 1));
  gl->SetRenderState(EtatRendu::AlphaBlendEnable, 0);
  gl->SetTexture(&sansCle);
  gl->DrawPrimitive(Quad(300, 0, 400, 100, Gris(1), 0, 0.25f, 0, 0.25f, 1));
  Lit();
  AttendProche(Pixel(50, 50), {255, 0, 0});
  AttendProche(Pixel(150, 50), {255, 255, 255});
  AttendProche(Pixel(250, 50), {255, 0, 0});  // multiplied by a keyed black: unchanged
  AttendProche(Pixel(350, 50), {0, 0, 0});    // without a key black is drawn
  AttendProche(Pixel(500, 50), {255, 0, 0});
}

// A keyed picture shown a texel to a pixel is blended by its alpha instead of discarding its
// keyed texels: in every blend mode the screen must come out as with the discarding draw, which
// a diffuse colour not quite opaque still takes.
TEST_P(Gl, AKeyedPictureShownTexelForPixelDrawsAsTheDiscardingOne) {
  auto [fond, image] = FondEtImageCle(64, 7);
  gl->Televerse(fond);
  gl->Televerse(image);
  const std::pair<Melange, Melange> modes[] = {{Melange::One, Melange::Zero},
                                               {Melange::Zero, Melange::SrcColor},
                                               {Melange::One, Melange::One},
                                               {Melange::One, Melange::InvSrcColor},
                                               {Melange::DestColor, Melange::Zero}};
  for (size_t m = 0; m < std::size(modes); ++m) {
    const float y = 100.0f * float(m);
    for (const float x : {0.0f, 200.0f}) {
      gl->SetRenderState(EtatRendu::AlphaBlendEnable, 0);
      gl->SetTexture(&fond);
      gl->DrawPrimitive(Quad(x, y, x + 64, y + 64, Gris(1), 0, 0, 0, 1, 1));
      gl->SetRenderState(EtatRendu::AlphaBlendEnable, m > 0 ? 1 : 0);
      gl->SetRenderState(EtatRendu::SrcBlend, uint32_t(modes[m].first));
      gl->SetRenderState(EtatRendu::DestBlend, uint32_t(modes[m].second));
      gl->SetTexture(&image);
      const uint32_t opaque = x == 0 ? 0xFF000000u : 0xFE000000u;
      gl->DrawPrimitive(Quad(x, y, x + 64, y + 64, opaque | 0xC0A0FFu, 0, 0, 0, 1, 1));
    }
  }
  Lit();
  for (size_t m = 0; m < std::size(modes); ++m) {
    int ecart = 0;
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        const Rgb a = Pixel(x, int(100 * m) + y), b = Pixel(200 + x, int(100 * m) + y);
        ecart = std::max({ecart, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      }
    }
    EXPECT_LE(ecart, 1) << "blend mode " << m;
  }
}

// A magnified keyed picture shown again is drawn from its copy at the screen's scale from the
// second frame on: in every blend mode the frame must come out as the first, drawn the usual
// way, and a picture whose pixels change must not be drawn from its old copy.
TEST_P(Gl, AMagnifiedKeyedPictureShownAgainDrawsAsTheFirstTime) {
  auto [fond, image] = FondEtImageCle(32, 11);
  gl->Televerse(fond);
  gl->Televerse(image);
  const std::pair<Melange, Melange> modes[] = {{Melange::One, Melange::Zero},
                                               {Melange::Zero, Melange::SrcColor},
                                               {Melange::One, Melange::One},
                                               {Melange::One, Melange::InvSrcColor}};
  const auto dessine = [&] {
    for (size_t m = 0; m < std::size(modes); ++m) {
      // Magnified 4.7 times, off the pixels' grid.
      const float x = 10.3f + 170.0f * float(m), y = 20.6f;
      gl->SetRenderState(EtatRendu::AlphaBlendEnable, 0);
      gl->SetTexture(&fond);
      gl->DrawPrimitive(Quad(x, y, x + 150, y + 150, Gris(1), 0, 0, 0, 1, 1));
      gl->SetRenderState(EtatRendu::AlphaBlendEnable, m > 0 ? 1 : 0);
      gl->SetRenderState(EtatRendu::SrcBlend, uint32_t(modes[m].first));
      gl->SetRenderState(EtatRendu::DestBlend, uint32_t(modes[m].second));
      gl->SetTexture(&image);
      gl->DrawPrimitive(Quad(x, y, x + 150, y + 150, 0xFFC0A0FFu, 0, 0, 0, 1, 1));
    }
  };
  dessine();
  Lit();
  const std::vector<unsigned char> premiere = pixels;
  for (int image2 = 0; image2 < 3; ++image2) {
    ASSERT_TRUE(gl->BeginScene());
    gl->Clear();
    dessine();
    Lit();
    int ecart = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
      ecart = std::max(ecart, std::abs(premiere[i] - pixels[i]));
    }
    EXPECT_LE(ecart, 1) << "frame " << image2 + 2;
  }
  std::fill(image.pixels.begin(), image.pixels.end(), 0xFFFF);
  gl->Televerse(image);
  ASSERT_TRUE(gl->BeginScene());
  gl->Clear();
  dessine();
  Lit();
  AttendProche(Pixel(80, 90), {192, 160, 255});
}

TEST_P(Gl, TexelTimesDiffusePlusSpecular) {
  Texture t;
  t.largeur = t.hauteur = 1;
  t.pixels = {uint16_t(16 << 11 | 32 << 5 | 16)};  // about 0.5 grey
  gl->Televerse(t);
  gl->SetTexture(&t);
  gl->DrawPrimitive(
      Quad(0, 0, 100, 100, CreateColorRGB(1, 0.5, 0), CreateColorRGB(0, 0, 0.25), 0, 0, 1, 1));
  // A coloured texel keeps its channels in order, without and with a specular colour.
  Texture rouge;
  rouge.largeur = rouge.hauteur = 1;
  rouge.pixels = {uint16_t(31 << 11 | 16 << 5 | 8)};
  gl->Televerse(rouge);
  gl->SetTexture(&rouge);
  gl->DrawPrimitive(Quad(200, 0, 300, 100, CreateColorRGB(1, 1, 0.5), 0, 0, 0, 1, 1));
  gl->SetTexture(nullptr);  // untextured: the diffuse colour itself
  gl->DrawPrimitive(Quad(100, 0, 200, 100, CreateColorRGB(0.2, 0.4, 0.6), Gris(0.5), 0, 0, 1, 1));
  gl->SetTexture(&rouge);
  gl->DrawPrimitive(Quad(300, 0, 400, 100, Gris(1), CreateColorRGB(0, 0.25, 0), 0, 0, 1, 1));
  Lit();
  AttendProche(Pixel(50, 50), {132, 66, 64});
  AttendProche(Pixel(150, 50), {179, 230, 255});
  AttendProche(Pixel(250, 50), {255, 65, 33});
  AttendProche(Pixel(350, 50), {255, 129, 66});
}

TEST_P(Gl, BlendFactorsOnAKnownBackground) {
  const Rgb fond{128, 64, 255}, source{128, 128, 128};
  auto attendu = [&](Melange s, Melange d) {
    auto f = [](Melange m, double src, double dst) {
      switch (m) {
        case Melange::One:
          return 1.0;
        case Melange::Zero:
          return 0.0;
        case Melange::SrcColor:
          return src;
        case Melange::InvSrcColor:
          return 1 - src;
        case Melange::DestColor:
          return dst;
      }
      return 0.0;
    };
    auto canal = [&](int sc, int dc) {
      const double a = sc / 255.0, b = dc / 255.0;
      return int(std::min(1.0, a * f(s, a, b) + b * f(d, a, b)) * 255 + 0.5);
    };
    return Rgb{canal(source.r, fond.r), canal(source.g, fond.g), canal(source.b, fond.b)};
  };
  Fond(CreateColorRGB(128 / 255.0, 64 / 255.0, 1));
  const std::vector<std::pair<Melange, Melange>> modes = {
      {Melange::One, Melange::Zero},          {Melange::One, Melange::One},
      {Melange::Zero, Melange::SrcColor},     {Melange::One, Melange::InvSrcColor},
      {Melange::DestColor, Melange::Zero},    {Melange::Zero, Melange::One},
      {Melange::SrcColor, Melange::DestColor}};
  gl->SetRenderState(EtatRendu::AlphaBlendEnable, 1);
  for (size_t i = 0; i < modes.size(); ++i) {
    gl->SetRenderState(EtatRendu::SrcBlend, uint32_t(modes[i].first));
    gl->SetRenderState(EtatRendu::DestBlend, uint32_t(modes[i].second));
    const float x = float(i) * 100;
    gl->DrawPrimitive(Quad(x, 0, x + 100, 100,
                           CreateColorRGB(128 / 255.0, 128 / 255.0, 128 / 255.0), 0, 0, 0, 1, 1));
  }
  Lit();
  for (size_t i = 0; i < modes.size(); ++i) {
    SCOPED_TRACE(i);
    AttendProche(Pixel(int(i) * 100 + 50, 50), attendu(modes[i].first, modes[i].second));
  }
}

TEST_P(Gl, ViewportClipsScreenQuadsAndProjectsLitVertices) {
  gl->SetViewport(0, 128, 1024, 512);
  gl->DrawPrimitive(Quad(-500, -500, 1500, 1500, Gris(1), 0, 0, 0, 1, 1));
  Lit();
  AttendProche(Pixel(10, 100), {0, 0, 0});
  AttendProche(Pixel(10, 130), {255, 255, 255});
  AttendProche(Pixel(10, 700), {0, 0, 0});

  ASSERT_TRUE(gl->BeginScene());
  gl->Clear();
  Matrice identite, projection;
  for (int i = 0; i < 4; ++i) identite.m[i][i] = 1;
  projection.m[0][0] = projection.m[1][1] = 1;
  projection.m[2][2] = 1000.0f / 999;
  projection.m[2][3] = 1;
  projection.m[3][2] = -1000.0f / 999;
  gl->SetTransform(Transformation::Vue, identite);
  gl->SetTransform(Transformation::Projection, projection);
  gl->SetViewport(512, 128, 512, 512);
  // A square at depth 10 reaching half way to the edges of the view.
  QuadL q{SommetL{-5, 5, 10, Gris(1), 0, 0, 0}, SommetL{5, 5, 10, Gris(1), 0, 1, 0},
          SommetL{-5, -5, 10, Gris(1), 0, 0, 1}, SommetL{5, -5, 10, Gris(1), 0, 1, 1}};
  gl->DrawPrimitive(q);
  Lit();
  AttendProche(Pixel(768, 384), {255, 255, 255});
  AttendProche(Pixel(700, 384), {255, 255, 255});
  AttendProche(Pixel(600, 384), {0, 0, 0});
  AttendProche(Pixel(300, 384), {0, 0, 0});
}

TEST_P(Gl, PointerLightMultipliesThenAddsOverAQuadLargerThanTheScreen) {
  Fond(Gris(128 / 255.0));
  Texture masque, halo;
  masque.largeur = halo.largeur = 2;
  masque.hauteur = halo.hauteur = 1;
  masque.pixels = {uint16_t(16 << 11 | 32 << 5 | 16), 0};  // about half, then black
  halo.pixels = {0xFFFF, 0xFFFF};
  gl->Televerse(masque);
  gl->Televerse(halo);
  gl->SetRenderState(EtatRendu::AlphaBlendEnable, 1);
  // Both quads reach a screen beyond every edge; the left texel covers the left half.
  const float x1 = -1024, x2 = 2048, y1 = -768, y2 = 1536;
  gl->SetTexture(&masque);
  gl->SetRenderState(EtatRendu::SrcBlend, uint32_t(Melange::Zero));
  gl->SetRenderState(EtatRendu::DestBlend, uint32_t(Melange::SrcColor));
  gl->DrawPrimitive(Quad(x1, y1, x2, y2, Gris(1), 0, 0.25f, 0, 0.25f, 1));
  gl->SetTexture(&halo);
  gl->SetRenderState(EtatRendu::SrcBlend, uint32_t(Melange::One));
  gl->SetRenderState(EtatRendu::DestBlend, uint32_t(Melange::One));
  gl->DrawPrimitive(Quad(x1, y1, x2, y2, Gris(0.25), 0, 0.25f, 0, 0.25f, 1));
  // A gradient stretched over three screens: its texture coordinates survive the clipping.
  Texture rampe;
  rampe.largeur = 2;
  rampe.hauteur = 1;
  rampe.pixels = {0, 0xFFFF};
  gl->Televerse(rampe);
  gl->SetRenderState(EtatRendu::AlphaBlendEnable, 0);
  gl->SetTexture(&rampe);
  gl->DrawPrimitive(Quad(x1, 700, x2, 768, Gris(1), 0, 0, 0, 1, 1));
  Lit();
  AttendProche(Pixel(512, 300), {130, 130, 130});  // 128 x 0.52 + 64
  for (int x : {0, 400, 1000}) {
    const int attendu = int(std::lround(255 * ((x + 1024 + 0.5) / 3072.0 * 2 - 0.5)));
    SCOPED_TRACE(x);
    AttendProche(Pixel(x, 730), {attendu, attendu, attendu});
  }
}

// An added quad is cut to the texels that are not black: what it adds must equal the same
// texture drawn whole over black, halo of the filtering included (within the few levels that
// software OpenGL's blending and copying paths filter a magnified texture apart).
TEST_P(Gl, AnAddedQuadCutToItsLitTexelsAddsTheSameAsWhole) {
  Texture tache;
  tache.largeur = tache.hauteur = 16;
  tache.pixels.assign(256, 0);
  tache.pixels[5 * 16 + 6] = 0xFFFF;
  tache.pixels[6 * 16 + 9] = uint16_t(31 << 11);
  gl->Televerse(tache);
  gl->SetTexture(&tache);
  const QuadTL q = Quad(-200, -100, 1400, 900, Gris(1), 0, 0, 0, 1, 1);
  gl->SetRenderState(EtatRendu::AlphaBlendEnable, 1);
  gl->SetRenderState(EtatRendu::SrcBlend, uint32_t(Melange::One));
  gl->SetRenderState(EtatRendu::DestBlend, uint32_t(Melange::One));
  gl->DrawPrimitive(q);
  Lit();
  const std::vector<unsigned char> ajoute = pixels;
  ASSERT_TRUE(gl->BeginScene());
  gl->Clear();
  gl->SetTexture(&tache);
  gl->SetRenderState(EtatRendu::AlphaBlendEnable, 0);
  gl->DrawPrimitive(q);
  Lit();
  ASSERT_EQ(ajoute.size(), pixels.size());
  int ecart = 0;
  for (size_t i = 0; i < pixels.size(); ++i)
    ecart = std::max(ecart, std::abs(ajoute[i] - pixels[i]));
  EXPECT_LE(ecart, 4);
  // A texel is 100 x 62.5 px: the white one's middle, and its filtered edge 70 px out.
  AttendProche(Pixel(450, 244), {255, 255, 255}, 6);
  EXPECT_GT(Pixel(380, 244).r, 50);
}

// Textures repeat: a quad whose samples reach across an edge blends in the texel of the other
// side, while one shown a texel to a pixel shows its edge texels alone.
TEST_P(Gl, TexturesRepeatWhereTheirSamplesReachAcrossAnEdge) {
  Texture t = NoirBlanc(false);
  gl->Televerse(t);
  gl->SetTexture(&t);
  gl->DrawPrimitive(Quad(0, 0, 512, 100, Gris(1), 0, 0, 0, 1, 1));  // magnified
  gl->DrawPrimitive(Quad(0, 200, 2, 201, Gris(1), 0, 0, 0, 1, 1));  // a texel to a pixel
  Lit();
  EXPECT_GT(Pixel(0, 50).r, 100);  // the white of the right edge wraps round to the left
  EXPECT_LT(Pixel(128, 50).r, 5);
  AttendProche(Pixel(0, 200), {0, 0, 0}, 0);
  AttendProche(Pixel(1, 200), {255, 255, 255}, 0);
}

TEST_P(Gl, AHiddenDisplayStaysLostUntilRestored) {
  GlAffichage cadence(fenetre, true);  // a paced display watches its window
  ASSERT_TRUE(cadence.CreeEcran(1024, 768, 32, false));
  ASSERT_TRUE(cadence.BeginScene());
  SDL_HideWindow(fenetre);
  EXPECT_FALSE(cadence.BeginScene());
  EXPECT_FALSE(cadence.Restore());
  SDL_ShowWindow(fenetre);
  EXPECT_FALSE(cadence.BeginScene());  // the frame loop restores first, and restarts the music
  EXPECT_TRUE(cadence.Restore());
  EXPECT_TRUE(cadence.BeginScene());
}

INSTANTIATE_TEST_SUITE_P(Rendus, Gl, ::testing::Values(Rendu::Natif, Rendu::Dessin),
                         [](const auto& i) {
                           return i.param == Rendu::Dessin ? "Design" : "Native";
                         });

}  // namespace
}  // namespace vash
