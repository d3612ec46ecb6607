// A voice line on its way, looked at after each frame: it plays once arrived, at the volume of
// then, unless the game is held; it is forgotten when its conversation is over.
#include "shell/attente_voix.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "base/audio_enregistreur.h"
#include "base/codes.h"
#include "base/jeu.h"
#include "characters/dialogue.h"
#include "commun/dossier_temp.h"
#include "commun/wav.h"
#include "sound/son.h"
#include "sound/voix_attendues.h"

namespace vash {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace fs = std::filesystem;

TEST(AttenteVoix, WhatBecomesOfAWaitingLine) {
  const std::string guide = "/donnees/voice/L40/i", ligne = guide + "000.wav";
  const struct {
    const char* cas;
    Integer mode;
    std::string derniereVoix;
    bool tenu, reglages, arrivee;
    SortVoix sort;
  } cas[] = {
      {"arrived", Mode::Face, guide, false, false, true, SortVoix::Joue},
      {"not yet", Mode::Face, guide, false, false, false, SortVoix::Attend},
      {"held", Mode::Face, guide, true, false, true, SortVoix::Attend},
      {"settings open", Mode::Face, guide, false, true, true, SortVoix::Attend},
      {"back to exploring", Mode::Exploration, guide, false, false, true, SortVoix::Oublie},
      {"the closing", Mode::Fin, guide, false, false, true, SortVoix::Oublie},
      {"over, though held", Mode::Exploration, guide, true, true, false, SortVoix::Oublie},
      {"a creature met since", Mode::Face, "", false, false, true, SortVoix::Oublie},
      {"another guide", Mode::Face, "/donnees/voice/L41/i", false, false, true, SortVoix::Oublie},
      {"a prefix of the line's folder", Mode::Face, "/donnees/voice/L4", false, false, true,
       SortVoix::Joue},
  };
  for (const auto& c : cas) {
    Jeu jeu;
    jeu.modeJeu = c.mode;
    jeu.personnageCourant.derniereVoix = c.derniereVoix;
    jeu.fenetreActive = !c.tenu;
    jeu.ecranReglages.ouvert = c.reglages;
    EXPECT_EQ(DecideVoixAttendue(jeu, ligne, c.arrivee), c.sort) << c.cas;
  }
}

// A guide greets the player while its line is still downloading: the game goes on as with the
// whole file, and the line is heard once its bytes are there.
struct GuideEnAttente : ::testing::Test {
  DossierTemp temp;
  Jeu jeu;
  AudioEnregistreur dessous;
  VoixAttendues voix{dessous};
  std::string ligne;

  GuideEnAttente() {
    fs::create_directories(temp.Fichier("voice/L40"));
    jeu.dossierDonnees = temp.chemin;
    jeu.audio = &voix;
    jeu.fenetreActive = true;
    jeu.modeJeu = Mode::Face;
    jeu.volumeVoix = 100;
    jeu.personnageCourant.cree({.repertoire = "m7", .repertoireVOIX = "L40"});
    ligne = temp.Fichier("voice/L40/i000.wav");
    temp.Ecrit("voice/L40/i000.wav", WavLa(1.0).substr(0, 44));
    temp.Ecrit("voice/L40/i000.txt", "Bienvenue");
  }
  void Arrive() { temp.Ecrit("voice/L40/i000.wav", WavLa(1.0)); }
};

TEST_F(GuideEnAttente, TheLinePlaysOnceArrivedAtTheVolumeOfThen) {
  DIAL_Interroger(jeu);
  EXPECT_EQ(jeu.messageCourant, "Bienvenue");
  EXPECT_DOUBLE_EQ(jeu.personnageCourant.dureeVoix, 44136.0 / 44100.0) << "its full length";
  EXPECT_THAT(jeu.journal.dits, IsEmpty());
  SuitVoixAttendue(jeu, voix);
  EXPECT_EQ(voix.VoixEnAttente(), ligne);

  Arrive();
  jeu.fenetreActive = false;
  SuitVoixAttendue(jeu, voix);
  EXPECT_THAT(dessous.voix, IsEmpty()) << "not while the game is held";

  jeu.fenetreActive = true;
  jeu.volumeVoix = 50;
  SuitVoixAttendue(jeu, voix);
  EXPECT_THAT(dessous.voix, ElementsAre(ligne));
  EXPECT_EQ(dessous.volumeVoix, CentibelsSon(50));
  EXPECT_EQ(voix.VoixEnAttente(), "");
}

TEST_F(GuideEnAttente, TheLineIsForgottenWithItsConversation) {
  DIAL_Interroger(jeu);
  jeu.modeJeu = Mode::Exploration;
  SuitVoixAttendue(jeu, voix);
  EXPECT_EQ(voix.VoixEnAttente(), "");
  Arrive();
  jeu.modeJeu = Mode::Face;
  SuitVoixAttendue(jeu, voix);
  EXPECT_THAT(dessous.voix, IsEmpty()) << "a line forgotten is never heard";
}

}  // namespace
}  // namespace vash
