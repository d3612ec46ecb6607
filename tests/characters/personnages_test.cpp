// The one character: what a new character resets and what it inherits from the previous one.
#include "combat_fixture.h"

namespace vash {
namespace {

TEST_F(Combat, CreeResetsTheFightAndVoiceButKeepsTimersAndPictures) {
  p.etapePretre = 2;
  p.peutParler = FAUX;
  p.etat = 3;
  p.derniereVoix = "x/voice/L1/i";
  p.agressif = VRAI;
  p.vassal = VRAI;
  p.minuterie = 0.75;
  p.numeroReplique = 4;
  p.dureeVoix = 1.5;
  p.numeroImage = 9;
  p.typeAttaque = 2;
  p.zoom = 0.25f;
  p.cree("e12", "M13", "peu importe", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11);

  EXPECT_EQ(p.etapePretre, 0);
  EXPECT_EQ(p.peutParler, VRAI);
  EXPECT_EQ(p.etat, 0);
  EXPECT_EQ(p.derniereVoix, "");
  EXPECT_EQ(p.agressif, FAUX);
  // Carried over until the fight or the dialogue writes them.
  EXPECT_EQ(p.vassal, VRAI);
  EXPECT_EQ(p.minuterie, 0.75);
  EXPECT_EQ(p.numeroReplique, 4);
  EXPECT_EQ(p.dureeVoix, 1.5);
  EXPECT_EQ(p.numeroImage, 9);
  EXPECT_EQ(p.typeAttaque, 2);
  EXPECT_EQ(p.zoom, 0.25f);

  EXPECT_EQ(p.repertoire, "e12");
  EXPECT_EQ(p.repertoireVOIX, "M13");
  EXPECT_EQ(p.GetNom(), "peu importe");
  EXPECT_EQ(p.defense_moral, 1);
  EXPECT_EQ(p.defense_intellect, 2);
  EXPECT_EQ(p.defense_confiance, 3);
  EXPECT_EQ(p.defense_courage, 4);
  EXPECT_EQ(p.ataque_moral_, 5);
  EXPECT_EQ(p.ataque_intellect_, 6);
  EXPECT_EQ(p.ataque_confiance_, 7);
  EXPECT_EQ(p.ataque_courage_, 8);
  EXPECT_EQ(p.raisonDetreConvaincu, 9);
  EXPECT_EQ(p.argumentDetreConvaincu, 10);
  EXPECT_EQ(p.argument2DetreConvaincu, 11);
}

TEST_F(Combat, LoadingPicturesDoesNotCountAsFrameTime) {
  jeu->horlogeManuelle->Avance(12.5);
  jeu->tempsPrecedent = 0;
  p.Charger(*jeu);
  EXPECT_EQ(jeu->tempsPrecedent, 12.5);
}

}  // namespace
}  // namespace vash
