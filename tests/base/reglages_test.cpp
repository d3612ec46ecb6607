// The settings file and the choice of folders.
#include "base/reglages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "commun/dossier_temp.h"

namespace vash {
namespace {

namespace fs = std::filesystem;

// Members initialise in declaration order: the temporary folder must exist before `dossier` and
// `fichier` take their paths from it. GoogleTest builds a new fixture for each test, so no
// settings carry over.
struct ReglagesTest : ::testing::Test {
  DossierTemp temp;
  fs::path dossier = temp.chemin;
  std::string fichier = (dossier / "conf" / "vashmire.ini").string();
  // Creates `conf` first, since an ofstream makes no folders. Opening truncates, so a second call
  // in one test replaces the earlier text.
  void Ecrit(const std::string& texte) {
    fs::create_directories(dossier / "conf");
    std::ofstream(fichier) << texte;
  }
};

TEST_F(ReglagesTest, AMissingFileGivesTheDefaultsOfTheGame) {
  std::ostringstream erreurs;
  const Reglages r = LitReglages(fichier, erreurs);
  EXPECT_EQ(r, Reglages{});
  EXPECT_TRUE(r.pleinEcran);
  EXPECT_EQ(r.aspect, Aspect::Etire);
  EXPECT_EQ(r.volumeInterface, 90);
  EXPECT_EQ(r.volumeMonde, 100);
  EXPECT_EQ(r.volumeVoix, 100);
  EXPECT_EQ(r.volumeMusique, 70);
  EXPECT_FALSE(r.muetSansFocus);
  EXPECT_EQ(r.rendu, Rendu::Auto);
  EXPECT_EQ(erreurs.str(), "");
}

TEST_F(ReglagesTest, GoodValuesAreReadAndBadOnesReportedAndReplaced) {
  // The last three bad lines are a number out of range, a word for a number and an unknown key.
  // `render` comes after them, to show that reading goes on past a bad line.
  Ecrit(
      "fullscreen = false\naspect = fit\nvolume_music = 40\nmute_when_unfocused = yes\n"
      "volume_world = 250\nvolume_voices = loud\naspect2 = x\nrender = design\n");
  std::ostringstream erreurs;
  const Reglages r = LitReglages(fichier, erreurs);
  EXPECT_FALSE(r.pleinEcran);
  EXPECT_EQ(r.aspect, Aspect::Ajuste);
  EXPECT_EQ(r.volumeMusique, 40);
  EXPECT_TRUE(r.muetSansFocus);
  EXPECT_EQ(r.rendu, Rendu::Dessin);
  EXPECT_EQ(r.volumeMonde, 100);
  EXPECT_EQ(r.volumeVoix, 100);
  // Only the key names are looked for, so the messages can be reworded freely.
  const std::string e = erreurs.str();
  EXPECT_NE(e.find("volume_world"), std::string::npos);
  EXPECT_NE(e.find("volume_voices"), std::string::npos);
  EXPECT_NE(e.find("aspect2"), std::string::npos);
}

TEST_F(ReglagesTest, TheLanguageIsAutoFrOrEn) {
  const std::pair<const char*, std::optional<Langue>> cas[] = {
      {"auto", std::nullopt}, {"fr", Langue::Francais}, {"en", Langue::Anglais}};
  for (const auto& [valeur, attendue] : cas) {
    Ecrit(std::string("language = ") + valeur + "\n");
    std::ostringstream erreurs;
    EXPECT_EQ(LitReglages(fichier, erreurs).langue, attendue) << valeur;
    EXPECT_EQ(erreurs.str(), "") << valeur;
  }
  // A refused value also gives nullopt, just as `auto` does; only the error text tells them apart.
  for (const char* mauvaise : {"de", "english", "en_GB"}) {
    Ecrit(std::string("language = ") + mauvaise + "\n");
    std::ostringstream erreurs;
    EXPECT_EQ(LitReglages(fichier, erreurs).langue, std::nullopt) << mauvaise;
    EXPECT_NE(erreurs.str().find("language"), std::string::npos) << mauvaise;
  }
}

TEST_F(ReglagesTest, WrittenSettingsReadBackTheSame) {
  Reglages r;
  // Values differ from the defaults (full screen true, voices 100), so a setting lost in writing
  // would break the equality below.
  r.pleinEcran = false;
  r.aspect = Aspect::Ajuste;
  r.volumeVoix = 0;
  r.langue = Langue::Anglais;
  r.rendu = Rendu::Natif;
  // `Ecrit` has not run here, so `conf` does not exist yet and the writer has to create it.
  ASSERT_TRUE(EcritReglages(fichier, r));
  std::ostringstream erreurs;
  EXPECT_EQ(LitReglages(fichier, erreurs), r);
  EXPECT_EQ(erreurs.str(), "");
  EXPECT_FALSE(fs::exists(fichier + ".tmp"));
}

}  // namespace
}  // namespace vash
