// What a port adds: Alt+Enter between full screen and a window, the fitted 4:3 picture, F12.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>

#include "e2e/binaire.h"

namespace vash::e2e {
namespace {

namespace fs = std::filesystem;

// The settings file under a configuration folder.
constexpr const char* INI = "vashmire/vashmire.ini";

// Full screen needs a real X server (scripts/test runs the tests under Xvfb at 1280 x 1024).
bool ServeurX() {
  return std::getenv("DISPLAY") != nullptr;
}

// The line of the action list that holds `id`, or -1.
int Ligne(const nlohmann::json& etat, int id) {
  const auto& actions = etat["actions"];
  for (size_t i = 0; i < actions.size() && i < 4; ++i)
    if (actions[i]["id"] == id) return int(i);
  return -1;
}

TEST(Portage, AltEnterSwitchesBetweenWindowAndFullScreenAndRemembersIt) {
  if (!ServeurX()) GTEST_SKIP() << "no X server";
  DossierTemp conf;
  Binaire jeu({}, {"SDL_VIDEODRIVER=x11", "XDG_CONFIG_HOME=" + conf.chemin});
  jeu.Pas(2);
  auto e = jeu.Etat();
  EXPECT_EQ(e["ecran"]["largeur"], 1024);
  EXPECT_EQ(e["ecran"]["pleinEcran"], false);
  EXPECT_FALSE(conf.Existe(INI));

  ASSERT_EQ(jeu.Commande("key alt+enter")["ok"], true);
  jeu.Pas(2);
  e = jeu.Etat();
  // Full screen, the game's screen is the desktop's, or the design's scaled to it (software
  // OpenGL, the tests' Xvfb): the window is the desktop either way.
  const bool dessin = e["reglages"]["rendu"] == "design";
  EXPECT_EQ(e["ecran"]["largeur"], dessin ? 1024 : 1280);
  EXPECT_EQ(e["ecran"]["hauteur"], dessin ? 768 : 1024);
  EXPECT_EQ(e["ecran"]["pleinEcran"], true);
  DossierTemp images;
  ASSERT_EQ(jeu.Commande("shot " + images.Fichier("plein.png"))["ok"], true);
  int l = 0, h = 0, n = 0;
  ASSERT_TRUE(stbi_info(images.Fichier("plein.png").c_str(), &l, &h, &n));
  EXPECT_EQ(l, 1280);
  EXPECT_EQ(h, 1024);
  EXPECT_NE(conf.Lit(INI).find("fullscreen = true"), std::string::npos);

  ASSERT_EQ(jeu.Commande("key alt+enter")["ok"], true);
  jeu.Pas(2);
  e = jeu.Etat();
  EXPECT_EQ(e["ecran"]["largeur"], 1024);
  EXPECT_EQ(e["ecran"]["hauteur"], 768);
  EXPECT_EQ(e["reglages"]["rendu"], "native");
  EXPECT_NE(conf.Lit(INI).find("fullscreen = false"), std::string::npos);
  EXPECT_EQ(jeu.Commande("key ctrl+z")["ok"], false);
}

TEST(Portage, FitKeepsTheShapeWithBarsAndThePointerFollowsThePicture) {
  if (!ServeurX()) GTEST_SKIP() << "no X server";
  DossierTemp conf;
  fs::create_directories(fs::path(conf.chemin) / "vashmire");
  conf.Ecrit(INI, "aspect = fit\n");
  Binaire jeu({"--fullscreen"}, {"SDL_VIDEODRIVER=x11", "XDG_CONFIG_HOME=" + conf.chemin}, false);
  jeu.Pas(2);
  auto e = jeu.AttendTransition();
  // Drawn at the screen's size or at the design's (software OpenGL, the tests' Xvfb), the
  // picture shows at 1280 x 960 between bars.
  const bool dessin = e["reglages"]["rendu"] == "design";
  ASSERT_EQ(e["ecran"]["largeur"], dessin ? 1024 : 1280);
  ASSERT_EQ(e["ecran"]["hauteur"], dessin ? 768 : 960);
  ASSERT_EQ(e["ecran"]["decalageY"], 32);

  // Zone 1's guide greets: "Sauvegarder la partie" is one of the lines. Its hot area, shown at
  // the scale 1.25 below a bar of 32 rows, is where the click must land.
  const int k = Ligne(e, 102);
  ASSERT_GE(k, 0);
  const ecran::Cible ligne = ecran::Ligne(k);
  jeu.Clic(int(ligne.clicX * 1.25), 32 + int(ligne.clicY * 1.25));
  EXPECT_EQ(jeu.Etat()["sousMode"], 2);

  DossierTemp images;
  const std::string png = images.chemin + "/fit.png";
  ASSERT_EQ(jeu.Commande("shot " + png)["ok"], true);
  int l = 0, h = 0, n = 0;
  unsigned char* px = stbi_load(png.c_str(), &l, &h, &n, 3);
  ASSERT_NE(px, nullptr);
  EXPECT_EQ(l, 1280);
  EXPECT_EQ(h, 1024);
  long barres = 0;
  for (int yy : {0, 15, 31, 992, 1023})
    for (int x = 0; x < l; x += 7)
      for (int c = 0; c < 3; ++c)
        barres += px[(size_t(yy) * size_t(l) + size_t(x)) * 3 + size_t(c)];
  EXPECT_EQ(barres, 0);
  stbi_image_free(px);
}

TEST(Portage, F12WritesAPictureIntoTheScreenshotsFolder) {
  DossierTemp donnees;
  Binaire jeu({}, {"XDG_DATA_HOME=" + donnees.chemin});
  jeu.Pas(3);
  ASSERT_EQ(jeu.Commande("key f12")["ok"], true);
  const fs::path dossier = fs::path(donnees.chemin) / "vashmire" / "screenshots";
  ASSERT_TRUE(fs::is_directory(dossier));
  int pngs = 0;
  for (const auto& f : fs::directory_iterator(dossier)) {
    EXPECT_EQ(f.path().extension(), ".png");
    int l = 0, h = 0, n = 0;
    EXPECT_TRUE(stbi_info(f.path().c_str(), &l, &h, &n));
    EXPECT_EQ(l, 1024);
    ++pngs;
  }
  EXPECT_EQ(pngs, 1);
}

}  // namespace
}  // namespace vash::e2e
