// A controller and a finger: the stick's curve, the D-pad's jumps from one clickable place to
// the next, A, B and Start, and a tap's order (hover, then click, then the pointer parked).
#include <gtest/gtest.h>

#include <memory>

#include "base/jeu.h"
#include "menus/catalogue_actions.h"
#include "menus/cree_menus.h"
#include "shell/doigt.h"
#include "shell/manette.h"

namespace vash {
namespace {

TEST(Manette, TheStickIsStillInItsDeadZoneThenSlowThenFast) {
  EXPECT_EQ(VitesseManette(0), 0);
  EXPECT_EQ(VitesseManette(0.2), 0);
  EXPECT_EQ(VitesseManette(-0.15), 0);
  EXPECT_GT(VitesseManette(0.3), 0);
  EXPECT_LT(VitesseManette(0.3), 20);  // precise near the centre
  EXPECT_LT(VitesseManette(0.6), VitesseManette(1) / 3);
  // Across the 1024 pixels of the design in about a second at full tilt.
  EXPECT_GE(VitesseManette(1), 1024 * 0.8);
  EXPECT_LE(VitesseManette(1), 1024 * 1.25);
  EXPECT_EQ(VitesseManette(-1), VitesseManette(1));
  EXPECT_EQ(VitesseManette(3), VitesseManette(1));
}

struct Mains : ::testing::Test {
  std::unique_ptr<Jeu> jeu = std::make_unique<Jeu>();
  Mains() {
    jeu->jeuEnCours = true;
    jeu->largeurEcran = 1024;
    jeu->hauteurEcran = 768;
    jeu->echelleX = jeu->echelleY = 1;
    CreeMenus(*jeu);
  }
  void Lignes(std::initializer_list<std::pair<const char*, Long>> lignes) {
    size_t k = 0;
    for (const auto& [texte, id] : lignes) jeu->lignesActions[k++] = {texte, id};
  }
};

TEST_F(Mains, TheStickMovesThePointerFromWhereTheMouseLeftIt) {
  jeu->sourisX = 100;
  jeu->sourisY = 300;
  EvenementAxe(*jeu, AxeManette::X, 1);
  for (int i = 0; i < 30; ++i) PousseManette(*jeu, 1.0 / 60);  // half a second
  EXPECT_NEAR(jeu->sourisX, 100 + VitesseManette(1) / 2, 2);
  EXPECT_EQ(jeu->sourisY, 300);
  jeu->sourisX = 700;  // the mouse moves it meanwhile
  EvenementAxe(*jeu, AxeManette::X, 0);
  EvenementAxe(*jeu, AxeManette::Y, -0.6);
  PousseManette(*jeu, 0.1);
  EXPECT_EQ(jeu->sourisX, 700);
  EXPECT_NEAR(jeu->sourisY, 300 - VitesseManette(0.6) * 0.1, 1);
  EvenementAxe(*jeu, AxeManette::Y, -1);
  for (int i = 0; i < 120; ++i) PousseManette(*jeu, 1.0 / 60);
  EXPECT_EQ(jeu->sourisY, 0);  // held inside the screen
}

TEST_F(Mains, TheDpadLandsOnEachLineAndArrowInTurn) {
  Lignes({{"Parle moi encore", IdAction::ParlerEncore},
          {"Sauvegarder la partie", IdAction::Sauvegarder},
          {"Terminer la conversation", IdAction::TerminerConversation}});
  jeu->sourisX = 0;
  jeu->sourisY = 0;
  const auto Sur = [&](Long lien) {
    for (const menu& m : jeu->menus)
      if (m.lien == lien)
        return m.posX + m.X1 < jeu->sourisX && jeu->sourisX < m.posX + m.X2 &&
               m.posY + m.Y1 < jeu->sourisY && jeu->sourisY < m.posY + m.Y2;
    return false;
  };
  EvenementBouton(*jeu, BoutonManette::Bas);
  EXPECT_TRUE(Sur(Lien::Ligne0));
  EvenementBouton(*jeu, BoutonManette::Bas);
  EXPECT_TRUE(Sur(Lien::Ligne0 + 1));
  EvenementBouton(*jeu, BoutonManette::Bas);
  EXPECT_TRUE(Sur(Lien::Ligne0 + 2));
  EvenementBouton(*jeu, BoutonManette::Bas);  // the fourth line says nothing: no place
  EXPECT_TRUE(Sur(Lien::Ligne0 + 2));
  EvenementBouton(*jeu, BoutonManette::Droite);
  EXPECT_TRUE(Sur(Lien::Ouest));
  EvenementBouton(*jeu, BoutonManette::Droite);
  EXPECT_TRUE(Sur(Lien::Est));
  EvenementBouton(*jeu, BoutonManette::Haut);
  EXPECT_TRUE(Sur(Lien::Nord));
  EvenementBouton(*jeu, BoutonManette::Bas);
  EXPECT_TRUE(Sur(Lien::Sud));
  EvenementBouton(*jeu, BoutonManette::Gauche);
  EXPECT_TRUE(Sur(Lien::Ouest));
  EvenementBouton(*jeu, BoutonManette::Gauche);
  EXPECT_TRUE(Sur(Lien::Ligne0) || Sur(Lien::Ligne0 + 1) || Sur(Lien::Ligne0 + 2));
  EXPECT_FALSE(jeu->clicRecu);  // moving is not clicking
}

TEST_F(Mains, AClicksBGoesBackWhereALineDoesAndStartOpensTheSettings) {
  EvenementBouton(*jeu, BoutonManette::A);
  EXPECT_TRUE(jeu->clicRecu);
  jeu->clicRecu = false;
  Lignes({{"Attaquer moral", IdAction::AttaqueMoral}});
  EvenementBouton(*jeu, BoutonManette::B);  // nothing goes back here
  EXPECT_FALSE(jeu->clicRecu);
  Lignes({{"Parle moi encore", IdAction::ParlerEncore},
          {"Terminer la conversation", IdAction::TerminerConversation}});
  EvenementBouton(*jeu, BoutonManette::B);
  EXPECT_TRUE(jeu->clicRecu);
  const menu& ligne1 = jeu->menus[3];
  ASSERT_EQ(ligne1.lien, Lien::Ligne0 + 1);
  EXPECT_GT(jeu->sourisY, ligne1.posY + ligne1.Y1);
  EXPECT_LT(jeu->sourisY, ligne1.posY + ligne1.Y2);
  EvenementBouton(*jeu, BoutonManette::Start);
  EXPECT_TRUE(jeu->ecranReglages.ouvert);
  jeu->sourisX = 512;
  jeu->sourisY = 700;
  EvenementBouton(*jeu, BoutonManette::Haut);  // the D-pad walks the settings' controls
  EXPECT_EQ(jeu->sourisY, 616);                // "Retour"
  EvenementBouton(*jeu, BoutonManette::B);
  EXPECT_FALSE(jeu->ecranReglages.ouvert);
}

TEST_F(Mains, ATapHoversForAFrameThenClicksThenParksThePointer) {
  EvenementDoigtPose(*jeu, 100, 700);
  EvenementDoigtLeve(*jeu);
  EXPECT_EQ(jeu->sourisX, 100);
  AvanceDoigt(*jeu);  // a frame that sees the pointer there
  EXPECT_FALSE(jeu->clicRecu);
  EXPECT_EQ(jeu->sourisY, 700);
  AvanceDoigt(*jeu);  // the next one takes the click
  EXPECT_TRUE(jeu->clicRecu);
  EXPECT_EQ(jeu->sourisY, 700);
  jeu->clicRecu = false;
  AvanceDoigt(*jeu);
  EXPECT_EQ(jeu->sourisX, 512);  // out of the world band and of every widget
  EXPECT_EQ(jeu->sourisY, 64);
  AvanceDoigt(*jeu);
  EXPECT_FALSE(jeu->clicRecu);
}

TEST_F(Mains, ADragMovesThePointerAndLiftsWithoutAClick) {
  EvenementDoigtPose(*jeu, 500, 300);
  EvenementDoigtBouge(*jeu, 505, 300);  // a finger trembles: still a tap
  EvenementDoigtBouge(*jeu, 900, 320);
  EXPECT_EQ(jeu->sourisX, 900);
  EXPECT_EQ(jeu->sourisY, 320);
  AvanceDoigt(*jeu);
  EvenementDoigtLeve(*jeu);
  for (int i = 0; i < 3; ++i) AvanceDoigt(*jeu);
  EXPECT_FALSE(jeu->clicRecu);
  EXPECT_EQ(jeu->sourisX, 512);
  EXPECT_EQ(jeu->sourisY, 64);
  EvenementDoigtBouge(*jeu, 10, 10);  // no finger down: nothing moves
  EXPECT_EQ(jeu->sourisX, 512);
}

}  // namespace
}  // namespace vash
