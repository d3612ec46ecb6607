// The one character: what a new character resets and what it inherits from the previous one.
#include "characters/personnages.h"

#include <filesystem>
#include <fstream>

#include "combat_fixture.h"
#include "commun/dossier_temp.h"

namespace vash {
namespace {

TEST_F(Combat, CreeResetsTheFightAndVoiceButKeepsTimersAndPictures) {
  // Every field gets a value that a fresh character would not have, so a reset and a carry-over
  // can be told apart.
  p.etapePretre = 2;
  p.peutParler = false;
  p.etat = 3;
  p.derniereVoix = "x/voice/L1/i";
  p.agressif = true;
  p.vassal = true;
  p.minuterie = 0.75;
  p.numeroReplique = 4;
  p.dureeVoix = 1.5;
  p.numeroImage = 9;
  p.typeAttaque = 2;
  p.zoom = 0.25f;
  p.cree({.repertoire = "e12",
          .repertoireVOIX = "M13",
          .nom = "peu importe",
          .defense_moral = 1,
          .defense_intellect = 2,
          .defense_confiance = 3,
          .defense_courage = 4,
          .ataque_moral = 5,
          .ataque_intellect = 6,
          .ataque_confiance = 7,
          .ataque_courage = 8});

  EXPECT_EQ(p.etapePretre, 0);
  EXPECT_TRUE(p.peutParler);
  EXPECT_EQ(p.etat, 0);
  // This empty path matters to the dialogue: numeroReplique survives below, yet the next character
  // still starts at line zero.
  EXPECT_EQ(p.derniereVoix, "");
  EXPECT_FALSE(p.agressif);
  // Carried over until the fight or the dialogue writes them.
  EXPECT_TRUE(p.vassal);
  EXPECT_EQ(p.minuterie, 0.75);
  EXPECT_EQ(p.numeroReplique, 4);
  EXPECT_EQ(p.dureeVoix, 1.5);
  EXPECT_EQ(p.numeroImage, 9);
  EXPECT_EQ(p.typeAttaque, 2);
  EXPECT_EQ(p.zoom, 0.25f);

  EXPECT_EQ(p.repertoire, "e12");
  EXPECT_EQ(p.repertoireVOIX, "M13");
  EXPECT_EQ(p.nom, "peu importe");
  // The eight values all differ, so two swapped fields would be caught.
  EXPECT_EQ(p.defense_moral, 1);
  EXPECT_EQ(p.defense_intellect, 2);
  EXPECT_EQ(p.defense_confiance, 3);
  EXPECT_EQ(p.defense_courage, 4);
  EXPECT_EQ(p.ataque_moral, 5);
  EXPECT_EQ(p.ataque_intellect, 6);
  EXPECT_EQ(p.ataque_confiance, 7);
  EXPECT_EQ(p.ataque_courage, 8);
}

// A 2 x 2 picture of 24-bit BMP, all one colour.
void EcritBmp(const std::filesystem::path& f, unsigned char gris) {
  std::ofstream w(f, std::ios::binary);
  // Writes the n low bytes of v, lowest first, the byte order BMP uses.
  const auto mot = [&](uint32_t v, int n) {
    for (int i = 0; i < n; ++i) w.put(char((v >> (8 * i)) & 0xFF));
  };
  w << "BM";
  // The whole file: 54 bytes of headers and 16 of pixels. The third number below, 54, is where the
  // pixels start.
  mot(70, 4);
  mot(0, 4);
  mot(54, 4);
  // The second header, 40 bytes long, begins here: width, height, one plane, 24 bits a pixel, no
  // compression, then the 16 bytes of pixels.
  mot(40, 4);
  mot(2, 4);
  mot(2, 4);
  mot(1, 2);
  mot(24, 2);
  mot(0, 4);
  mot(16, 4);
  mot(2835, 4);
  mot(2835, 4);
  mot(0, 4);
  mot(0, 4);
  for (int ligne = 0; ligne < 2; ++ligne) {
    // Two pixels of three equal bytes, so the channel order does not matter. The two zeros after
    // them pad the row from 6 to 8 bytes, since BMP rows are multiples of four.
    for (int i = 0; i < 6; ++i) w.put(char(gris));
    w.put(0);
    w.put(0);
  }
}

TEST_F(Combat, PicturesReplaceTheirSlotsAndMissingOnesKeepThePreviousCharacters) {
  DossierTemp temp;
  const std::filesystem::path dossier = temp.chemin;
  std::filesystem::create_directories(dossier / "mutant" / "e3");
  EcritBmp(dossier / "mutant" / "e3" / "s000.bmp", 200);
  // s001 is left out between two pictures that exist, so loading must carry on past a missing
  // file.
  EcritBmp(dossier / "mutant" / "e3" / "s002.bmp", 100);
  jeu->dossierDonnees = dossier.string();
  // Two empty textures that serve only as identities: the checks compare pointers to see which
  // slots were replaced.
  auto ancienne1 = std::make_shared<Texture>();
  auto ancienne2 = std::make_shared<Texture>();
  jeu->texturesPerso[1] = ancienne1;
  jeu->texturesPerso[2] = ancienne2;

  p.cree({.repertoire = "e3",
          .repertoireVOIX = "M4",
          .defense_moral = 1,
          .defense_intellect = 1,
          .defense_confiance = 1,
          .defense_courage = 1,
          .ataque_moral = 1,
          .ataque_intellect = 1,
          .ataque_confiance = 1,
          .ataque_courage = 1});
  Charger(*jeu);

  ASSERT_NE(jeu->texturesPerso[0], nullptr);
  EXPECT_EQ(jeu->texturesPerso[0]->largeur, 2);
  EXPECT_TRUE(jeu->texturesPerso[0]->cleNoire) << "black is transparent";
  EXPECT_EQ(jeu->texturesPerso[1], ancienne1);
  ASSERT_NE(jeu->texturesPerso[2], ancienne2);
  EXPECT_TRUE(jeu->texturesPerso[2]->cleNoire);
  // With neither a file nor an earlier picture, the slot stays null, so a slot may still be empty
  // after Charger.
  EXPECT_EQ(jeu->texturesPerso[3], nullptr);
}

TEST_F(Combat, LoadingPicturesDoesNotCountAsFrameTime) {
  // The manual clock stands at 12.5 while the last frame is dated 0. Charger must bring that date
  // up to the clock, or the next frame would count the 12.5 seconds as play and run the timers
  // down.
  jeu->horlogeManuelle->Avance(12.5);
  jeu->tempsPrecedent = 0;
  Charger(*jeu);
  EXPECT_EQ(jeu->tempsPrecedent, 12.5);
}

}  // namespace
}  // namespace vash
