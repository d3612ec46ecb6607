// The widgets of the real game: the hover and click sounds, and the scroll rows.
#include "e2e/menus_pilote.h"

namespace vash::e2e {
namespace {

bool ASonne(const nlohmann::json& etat, int numero) {
  for (const auto& s : etat["sons"])
    if (s == numero) return true;
  return false;
}

TEST(MenusWidgets, PointingPlaysTheHoverSoundOnceAndAClickTheClickSound) {
  Binaire jeu;
  jeu.AttendTransition();
  jeu.Etat();  // empties the list of sounds
  const ecran::Cible& nord = ecran::FLECHES[0].cible;
  jeu.Pointe(nord.clicX, nord.clicY);
  jeu.Pas(1);
  EXPECT_TRUE(ASonne(jeu.Etat(), 8));
  jeu.Pointe(nord.clicX + 1, nord.clicY + 1);
  jeu.Pas(5);
  EXPECT_FALSE(ASonne(jeu.Etat(), 8)) << "still inside: no second hover sound";
  jeu.Commande("click");
  jeu.Pas(1);
  nlohmann::json e = jeu.Etat();
  EXPECT_TRUE(ASonne(e, 10));
  EXPECT_EQ(e["modeJeu"], 4) << "face to face the arrows do not move the player";
  EXPECT_EQ(e["typeTransition"], 1) << "no move was asked for";
  EXPECT_EQ(e["joueur"]["salleY"], 1);

  // The scroll rows turn the short list inside its four lines.
  jeu.Clic(ecran::DEFILE_BAS);
  jeu.Pas(1);
  EXPECT_EQ(jeu.Etat()["lignes"],
            nlohmann::json(
                {"Sauvegarder la partie", "Terminer la conversation", " ", "Parle moi encore"}));
  jeu.Clic(ecran::DEFILE_HAUT);
  jeu.Clic(ecran::DEFILE_HAUT);
  jeu.Pas(1);
  EXPECT_EQ(jeu.Etat()["lignes"], nlohmann::json({" ", "Parle moi encore", "Sauvegarder la partie",
                                                  "Terminer la conversation"}));
}

}  // namespace
}  // namespace vash::e2e
