// The frame loop: the clock, the click latch, the steering of the exploring view and the closing
// sentence.
#include "shell/boucle.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/jeu.h"
#include "base/partage.h"
#include "commun/catalogues.h"
#include "shell/evenements.h"

namespace vash {
namespace {

// Time moves only through the manual clock, so a frame lasts exactly what the test asks, with no
// waiting.
struct Boucle : ::testing::Test {
  std::unique_ptr<Jeu> jeu = std::make_unique<Jeu>();
  void Image(double dt) {
    jeu->horlogeManuelle->Avance(dt);
    UneImage(*jeu);
  }
};

TEST_F(Boucle, DeltaTempsIsTheTimeBetweenTwoFrames) {
  // Without this the first frame would count from whatever time was stored before.
  jeu->tempsPrecedent = Temps(*jeu);
  Image(0.25);
  EXPECT_DOUBLE_EQ(jeu->deltaTemps, 0.25);
  Image(0);
  EXPECT_DOUBLE_EQ(jeu->deltaTemps, 0);
  EXPECT_EQ(jeu->frame, 2);
}

// The click is a flag and not a counter: a second event before the frame changes nothing, and one
// frame clears it.
TEST_F(Boucle, TwoClicksBetweenFramesAreOneClick) {
  EvenementClic(*jeu);
  EvenementClic(*jeu);
  EXPECT_TRUE(jeu->clicRecu);
  Image(0.02);
  EXPECT_FALSE(jeu->clicRecu);
}

// The speed is the distance from column 512 in units per second. At 1023 half a second gives 511 x
// 0.5 = 255.5, and two seconds would give 1022, held at 512. Rows 128 and 640 themselves do not
// steer.
TEST_F(Boucle, ThePointerSteersTheViewOnlyInsideTheBand) {
  const struct {
    double x, y, secondes, angle;
  } cas[] = {
      {512, 300, 1, 0},         // the middle column does not turn
      {900, 128, 1, 0},         // the band's edges are outside it
      {900, 640, 1, 0},         //
      {900, 700, 1, 0},         //
      {1023, 300, 0.5, 255.5},  // 511 units a second
      {1023, 300, 2, 512},      // stops at the end
      {0, 300, 2, -512},        //
  };
  for (const auto& c : cas) {
    jeu->modeJeu = 3;
    jeu->anglePanorama = 0;
    EvenementSouris(*jeu, c.x, c.y);
    // Sets the start of the frame to now, so that each case lasts just its own seconds.
    jeu->tempsPrecedent = Temps(*jeu);
    Image(c.secondes);
    EXPECT_DOUBLE_EQ(jeu->anglePanorama, c.angle) << c.x << "," << c.y << " " << c.secondes;
  }
}

// Both values are halves: 10.5 goes down to 10 and 11.5 up to 12.
TEST_F(Boucle, ThePointerIsRoundedToEvenHalves) {
  EvenementSouris(*jeu, 10.5, 11.5);
  EXPECT_EQ(jeu->sourisX, 10);
  EXPECT_EQ(jeu->sourisY, 12);
}

TEST_F(Boucle, TheEndScreenShowsTheClosingSentenceInTheGamesLanguage) {
  OuvreLesCatalogues();
  const TexteDeLangue cas[] = {
      {Langue::Francais,
       "L'ESPECE HUMAINE ETEINTE ET LE PRETRE NOIR DEVENU DIVINITE.... FIN DU JEU"},
      {Langue::Anglais, "MANKIND SNUFFED OUT AND THE BLACK PRIEST BECOME A GOD.... THE END"},
  };
  for (const auto& c : cas) {
    jeu->langue = c.langue;
    // Set again for each language, so no round depends on the mode the previous frame left.
    jeu->modeJeu = 5;
    Image(0.02);
    EXPECT_EQ(jeu->messageCourant, c.texte);
  }
}

}  // namespace
}  // namespace vash
