// The screen transitions, kind by kind.
#include "world/transition.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/jeu.h"
#include "commun/dossier_temp.h"

namespace vash {
namespace {

struct Transition : ::testing::Test {
  std::unique_ptr<Jeu> jeu = std::make_unique<Jeu>();
  EtatTransition& t = jeu->transition;
  // A new game writes its first-start slots: keep them out of the working folder.
  DossierTemp dossier;
  void SetUp() override { jeu->dossierSauvegarde = dossier.chemin; }

  void Etape(double dt) {
    jeu->deltaTemps = dt;
    GereTransition(*jeu);
  }
};

TEST_F(Transition, EachKindSetsItsSpeedOrKeepsThePreviousOne) {
  const struct {
    Long kind;
    double vitesse;
  } cas[] = {{0, 2.0}, {1, 0.5}, {3, 1.0}, {4, 0.5}, {6, 2.0}, {10, 0.1}};
  for (const auto& c : cas) {
    t.vitesseTransition = 123;
    LanceTransition(*jeu, c.kind);
    EXPECT_EQ(t.vitesseTransition, c.vitesse) << c.kind;
    EXPECT_EQ(t.typeTransition, c.kind);
    EXPECT_EQ(t.transitionAction, VRAI);
    EXPECT_EQ(t.transitionRetour, FAUX);
  }
  for (Long kind : {7, 8, 9, 11, 40}) {
    t.vitesseTransition = 0.25;
    LanceTransition(*jeu, kind);
    EXPECT_EQ(t.vitesseTransition, 0.25) << kind;
  }
}

TEST_F(Transition, FadesOutFromThePresentLuminosityThenRunsTheActionOnTheWayBack) {
  t.luminosite = 0.6;
  LanceTransition(*jeu, 6);  // back to exploring: speed 2
  jeu->modeJeu = 4;
  jeu->sousMode = 666;
  Etape(0.1);
  EXPECT_NEAR(t.luminosite, 0.4, 1e-12);
  Etape(0.25);  // would go below 0: black is reached, the action waits
  EXPECT_EQ(t.luminosite, 0);
  EXPECT_EQ(t.transitionRetour, VRAI);
  EXPECT_EQ(t.transitionAction, VRAI);
  EXPECT_EQ(jeu->modeJeu, 4);
  Etape(0.1);  // the first frame after black: luminosity rises, then the action runs
  EXPECT_NEAR(t.luminosite, 0.2, 1e-12);
  EXPECT_EQ(t.transitionAction, FAUX);
  EXPECT_EQ(jeu->modeJeu, 3);
  EXPECT_EQ(jeu->sousMode, 0);
  Etape(1.0);
  EXPECT_EQ(t.luminosite, 1);
  EXPECT_EQ(t.transitionRetour, FAUX);
  Etape(1.0);  // idle
  EXPECT_EQ(t.luminosite, 1);
}

TEST_F(Transition, ARequestWhileFadingOutContinuesDownAtTheNewSpeed) {
  t.luminosite = 1;
  LanceTransition(*jeu, 1);
  Etape(0.5);
  EXPECT_NEAR(t.luminosite, 0.75, 1e-12);
  LanceTransition(*jeu, 0);
  Etape(0.1);
  EXPECT_NEAR(t.luminosite, 0.55, 1e-12);
  EXPECT_EQ(t.typeTransition, 0);
}

TEST_F(Transition, QuittingEndsTheLoopAtBlack) {
  jeu->jeuEnCours = true;
  t.luminosite = 1;
  LanceTransition(*jeu, 4);
  Etape(1.0);
  Etape(1.0);
  EXPECT_TRUE(jeu->jeuEnCours);  // black after two seconds at 0.5
  Etape(0.01);
  EXPECT_FALSE(jeu->jeuEnCours);
}

TEST_F(Transition, TheNewGameOfADeathIsNotClampedOnItsActionsFrame) {
  t.luminosite = 0;
  LanceTransition(*jeu, 10);
  Etape(0.1);  // black at once
  Etape(20);   // a long frame: 0 + 0.1 x 20 = 2
  EXPECT_EQ(t.transitionAction == VRAI, t.typeTransition != 10);
  EXPECT_GT(t.luminosite, 1.0);
}

TEST_F(Transition, NothingHappensWhenIdle) {
  t.luminosite = 0.3;
  Etape(1);
  EXPECT_EQ(t.luminosite, 0.3);
}

}  // namespace
}  // namespace vash
