// What the command line tells a new player: a save folder named on it is made when missing, or
// refused in one sentence when it cannot be; a data folder that is not there is named.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/chemins.h"
#include "e2e/processus.h"

namespace vash::e2e {
namespace {

namespace fs = std::filesystem;

// Runs the game to its end through Execute, with `plus` placed after the common arguments, and
// returns its exit status and both output streams.
Issue Lance(const std::vector<std::string>& plus) {
  Lancement l;
  l.args = {"--control", "--skip-launcher", "--windowed", "--seed", "1", "--lang", "en"};
  l.args.insert(l.args.end(), plus.begin(), plus.end());
  l.ajoute = {"SDL_VIDEODRIVER=offscreen"};
  // The commands are fixed before the start, as standard input is a file; without the quit, a game
  // that starts could run on until Execute's limit kills it.
  l.entree = "step 5\nquit\n";
  return Execute(l);
}

TEST(PremierContact, AMissingSaveFolderIsMadeWithItsParents) {
  DossierTemp racine;
  // None of the three levels exists yet, so the folder check below passes only if the whole chain
  // was made.
  const fs::path dossier = fs::path(racine.chemin) / "new" / "nested" / "saves";
  const Issue issue = Lance({"--save-dir", dossier.string()});
  EXPECT_EQ(issue.code, 0) << issue.erreurs;
  EXPECT_TRUE(fs::is_directory(dossier));
  EXPECT_TRUE(fs::exists(dossier / "save1.dat")) << "the first start's slots go there";
}

TEST(PremierContact, ASaveFolderThatCannotBeMadeIsRefusedInOneSentence) {
  DossierTemp racine;
  // A regular file stands where a parent folder is needed, so creating "file/saves" fails whatever
  // the user's rights, even for root.
  racine.Ecrit("file", "not a folder");
  const std::string dossier = (fs::path(racine.chemin) / "file" / "saves").string();
  const Issue issue = Lance({"--save-dir", dossier});
  EXPECT_TRUE(issue.termine);
  EXPECT_EQ(issue.code, 1);
  // The text stops at the opening bracket, which leaves the reason after it unchecked.
  EXPECT_EQ(Compte(issue.erreurs, "vashmire: the save folder " + dossier + " cannot be created ("),
            1)
      << issue.erreurs;
  // Counting the bare prefix too catches a second message with other words.
  EXPECT_EQ(Compte(issue.erreurs, "vashmire:"), 1) << issue.erreurs;
  EXPECT_EQ(issue.sortie, "") << "no game was started";
}

TEST(PremierContact, AMissingDataFolderIsNamedAsTheGameLookedThere) {
  DossierTemp racine, sauvegardes;
  const std::string donnees = (fs::path(racine.chemin) / "nowhere").string();
  const Issue issue = Lance({"--data", donnees, "--save-dir", sauvegardes.chemin});
  EXPECT_EQ(Compte(issue.erreurs,
                   "The game's data (pictures, sounds, music) was not found. "
                   "Looked in:\n  " +
                       donnees),
            1)
      << issue.erreurs;
  EXPECT_EQ(Compte(issue.erreurs, "Directory does not exist"), 0) << issue.erreurs;
}

}  // namespace
}  // namespace vash::e2e
