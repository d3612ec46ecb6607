// Saving face to face and loading while exploring, through the slots of the action panel.
#include "e2e/menus_pilote.h"

namespace vash::e2e {
namespace {

TEST(MenusSauvegarde, ASlotSavedInZoneTwoLoadsBackAfterAnotherSlot) {
  Binaire jeu;
  nlohmann::json e = jeu.AttendTransition();
  ASSERT_EQ(e["modeJeu"], 4);
  ASSERT_TRUE(ClicLigne(jeu, "Sauvegarder la partie"));
  e = jeu.Etat();
  EXPECT_EQ(e["sousMode"], 2);
  // The first start filled every slot with the new game.
  EXPECT_EQ(e["actions"][0]["texte"], "SLOT 1:: ZONE 1");
  EXPECT_EQ(e["actions"][3]["texte"], "SLOT 4:: ZONE 1");
  ASSERT_TRUE(ClicLigne(jeu, "Retour"));
  ASSERT_TRUE(ClicLigne(jeu, "Terminer la conversation"));

  // On to zone 2, whose guide greets the player: save there into slot 3.
  e = Explore(jeu, 2);
  ASSERT_EQ(e["salle"]["ascenseur"], 2);
  ASSERT_TRUE(ClicLigne(jeu, "Prendre ascensseur"));
  e = jeu.AttendTransition();
  ASSERT_EQ(e["joueur"]["zoneCourante"], 2);
  ASSERT_EQ(e["sousMode"], 0);
  ASSERT_TRUE(ClicLigne(jeu, "Sauvegarder la partie"));
  ASSERT_TRUE(ClicLigne(jeu, "SLOT 3:: ZONE 1"));
  e = jeu.Etat();
  EXPECT_EQ(e["sousMode"], 0) << "back to the conversation";
  EXPECT_TRUE(jeu.sauvegardes.Existe("save3.dat"));
  ASSERT_TRUE(ClicLigne(jeu, "Terminer la conversation"));
  e = jeu.AttendTransition();
  ASSERT_EQ(e["modeJeu"], 3);

  ASSERT_TRUE(ClicLigne(jeu, "Charger une partie"));
  e = jeu.Etat();
  EXPECT_EQ(e["sousMode"], 203);
  EXPECT_EQ(e["actions"][2]["texte"], "SLOT 3:: ZONE 2");
  EXPECT_EQ(e["actions"][4]["texte"], "Retour");
  ASSERT_TRUE(ClicLigne(jeu, "SLOT 1:: ZONE 1"));
  e = jeu.AttendTransition();
  EXPECT_EQ(e["joueur"]["zoneCourante"], 1);

  // Zone 1's slot holds a game before its greeting: the guide greets again.
  ASSERT_EQ(e["modeJeu"], 4);
  ASSERT_TRUE(ClicLigne(jeu, "Terminer la conversation"));
  jeu.AttendTransition();
  ASSERT_TRUE(ClicLigne(jeu, "Charger une partie"));
  ASSERT_TRUE(ClicLigne(jeu, "SLOT 3:: ZONE 2"));
  e = jeu.AttendTransition();
  EXPECT_EQ(e["joueur"]["zoneCourante"], 2);
}

}  // namespace
}  // namespace vash::e2e
