// The music: loading, volume, the restart at the end, and a game without music.
#include "sound/musique.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/audio_enregistreur.h"
#include "base/jeu.h"

namespace vash {
namespace {

// Remembers how often the piece was released, and can refuse to load.
class MusiqueEspion : public MusiqueEnregistreuse {
 public:
  bool Charge(const std::string& f) override {
    // Returns before the base class is reached, so a refused load leaves the recorded state
    // untouched.
    if (!lisible) return false;
    return MusiqueEnregistreuse::Charge(f);
  }
  bool Libere() override {
    // Counts every call, even one made with nothing loaded; that is how the tests see whether
    // LoadMP3 released a piece needlessly.
    ++liberations;
    return MusiqueEnregistreuse::Libere();
  }
  bool lisible = true;
  int liberations = 0;
};

struct Musique_ : ::testing::Test {
  std::unique_ptr<Jeu> jeu = std::make_unique<Jeu>();
  MusiqueEspion musique;
  Musique_() {
    // The game plays through the spy, so the tests read the effects of each call straight from
    // this member.
    jeu->musique = &musique;
    jeu->volumeMusique = 70;
  }
};

TEST_F(Musique_, VolumesBecomeHundredthsOfADecibel) {
  // The scale is linear, 40 units per point below 100: 70 gives (70 - 100) * 40 = -1200 and 0
  // gives -4000.
  const struct {
    double volume;
    long centibels;
  } cas[] = {{100, 0}, {70, -1200}, {0, -4000}};
  for (const auto& c : cas) EXPECT_EQ(CentibelsMusique(c.volume), c.centibels);
}

TEST_F(Musique_, LoadingStartsAtTheBeginningAtTheMusicVolume) {
  // A leftover position, to prove that loading rewinds.
  musique.position = 42;
  EXPECT_TRUE(LoadMP3(*jeu->musique, "dossier/1.mp3", jeu->volumeMusique));
  EXPECT_EQ(musique.fichier, "dossier/1.mp3");
  EXPECT_EQ(musique.position, 0);
  EXPECT_EQ(musique.volume, -1200);
  EXPECT_TRUE(PlayMP3(*jeu->musique));
  EXPECT_TRUE(musique.joue);
  EXPECT_TRUE(StopMP3(*jeu->musique));
  EXPECT_FALSE(musique.joue);
  EXPECT_TRUE(SetPlayBackVolume(*jeu->musique, 100));
  EXPECT_EQ(musique.volume, 0);
}

TEST_F(Musique_, LoadingTwiceReleasesTheFirstPiece) {
  LoadMP3(*jeu->musique, "a.mp3", jeu->volumeMusique);
  // The first load has nothing to release; the second must release exactly once.
  EXPECT_EQ(musique.liberations, 0);
  LoadMP3(*jeu->musique, "b.mp3", jeu->volumeMusique);
  EXPECT_EQ(musique.liberations, 1);
  EXPECT_EQ(musique.fichier, "b.mp3");
  EXPECT_TRUE(TerminateEngine(*jeu->musique));
  EXPECT_FALSE(musique.Chargee());
}

TEST_F(Musique_, ThePieceRestartsWhenItReachesItsEnd) {
  LoadMP3(*jeu->musique, "1.mp3", jeu->volumeMusique);
  PlayMP3(*jeu->musique);
  // Just short of the end nothing restarts, so the count stays at the one launch made by PlayMP3.
  // At 180 the piece rewinds and a second launch is counted.
  musique.position = 179.9;
  BoucleMusique(*jeu->musique);
  EXPECT_EQ(musique.lancements, 1);
  musique.position = 180;
  BoucleMusique(*jeu->musique);
  EXPECT_EQ(musique.position, 0);
  EXPECT_EQ(musique.lancements, 2);
}

TEST_F(Musique_, AnUnreadablePieceLeavesTheGameWithoutMusic) {
  musique.lisible = false;
  EXPECT_FALSE(LoadMP3(*jeu->musique, "absent.mp3", jeu->volumeMusique));
  EXPECT_FALSE(PlayMP3(*jeu->musique));
  EXPECT_FALSE(StopMP3(*jeu->musique));
  // A marker the conversion of 70 cannot give, as that would be -1200: if it is still 7, the
  // volume was not touched, although the call reports success.
  musique.volume = 7;
  EXPECT_TRUE(SetPlayBackVolume(*jeu->musique, 70));
  EXPECT_EQ(musique.volume, 7) << "no piece: no volume";
  // Standing at the end is not enough to restart: a piece must be loaded.
  musique.position = musique.fin;
  BoucleMusique(*jeu->musique);
  EXPECT_EQ(musique.lancements, 0);
}

}  // namespace
}  // namespace vash
