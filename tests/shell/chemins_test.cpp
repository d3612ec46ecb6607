// The choice of folders: data, saves, configuration.
#include "shell/chemins.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace vash {
namespace {

namespace fs = std::filesystem;

TEST(Chemins, DataThenSavesAreChosenInTheirOrder) {
  SourcesChemins s{"",
                   "",
                   "/prog",
                   {"/usr/share/vashmire"},
                   "/home/j/.local/share/vashmire",
                   "/home/j/.config/vashmire"};
  // Makes a folder test that accepts only the listed names. The set is captured by copy, so the
  // returned function outlives the argument.
  auto donnees = [](std::set<std::string> ok) {
    return [ok](const std::string& d) { return ok.count(d) > 0; };
  };
  // Both data folders are accepted and the program's own wins, being first. The last argument
  // judges the folder for saves separately.
  ChoixChemins c = ChoisitChemins(s, donnees({"/prog", "/usr/share/vashmire"}), donnees({"/prog"}));
  EXPECT_EQ(c.donnees, "/prog");
  EXPECT_EQ(c.sauvegardes, "/prog");
  // As paths: Windows joins them with its own separator.
  EXPECT_EQ(fs::path(c.reglages), fs::path("/home/j/.config/vashmire/vashmire.ini"));
  EXPECT_EQ(fs::path(c.captures), fs::path("/home/j/.local/share/vashmire/screenshots"));

  // The program folder is refused for saves here, so they go to the user's data folder.
  c = ChoisitChemins(s, donnees({"/usr/share/vashmire"}), donnees({}));
  EXPECT_EQ(c.donnees, "/usr/share/vashmire");
  EXPECT_EQ(c.sauvegardes, "/home/j/.local/share/vashmire");
  EXPECT_TRUE(c.donneesTrouvees);

  // When no folder has the data, the ones tried are reported in the order they were tried.
  c = ChoisitChemins(s, donnees({}), donnees({}));
  EXPECT_FALSE(c.donneesTrouvees);
  EXPECT_EQ(c.donneesEssayees, (std::vector<std::string>{"/prog", "/usr/share/vashmire"}));

  // A folder given as an option is taken without falling back: /d is kept though its test fails
  // and /prog would pass, and donneesTrouvees tells that the data is not there.
  s.optionDonnees = "/d";
  s.optionSauvegardes = "/s";
  c = ChoisitChemins(s, donnees({"/prog"}), donnees({"/prog"}));
  EXPECT_EQ(c.donnees, "/d");
  EXPECT_FALSE(c.donneesTrouvees);
  EXPECT_EQ(c.sauvegardes, "/s");
}

// An unset variable (null) and an empty one both lead to .config under the home folder.
TEST(Chemins, ConfigurationFolderFollowsXdg) {
  EXPECT_EQ(fs::path(DossierConfiguration("/x/conf", "/home/j")), fs::path("/x/conf/vashmire"));
  EXPECT_EQ(fs::path(DossierConfiguration("", "/home/j")), fs::path("/home/j/.config/vashmire"));
  EXPECT_EQ(fs::path(DossierConfiguration(nullptr, "/home/j")),
            fs::path("/home/j/.config/vashmire"));
}

}  // namespace
}  // namespace vash
