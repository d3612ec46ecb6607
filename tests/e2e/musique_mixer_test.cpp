// The music on the real mixer, with SDL's dummy sound driver and a short piece made by lame: the
// end of the piece starts it again exactly once, and a focus lost with mute_when_unfocused gives
// the music back when the focus returns.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "base/jeu.h"
#include "commun/dossier_temp.h"
#include "commun/wav.h"
#include "shell/evenements.h"
#include "sound/mixer_audio.h"
#include "sound/musique.h"

namespace vash {
namespace {

using Horloge = std::chrono::steady_clock;

// `secondes` of a 440 Hz tone as an MP3; empty when lame is missing.
std::string PieceCourte(const DossierTemp& dossier, double secondes) {
  dossier.Ecrit("court.wav", WavLa(secondes));
  const std::string commande = "lame --quiet -b 64 " + dossier.Fichier("court.wav") + " " +
                               dossier.Fichier("court.mp3") + " 2>/dev/null";
  return std::system(commande.c_str()) == 0 ? dossier.Fichier("court.mp3") : std::string();
}

// Counts the rewinds of the piece and when they came.
class MusiqueComptee : public MixerMusique {
 public:
  void Positionne(double secondes) override {
    if (secondes == 0) retours.push_back(Horloge::now());
    MixerMusique::Positionne(secondes);
  }
  std::vector<Horloge::time_point> retours;
};

class MusiqueMixer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  void SetUp() override {
    ASSERT_TRUE(audio.Ouvert()) << SDL_GetError();
    piece = PieceCourte(dossier, 0.3);
    if (piece.empty()) GTEST_SKIP() << "lame is needed to make the piece";
    ASSERT_TRUE(LoadMP3(musique, piece, 100)) << Mix_GetError();
    musique.retours.clear();
  }
  DossierTemp dossier;
  MixerAudio audio;
  MusiqueComptee musique;
  std::string piece;
};

TEST_F(MusiqueMixer, TheEndOfThePieceStartsItAgainOnce) {
  ASSERT_TRUE(PlayMP3(musique));
  const auto debut = Horloge::now();
  while (Horloge::now() - debut < std::chrono::milliseconds(1500)) {
    BoucleMusique(musique);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_GE(musique.retours.size(), 2u) << "the piece of 0.3 s was not started again";
  for (size_t k = 1; k < musique.retours.size(); ++k)
    EXPECT_GT(musique.retours[k] - musique.retours[k - 1], std::chrono::milliseconds(150))
        << "rewinds " << k - 1 << " and " << k << " came one after the other";
  EXPECT_TRUE(Mix_PlayingMusic());
}

TEST_F(MusiqueMixer, MutedWithoutFocusTheMusicComesBackWithIt) {
  Jeu jeu;
  jeu.musique = &musique;
  jeu.jeuEnCours = true;
  jeu.reglages.muetSansFocus = true;
  ASSERT_TRUE(PlayMP3(musique));
  EvenementFocusPerdu(jeu);
  EXPECT_TRUE(JeuTenu(jeu));
  EXPECT_FALSE(Mix_PlayingMusic() && !Mix_PausedMusic()) << "the music played on without focus";
  EvenementFocusPerdu(jeu);  // a second loss changes nothing
  EvenementFocusGagne(jeu);
  EXPECT_FALSE(JeuTenu(jeu));
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_FALSE(Mix_PausedMusic()) << "the music stayed paused after the focus came back";
}

}  // namespace
}  // namespace vash
