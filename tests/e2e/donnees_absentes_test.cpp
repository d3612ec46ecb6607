// The game without its data: an empty data folder, then each data folder missing in turn. It
// starts, greets, walks, rides the elevators, fights and draws, with empty slots where the
// pictures and sounds would be.
#include <cstdlib>
#include <filesystem>

#include "e2e/menus_pilote.h"

namespace vash::e2e {
namespace {

namespace fs = std::filesystem;

// A short game: the greeting, the equipment menu, the walk to zone 2 and its guide, then (when
// `combat`) the zones up to the first creature and one attack. Every step must keep the game
// answering, in a sound mode.
void JoueUnPeu(Binaire& jeu, const std::string& quoi, bool combat) {
  nlohmann::json e = jeu.AttendTransition();
  ASSERT_EQ(e["modeJeu"], 4) << quoi;
  ASSERT_TRUE(ClicLigne(jeu, "Terminer la conversation")) << quoi;
  e = jeu.AttendTransition();
  ASSERT_EQ(e["modeJeu"], 3) << quoi;
  ASSERT_TRUE(ClicLigne(jeu, "Equipement")) << quoi;
  ASSERT_TRUE(ClicLigne(jeu, "Masques")) << quoi;
  ASSERT_TRUE(ClicLigne(jeu, "Retour")) << quoi;
  e = Explore(jeu, 2);
  ASSERT_EQ(e["salle"]["ascenseur"], 2) << quoi;
  ASSERT_TRUE(ClicLigne(jeu, "Prendre ascensseur")) << quoi;
  e = jeu.AttendTransition();
  ASSERT_EQ(e["joueur"]["zoneCourante"], 2) << quoi;
  if (combat) {
    e = JusquACreature(jeu);
    ASSERT_EQ(e["modeJeu"], 4) << quoi;
    ASSERT_GE(e["joueur"]["zoneCourante"].get<int>(), 2) << quoi;
    AttendTour(jeu);
    ASSERT_TRUE(ClicLigne(jeu, "Attaquer moral")) << quoi;
    jeu.Pas(100, 0.05);
    e = jeu.Etat();
  }
  EXPECT_GE(e["luminosite"].get<double>(), 0.0) << quoi;
  EXPECT_EQ(jeu.Commande("shot " + jeu.sauvegardes.Fichier("vue.png"))["ok"], true) << quoi;
  EXPECT_TRUE(jeu.sauvegardes.Existe("vue.png")) << quoi;
  EXPECT_EQ(jeu.Commande("quit")["ok"], true) << quoi;
  EXPECT_EQ(jeu.Fin(), 0) << quoi;
}

TEST(DonneesAbsentes, TheGamePlaysWithAnEmptyDataFolder) {
  DossierTemp vide;
  Binaire jeu({"--data", vide.chemin});
  JoueUnPeu(jeu, "empty folder", true);
  // Nothing was written into the data folder.
  EXPECT_TRUE(fs::is_empty(vide.chemin));
}

// Each folder of the generated data (and the music file) missing, the others in place.
TEST(DonneesAbsentes, TheGamePlaysWithEachDataFolderMissing) {
  // VASH_TEST_DATA points at another build's data when this one generated none.
  const char* autre = std::getenv("VASH_TEST_DATA");
  const fs::path donnees = autre && *autre ? autre : DossierJeu();
  if (!fs::exists(donnees / "data2")) GTEST_SKIP() << "this build generated no data";
  for (const char* absent :
       {"data2", "room2", "affi", "coffres", "mutant", "snd", "voice", "1.mp3"}) {
    DossierTemp partiel;
    for (const auto& f : fs::directory_iterator(donnees)) {
      const std::string nom = f.path().filename().string();
      if (nom == absent || nom.ends_with(".dat") || nom == "vashmire") continue;
      fs::create_symlink(f.path(), fs::path(partiel.chemin) / nom);
    }
    Binaire jeu({"--data", partiel.chemin});
    JoueUnPeu(jeu, std::string("without ") + absent, false);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace vash::e2e
