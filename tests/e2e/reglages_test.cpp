// The settings screen through the real binary: Esc opens it, the pointer changes the settings,
// the file keeps them and the next start takes them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "e2e/binaire.h"

namespace vash::e2e {
namespace {

std::vector<std::string> Donnees() {
  if (const char* d = std::getenv("VASH_DONNEES")) return {"--data", d};
  return {};
}

TEST(Reglages, ChosenWithThePointerAndKeptForTheNextStart) {
  DossierTemp config;
  const std::string xdg = "XDG_CONFIG_HOME=" + config.chemin;
  {
    Binaire jeu(Donnees(), {xdg});
    jeu.Pas(200);
    EXPECT_EQ(jeu.Etat()["reglages"]["ouvert"], false);
    jeu.Commande("key escape");
    jeu.Pas(2);
    auto e = jeu.Etat();
    ASSERT_EQ(e["reglages"]["ouvert"], true);
    const auto frame = e["frame"].get<long>();
    jeu.Clic(596 + 2 * 21 + 8, 282);  // the music's third step
    jeu.Clic(700, 366);               // the picture's shape
    jeu.Clic(825, 408);               // the language, on
    jeu.Clic(825, 408);
    e = jeu.Etat();
    EXPECT_GT(e["frame"].get<long>(), frame);
    EXPECT_EQ(e["reglages"]["volume_music"], 30);
    EXPECT_EQ(e["volumes"]["musique"], 30);
    EXPECT_EQ(e["reglages"]["aspect"], "fit");
    EXPECT_EQ(e["reglages"]["language"], "en");
    EXPECT_EQ(e["langue"], "en");
    EXPECT_EQ(e["reglages"]["rendu"], "native");  // a 1024 x 768 window
    jeu.Commande("key escape");
    EXPECT_EQ(jeu.Etat()["reglages"]["ouvert"], false);
    jeu.Commande("quit");
  }
  std::ifstream f(config.chemin + "/vashmire/vashmire.ini");
  std::stringstream texte;
  texte << f.rdbuf();
  EXPECT_NE(texte.str().find("volume_music = 30"), std::string::npos) << texte.str();
  EXPECT_NE(texte.str().find("language = en"), std::string::npos) << texte.str();

  Binaire encore(Donnees(), {xdg});
  encore.Pas(2);
  const auto e = encore.Etat();
  EXPECT_EQ(e["reglages"]["volume_music"], 30);
  EXPECT_EQ(e["volumes"]["musique"], 30);
  EXPECT_EQ(e["reglages"]["aspect"], "fit");
  EXPECT_EQ(e["reglages"]["language"], "en");
  encore.Commande("quit");
}

}  // namespace
}  // namespace vash::e2e
