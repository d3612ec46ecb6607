// The real binary on an X display (run under xvfb-run -s "-screen 0 1280x1024x24"): full screen
// at the desktop's size, or a 1024 x 768 window with --windowed.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>

#include "e2e/binaire.h"

namespace vash::e2e {
namespace {

struct Taille {
  int l = 0, h = 0;
};

Taille Bureau() {
  Taille t;
  if (SDL_VideoInit("x11") != 0) return t;
  SDL_DisplayMode m{};
  if (SDL_GetDesktopDisplayMode(0, &m) == 0) t = {m.w, m.h};
  SDL_VideoQuit();
  return t;
}

struct Lancement {
  Taille ecran;  // the game's screen, as the state reports it
  Taille image;  // the screenshot: the whole window
  bool dessin;   // drawn at the design's size and scaled
};

// Runs the binary on the X display for a second of play and returns the screen size it reports,
// the size of its screenshot and the drawing size in force.
Lancement Lance(bool fenetre) {
  std::vector<std::string> extra;
  if (const char* d = std::getenv("VASH_DONNEES")) extra = {"--data", d};
  Binaire jeu(extra, {"SDL_VIDEODRIVER=x11"}, fenetre);
  jeu.Pas(60);
  const auto etat = jeu.Etat();
  const Taille ecran{etat["ecran"]["largeur"].get<int>(), etat["ecran"]["hauteur"].get<int>()};
  const bool dessin = etat["reglages"]["rendu"] == "design";
  const std::string png = jeu.sauvegardes.Fichier("ecran.png");
  EXPECT_EQ(jeu.Commande("shot " + png)["ok"], true);
  if (const char* d = std::getenv("VASH_ECRAN_PNG")) {
    jeu.Commande("shot " + std::string(d) + "/plein-" + std::to_string(ecran.l) + "x" +
                 std::to_string(ecran.h) + (fenetre ? "-fenetre" : "") + ".png");
  }
  Taille image;
  int n = 0;
  unsigned char* p = stbi_load(png.c_str(), &image.l, &image.h, &n, 3);
  if (p) {
    // The HUD's panels are drawn: the frame is not left black.
    size_t clairs = 0;
    for (size_t i = 0; i < size_t(image.l) * size_t(image.h) * 3; ++i) clairs += p[i] > 40;
    EXPECT_GT(clairs, 1000u);
    stbi_image_free(p);
  }
  jeu.Commande("quit");
  return {ecran, image, dessin};
}

TEST(PleinEcran, TheGameTakesTheDesktopOrA1024x768Window) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X display (xvfb-run)";
  const Taille bureau = Bureau();
  ASSERT_GE(bureau.l, 1024);
  // The game's screen is the desktop's, or the design's when it is drawn at that size and
  // scaled to the desktop (software OpenGL, the tests' Xvfb); the picture fills the desktop.
  const auto [ecran, image, dessin] = Lance(false);
  EXPECT_EQ(ecran.l, dessin ? 1024 : bureau.l);
  EXPECT_EQ(ecran.h, dessin ? 768 : bureau.h);
  EXPECT_EQ(image.l, bureau.l);
  EXPECT_EQ(image.h, bureau.h);
  const auto [fenetre, imageFenetre, dessinFenetre] = Lance(true);
  EXPECT_FALSE(dessinFenetre) << "the design's own size is drawn as it is";
  EXPECT_EQ(fenetre.l, 1024);
  EXPECT_EQ(fenetre.h, 768);
  EXPECT_EQ(imageFenetre.l, 1024);
  EXPECT_EQ(imageFenetre.h, 768);
}

}  // namespace
}  // namespace vash::e2e
