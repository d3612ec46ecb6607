// The world in the real game: the first arrival, walking by the arrows, reading and searching,
// and a damaged slot that is refused.
#include "e2e/menus_pilote.h"

namespace vash::e2e {
namespace {

nlohmann::json Position(const nlohmann::json& e) {
  return {e["joueur"]["zoneCourante"], e["joueur"]["salleX"], e["joueur"]["salleY"]};
}

// A new game past zone 1's greeting: the state once the player stands in the first room.
nlohmann::json ApresAccueil(Binaire& jeu) {
  jeu.AttendTransition();
  EXPECT_TRUE(ClicLigne(jeu, "Terminer la conversation"));
  return jeu.AttendTransition();
}

TEST(MondeJeu, ANewGameArrivesInZoneOneAfterItsFade) {
  Binaire jeu;
  nlohmann::json e = jeu.Etat();
  EXPECT_EQ(e["joueur"]["zoneCourante"], 0);
  EXPECT_EQ(e["typeTransition"], 1);
  EXPECT_LT(e["luminosite"].get<double>(), 1.0);
  e = jeu.AttendTransition();
  EXPECT_EQ(e["joueur"]["zoneCourante"], 1);
  EXPECT_EQ(e["joueur"]["salleX"], 1);
  EXPECT_EQ(e["joueur"]["salleY"], 1);
  // Zone 1's guide greets the player first.
  EXPECT_EQ(e["modeJeu"], 4);
  EXPECT_EQ(e["zone"]["guide"], 3);
  // The first start filled the four slots and wrote the marker.
  for (const char* f : {"save1.dat", "save2.dat", "save3.dat", "save4.dat", "FirstRun.dat"})
    EXPECT_TRUE(jeu.sauvegardes.Existe(f)) << f;
}

// Walks all of zone 1 (it holds no creature) by the arrows: a closed side never moves the
// player, an open one always does. Reads every inscription and searches every safe met.
TEST(MondeJeu, ArrowsMoveThroughOpenPassagesOnlyAndRoomsAreReadAndSearched) {
  Binaire jeu;
  nlohmann::json e = ApresAccueil(jeu);
  ASSERT_EQ(e["modeJeu"], 3);

  Parcours parcours;
  int fermesEssayes = 0, fouilles = 0;
  for (int pas = 0; pas < 60; ++pas) {
    const std::pair<int, int> ici{e["joueur"]["salleX"], e["joueur"]["salleY"]};
    if (parcours.Entre(e)) {
      if (e["salle"]["contenu"] == 1) {
        ASSERT_TRUE(ClicLigne(jeu, "Lire l'inscription"));
        e = jeu.Etat();
        EXPECT_EQ(e["messageCourant"], e["salle"]["inscription"]);
      } else if (e["salle"]["contenu"] == 2 && e["salle"]["coffre"]["genre"] >= 0) {
        const int objets = e["joueur"]["nbObjets"];
        ASSERT_TRUE(ClicLigne(jeu, "Fouiller le coffre"));
        e = jeu.Etat();
        EXPECT_EQ(e["messageCourant"].get<std::string>().rfind("Vous trouvez :", 0), 0u);
        EXPECT_EQ(e["salle"]["coffre"]["genre"], -1);
        EXPECT_EQ(e["joueur"]["nbObjets"], objets + 1);
        ++fouilles;
      }
      // Every closed side of a new room: a click there changes nothing.
      for (const ecran::Fleche& f : ecran::FLECHES) {
        if (e["salle"][f.passage] != 0) continue;
        jeu.Clic(f.cible);
        const nlohmann::json apres = jeu.Etat();
        EXPECT_EQ(Position(apres), Position(e)) << f.nom;
        EXPECT_EQ(apres["transitionAction"], 0) << f.nom;
        ++fermesEssayes;
      }
    }
    const int choix = parcours.Suivante(e);
    if (choix < 0) break;
    jeu.Clic(ecran::FLECHES[choix].cible);
    e = jeu.AttendTransition();
    const std::pair<int, int> la = ecran::Voisine(ici, choix);
    EXPECT_EQ(e["joueur"]["salleX"], la.first);
    EXPECT_EQ(e["joueur"]["salleY"], la.second);
    EXPECT_EQ(e["joueur"]["zoneCourante"], 1);
  }
  EXPECT_EQ(parcours.Vues(), 16u) << "every room of the zone is reached";
  EXPECT_GT(fermesEssayes, 0);
  EXPECT_GT(fouilles, 0) << "zone 1 holds at least its mask safe";
}

TEST(MondeJeu, ADamagedSlotIsRefusedAndTheGameGoesOn) {
  Binaire jeu;
  nlohmann::json e = ApresAccueil(jeu);
  ASSERT_EQ(e["modeJeu"], 3);
  jeu.sauvegardes.Ecrit("save2.dat", "pas une sauvegarde");
  ASSERT_TRUE(ClicLigne(jeu, "Charger une partie"));
  e = jeu.Etat();
  EXPECT_EQ(e["actions"][1]["texte"], "SLOT 2:: ILLISIBLE");
  const auto avant = Position(e);
  ASSERT_TRUE(ClicLigne(jeu, "SLOT 2:: ILLISIBLE"));
  jeu.Pas(5);
  e = jeu.Etat();
  EXPECT_EQ(e["messageCourant"], "Impossible de lire cette sauvegarde");
  EXPECT_EQ(Position(e), avant);
  EXPECT_EQ(e["transitionAction"], 0);
  EXPECT_EQ(e["luminosite"], 1.0);
}

}  // namespace
}  // namespace vash::e2e
