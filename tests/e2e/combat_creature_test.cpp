// A fight in the real game: the creature strikes first, then attacks chosen by clicking.
#include "e2e/menus_pilote.h"

namespace vash::e2e {
namespace {

TEST(CombatCreature, ACreatureStrikesFirstAndClickedAttacksEndTheFight) {
  Binaire jeu;
  nlohmann::json e = JusquACreature(jeu);
  ASSERT_EQ(e["modeJeu"], 4);
  ASSERT_EQ(e["personnage"]["agressif"], -1);
  EXPECT_EQ(e["sousMode"], 666);
  EXPECT_TRUE(e["actions"].empty()) << "nothing to do while the creature strikes";
  const int zone = e["joueur"]["zoneCourante"];
  const int x = e["joueur"]["salleX"], y = e["joueur"]["salleY"];

  e = AttendTour(jeu);
  ASSERT_EQ(e["sousMode"], 1);
  EXPECT_EQ(e["lignes"], nlohmann::json({"Attaquer moral", "Attaquer courage", "Attaquer intellect",
                                         "Attaquer confiance"}));
  EXPECT_NE(e["messageCourant"].get<std::string>().find("  vous fait perdre "), std::string::npos)
      << e["messageCourant"];

  // Moral, Courage, Intellect, Confiance in turn: every creature falls, a priest may win.
  const char* attaques[] = {"Attaquer moral", "Attaquer courage", "Attaquer intellect",
                            "Attaquer confiance"};
  bool fini = false;
  for (int tour = 0; tour < 200 && !fini; ++tour) {
    ASSERT_TRUE(ClicLigne(jeu, attaques[tour % 4]));
    e = AttendTour(jeu);
    fini = e["typeTransition"] == 6 || e["typeTransition"] == 10 || e["modeJeu"] != 4;
  }
  ASSERT_TRUE(fini);
  const bool vaincu = e["typeTransition"] == 6;
  e = jeu.AttendTransition();
  if (vaincu) {
    EXPECT_EQ(e["modeJeu"], 3);
    EXPECT_EQ(e["joueur"]["zoneCourante"], zone);
    EXPECT_EQ(e["joueur"]["salleX"], x);
    EXPECT_EQ(e["joueur"]["salleY"], y);
    EXPECT_EQ(e["salle"]["espece"], -1);
    EXPECT_EQ(e["salle"]["contenu"], 0);
    EXPECT_TRUE(Propose(e, "Equipement"));
  } else {
    // The player died: a new game starts in zone 1.
    EXPECT_EQ(e["joueur"]["zoneCourante"], 1);
    EXPECT_EQ(e["joueur"]["moral"], 50);
  }
}

}  // namespace
}  // namespace vash::e2e
