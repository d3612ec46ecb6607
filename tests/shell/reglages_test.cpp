// The settings file and the choice of folders.
#include "base/reglages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "commun/dossier_temp.h"
#include "shell/chemins.h"

namespace vash {
namespace {

namespace fs = std::filesystem;

// Checks how the settings file is read and written, and how the data, save, settings and
// screenshot folders are chosen. Each settings test starts with its own temporary folder; Ecrit
// makes the conf folder and the file on demand, so a test that does not call it starts without
// either. LitReglages is given a stream for its complaints, so the tests can compare both the
// values it settles on and what it reports. The folder tests pass in predicates built from lists
// of accepted folders and look only at the choice returned.
struct ReglagesTest : ::testing::Test {
  DossierTemp temp;
  fs::path dossier = temp.chemin;
  // Built from dossier, itself built from temp: members are initialised in declaration order, so
  // these three must keep theirs.
  std::string fichier = (dossier / "conf" / "vashmire.ini").string();
  void Ecrit(const std::string& texte) {
    fs::create_directories(dossier / "conf");
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // next read. Opening also truncates, which lets a loop replace one value with the next.
    std::ofstream(fichier) << texte;
  }
};

TEST_F(ReglagesTest, AMissingFileGivesTheDefaultsOfTheGame) {
  std::ostringstream erreurs;
  const Reglages r = LitReglages(fichier, erreurs);
  EXPECT_EQ(r, Reglages{});
  // Spelled out as well, since the comparison with Reglages{} would still pass if a default
  // changed.
  EXPECT_TRUE(r.pleinEcran);
  EXPECT_EQ(r.aspect, Aspect::Etire);
  EXPECT_EQ(r.volumeInterface, 90);
  EXPECT_EQ(r.volumeMonde, 100);
  EXPECT_EQ(r.volumeVoix, 100);
  EXPECT_EQ(r.volumeMusique, 70);
  EXPECT_FALSE(r.muetSansFocus);
  EXPECT_EQ(erreurs.str(), "");
}

TEST_F(ReglagesTest, GoodValuesAreReadAndBadOnesReportedAndReplaced) {
  Ecrit(
      "fullscreen = false\naspect = fit\nvolume_music = 40\nmute_when_unfocused = yes\n"
      "volume_world = 250\nvolume_voices = loud\naspect2 = x\n");
  std::ostringstream erreurs;
  const Reglages r = LitReglages(fichier, erreurs);
  EXPECT_FALSE(r.pleinEcran);
  EXPECT_EQ(r.aspect, Aspect::Ajuste);
  EXPECT_EQ(r.volumeMusique, 40);
  EXPECT_TRUE(r.muetSansFocus);
  EXPECT_EQ(r.volumeMonde, 100);
  EXPECT_EQ(r.volumeVoix, 100);
  const std::string e = erreurs.str();
  // Three kinds of bad line, each reported under its own key: a number out of range (250), a word
  // where a number belongs, and an unknown key.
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
  // The value must match whole: "english" and "en_GB" begin with "en" and are still refused.
  for (const char* mauvaise : {"de", "english", "en_GB"}) {
    Ecrit(std::string("language = ") + mauvaise + "\n");
    std::ostringstream erreurs;
    EXPECT_EQ(LitReglages(fichier, erreurs).langue, std::nullopt) << mauvaise;
    EXPECT_NE(erreurs.str().find("language"), std::string::npos) << mauvaise;
  }
}

TEST_F(ReglagesTest, WrittenSettingsReadBackTheSame) {
  Reglages r;
  // Values other than the defaults, so that a field left out of the file would read back as its
  // default and fail the comparison.
  r.pleinEcran = false;
  r.aspect = Aspect::Ajuste;
  r.volumeVoix = 0;
  r.langue = Langue::Anglais;
  ASSERT_TRUE(EcritReglages(fichier, r));
  std::ostringstream erreurs;
  EXPECT_EQ(LitReglages(fichier, erreurs), r);
  EXPECT_EQ(erreurs.str(), "");
  // No temporary file may stay beside the settings after a successful write.
  EXPECT_FALSE(fs::exists(fichier + ".tmp"));
}

TEST(Chemins, DataThenSavesAreChosenInTheirOrder) {
  SourcesChemins s{"",
                   "",
                   "/prog",
                   {"/usr/share/vashmire"},
                   "/home/j/.local/share/vashmire",
                   "/home/j/.config/vashmire"};
  auto donnees = [](std::set<std::string> ok) {
    // The list is captured by copy because the returned predicate outlives the parameter.
    return [ok](const std::string& d) { return ok.count(d) > 0; };
  };
  // The first predicate judges data folders, the second save folders. Both accept /prog here, so
  // it wins over /usr/share/vashmire and holds the saves too.
  ChoixChemins c = ChoisitChemins(s, donnees({"/prog", "/usr/share/vashmire"}), donnees({"/prog"}));
  EXPECT_EQ(c.donnees, "/prog");
  EXPECT_EQ(c.sauvegardes, "/prog");
  // As paths: Windows joins them with its own separator.
  EXPECT_EQ(fs::path(c.reglages), fs::path("/home/j/.config/vashmire/vashmire.ini"));
  EXPECT_EQ(fs::path(c.captures), fs::path("/home/j/.local/share/vashmire/screenshots"));

  c = ChoisitChemins(s, donnees({"/usr/share/vashmire"}), donnees({}));
  EXPECT_EQ(c.donnees, "/usr/share/vashmire");
  EXPECT_EQ(c.sauvegardes, "/home/j/.local/share/vashmire");
  EXPECT_TRUE(c.donneesTrouvees);

  c = ChoisitChemins(s, donnees({}), donnees({}));
  EXPECT_FALSE(c.donneesTrouvees);
  EXPECT_EQ(c.donneesEssayees, (std::vector<std::string>{"/prog", "/usr/share/vashmire"}));

  s.optionDonnees = "/d";
  s.optionSauvegardes = "/s";
  // A folder given as an option wins even when the predicate refuses it: /d is kept and marked as
  // not found, with no falling back to /prog.
  c = ChoisitChemins(s, donnees({"/prog"}), donnees({"/prog"}));
  EXPECT_EQ(c.donnees, "/d");
  EXPECT_FALSE(c.donneesTrouvees);
  EXPECT_EQ(c.sauvegardes, "/s");
}

TEST(Chemins, ConfigurationFolderFollowsXdg) {
  EXPECT_EQ(fs::path(DossierConfiguration("/x/conf", "/home/j")), fs::path("/x/conf/vashmire"));
  EXPECT_EQ(fs::path(DossierConfiguration("", "/home/j")), fs::path("/home/j/.config/vashmire"));
  // A null variable counts as an empty one: both fall back to .config under the home folder.
  EXPECT_EQ(fs::path(DossierConfiguration(nullptr, "/home/j")),
            fs::path("/home/j/.config/vashmire"));
}

}  // namespace
}  // namespace vash
