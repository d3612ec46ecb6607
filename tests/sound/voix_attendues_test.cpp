// Voice lines whose bytes have not arrived: the game sees them start, they wait, and they play
// or are forgotten; everything else goes through untouched.
#include "sound/voix_attendues.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/audio_enregistreur.h"
#include "base/jeu.h"
#include "commun/dossier_temp.h"
#include "commun/wav.h"
#include "sound/son.h"

namespace vash {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Signal = std::pair<SortVoix, std::string>;

struct Attente : ::testing::Test {
  DossierTemp dossier;
  AudioEnregistreur dessous;
  std::vector<Signal> signaux;
  VoixAttendues voix{dessous,
                     [this](SortVoix s, const std::string& f) { signaux.emplace_back(s, f); }};

  // A second of sound, whole or still only its 44-byte header.
  std::string Ligne(const std::string& nom, bool arrivee) {
    const std::string wav = WavLa(1.0);
    dossier.Ecrit(nom, arrivee ? wav : wav.substr(0, 44));
    return dossier.Fichier(nom);
  }
};

TEST_F(Attente, ALineAtHandPlaysAtOnce) {
  const std::string a = Ligne("a.wav", true);
  EXPECT_TRUE(voix.JoueVoix(a, -500));
  EXPECT_THAT(dessous.voix, ElementsAre(a));
  EXPECT_EQ(dessous.volumeVoix, -500);
  EXPECT_EQ(voix.VoixEnAttente(), "");
  EXPECT_THAT(signaux, ElementsAre(Signal{SortVoix::Joue, a}));
}

TEST_F(Attente, ALineNotArrivedStopsTheOnePlayingWaitsAndPlaysWhenAsked) {
  const std::string a = Ligne("a.wav", false);
  EXPECT_TRUE(voix.JoueVoix(a, 0)) << "the game must see the line start";
  EXPECT_THAT(dessous.voix, IsEmpty());
  EXPECT_EQ(dessous.arretsVoix, 1) << "the previous line does not go on under the wait";
  EXPECT_EQ(voix.VoixEnAttente(), a);

  Ligne("a.wav", true);
  EXPECT_TRUE(voix.JoueVoixEnAttente(-1200));
  EXPECT_THAT(dessous.voix, ElementsAre(a));
  EXPECT_EQ(dessous.volumeVoix, -1200) << "at the volume given now";
  EXPECT_EQ(voix.VoixEnAttente(), "");
  EXPECT_FALSE(voix.JoueVoixEnAttente(0)) << "nothing waits any more";
  EXPECT_THAT(signaux, ElementsAre(Signal{SortVoix::Attend, a}, Signal{SortVoix::Joue, a}));
}

// A waiting line ends when it is replaced, stopped or dropped, and the page hears of it once.
TEST_F(Attente, AWaitingLineIsForgottenWhenAnotherComesOrTheVoiceStops) {
  const std::string a = Ligne("a.wav", false), b = Ligne("b.wav", false), c = Ligne("c.wav", true);
  voix.JoueVoix(a, 0);
  voix.JoueVoix(a, 0);  // the same line asked again still waits
  voix.JoueVoix(b, 0);
  EXPECT_EQ(voix.VoixEnAttente(), b);
  voix.JoueVoix(c, 0);
  EXPECT_EQ(voix.VoixEnAttente(), "");
  voix.JoueVoix(a, 0);
  voix.ArreteVoix();
  EXPECT_EQ(voix.VoixEnAttente(), "");
  voix.JoueVoix(b, 0);
  voix.OublieVoixEnAttente();
  EXPECT_EQ(voix.VoixEnAttente(), "");
  EXPECT_THAT(dessous.voix, ElementsAre(c));
  EXPECT_THAT(signaux, ElementsAre(Signal{SortVoix::Attend, a}, Signal{SortVoix::Attend, a},
                                   Signal{SortVoix::Oublie, a}, Signal{SortVoix::Attend, b},
                                   Signal{SortVoix::Oublie, b}, Signal{SortVoix::Joue, c},
                                   Signal{SortVoix::Attend, a}, Signal{SortVoix::Oublie, a},
                                   Signal{SortVoix::Attend, b}, Signal{SortVoix::Oublie, b}));
  EXPECT_EQ(dessous.arretsVoix, 6) << "five waits and one stop";
}

TEST_F(Attente, EffectsGoThroughUntouched) {
  dessous.retient = true;
  EXPECT_TRUE(voix.ChargeSon(8, "s008.wav"));
  voix.JoueSurCanal(3, 8, -500, true);
  EXPECT_TRUE(voix.CanalOccupe(3));
  EXPECT_FALSE(voix.CanalOccupe(4));
  EXPECT_THAT(dessous.charges, ElementsAre(8));
  ASSERT_EQ(dessous.joues.size(), 1u);
  EXPECT_EQ(dessous.joues[0].canal, 3);
  EXPECT_EQ(dessous.joues[0].centibels, -500);
  EXPECT_TRUE(dessous.joues[0].boucle);
}

// The dialogue times a line by its header, which a line on its way already has whole.
TEST_F(Attente, TheGameSeesTheSameLineWhetherItsBytesHaveArrivedOrNot) {
  for (bool arrivee : {true, false}) {
    Jeu jeu;
    jeu.audio = &voix;
    jeu.volumeVoix = 100;
    const std::string f = Ligne("v.wav", arrivee);
    EXPECT_DOUBLE_EQ(ChargeVoix(jeu, f), 44136.0 / 44100.0) << arrivee;
    EXPECT_THAT(jeu.journal.dits, IsEmpty()) << "nothing is reported";
  }
  EXPECT_EQ(voix.VoixEnAttente(), dossier.Fichier("v.wav"));
}

}  // namespace
}  // namespace vash
