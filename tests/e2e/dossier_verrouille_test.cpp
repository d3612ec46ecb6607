// A first start where saves cannot be written: a read-only save folder, a full disk, a program
// folder that is not the player's. The game falls back on the per-user folder where it can,
// else says once why it cannot keep saves; either way it plays on.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "e2e/processus.h"

namespace vash::e2e {
namespace {

namespace fs = std::filesystem;

// Root writes through any permission: its tests run the game as "nobody".
constexpr uid_t PERSONNE = 65534;

// A frame run, the slot titles read, the end: three answers of the control mode.
const std::string COMMANDES = "step 60\nstate\nquit\n";

Lancement Base(const DossierTemp& donnees) {
  Lancement l;
  l.args = {"--control", "--skip-launcher", "--windowed", "--seed", "1",
            "--data",    donnees.chemin,    "--lang",     "en"};
  l.ajoute = {"SDL_VIDEODRIVER=offscreen"};
  l.entree = COMMANDES;
  return l;
}

// The game answered every command and ended by itself.
void AJoue(const Issue& issue, const char* cas) {
  EXPECT_TRUE(issue.termine) << cas;
  EXPECT_EQ(issue.code, 0) << cas << "\n" << issue.erreurs;
  EXPECT_EQ(Compte(issue.sortie, "\"ok\":true"), 2) << cas;
  EXPECT_EQ(Compte(issue.sortie, "\"frame\":60"), 2) << cas;
}

std::string Raison(const std::string& dossier, const std::string& pourquoi) {
  return "saves cannot be written in " + dossier + " (" + pourquoi + ")";
}

TEST(DossierVerrouille, AReadOnlySaveFolderIsNamedOnceAndTheGamePlaysOn) {
  DossierTemp donnees, sauvegardes;
  chmod(donnees.chemin.c_str(), 0755);
  chmod(sauvegardes.chemin.c_str(), 0555);
  Lancement l = Base(donnees);
  l.args.insert(l.args.end(), {"--save-dir", sauvegardes.chemin});
  if (geteuid() == 0) l.utilisateur = PERSONNE;
  const Issue issue = Execute(l);
  AJoue(issue, "read-only");
  EXPECT_EQ(Compte(issue.erreurs, Raison(sauvegardes.chemin, "Permission denied")), 1)
      << issue.erreurs;
  EXPECT_EQ(Compte(issue.erreurs, "saves cannot be written"), 1) << issue.erreurs;
  EXPECT_TRUE(fs::is_empty(sauvegardes.chemin));
}

TEST(DossierVerrouille, AFullDiskKeepsNoHalfSlotAndTheNextStartFillsThem) {
  DossierTemp donnees, sauvegardes;
  Lancement l = Base(donnees);
  l.args.insert(l.args.end(), {"--save-dir", sauvegardes.chemin});
  l.tailleMax = 64 * 1024;  // a slot is 3.4 MB
  const Issue plein = Execute(l);
  AJoue(plein, "full");
  EXPECT_EQ(Compte(plein.erreurs, Raison(sauvegardes.chemin, "File too large")), 1)
      << plein.erreurs;
  // No slot cut short, no temporary file left, no marker: the first start is not over.
  EXPECT_TRUE(fs::is_empty(sauvegardes.chemin));

  l.tailleMax = 0;
  const Issue libre = Execute(l);
  AJoue(libre, "room again");
  EXPECT_EQ(Compte(libre.erreurs, "saves cannot be written"), 0) << libre.erreurs;
  for (const char* f : {"save1.dat", "save2.dat", "save3.dat", "save4.dat"})
    EXPECT_EQ(fs::file_size(sauvegardes.Fichier(f)), 3393228u) << f;
  EXPECT_EQ(sauvegardes.Lit("FirstRun.dat"), "\1");
}

// The program's folder (the build's) is root's: only a test run by root can play someone else.
TEST(DossierVerrouille, AProgramFolderNotThePlayersFallsBackOnThePerUserFolder) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to run the game as another user";
  DossierTemp donnees, utilisateur, verrouille;
  chmod(donnees.chemin.c_str(), 0755);
  chmod(utilisateur.chemin.c_str(), 0777);
  chmod(verrouille.chemin.c_str(), 0555);
  const std::vector<std::string> retire = {"XDG_DATA_HOME", "HOME"};

  Lancement l = Base(donnees);
  l.ajoute = {"SDL_VIDEODRIVER=offscreen", "XDG_DATA_HOME=" + utilisateur.chemin,
              "HOME=" + utilisateur.chemin};
  l.retire = retire;
  l.utilisateur = PERSONNE;
  const Issue repli = Execute(l);
  AJoue(repli, "per-user folder");
  EXPECT_EQ(Compte(repli.erreurs, "saves cannot be written"), 0) << repli.erreurs;
  EXPECT_EQ(utilisateur.Lit("vashmire/FirstRun.dat"), "\1");
  EXPECT_TRUE(utilisateur.Existe("vashmire/save4.dat"));

  // Neither folder can be written: the game says so once, naming the folder it tried.
  l.ajoute = {"SDL_VIDEODRIVER=offscreen", "XDG_DATA_HOME=" + verrouille.chemin,
              "HOME=" + verrouille.chemin};
  const Issue aucun = Execute(l);
  AJoue(aucun, "no folder");
  EXPECT_EQ(Compte(aucun.erreurs, "saves cannot be written in " + std::string(DossierJeu())), 1)
      << aucun.erreurs;
  EXPECT_EQ(Compte(aucun.erreurs, "saves cannot be written"), 1) << aucun.erreurs;
}

}  // namespace
}  // namespace vash::e2e
