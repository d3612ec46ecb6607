// Sound effects: the volume scale, the pool of 21 voices, the slots and the voice lines.
#include "sound/son.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <memory>

#include "base/audio_enregistreur.h"
#include "base/jeu.h"
#include "commun/dossier_temp.h"
#include "commun/wav.h"

namespace vash {
namespace {

using ::testing::ElementsAre;
namespace fs = std::filesystem;

// Checks sound effects and voice lines through a recording audio device that notes what it is
// asked to load and play. JoueSon looks for a free voice, and a sound that starts shows up both in
// the device's list and in the game's recent sounds. InitSon loads the numbered files of the snd
// folder, and ChargeVoix plays a line and returns its length from the WAV header. Every test has
// its own game and its own temporary data folder, filled by Entete with headers only.
struct Son : ::testing::Test {
  std::unique_ptr<Jeu> jeu = std::make_unique<Jeu>();
  // The cast is unchecked: it relies on a new Jeu coming with an AudioEnregistreur. It must also
  // stay declared after jeu, which it reads.
  AudioEnregistreur& audio = *static_cast<AudioEnregistreur*>(jeu->audio);
  DossierTemp dossier;
  Son() {
    fs::create_directories(dossier.Fichier("snd"));
    jeu->dossierDonnees = dossier.chemin;
  }
  // A WAV header with the given RIFF size and rate, followed by nothing.
  std::string Entete(const std::string& nom, uint32_t taille, uint32_t frequence) {
    dossier.Ecrit(nom, EnteteWav(taille, frequence));
    return dossier.Fichier(nom);
  }
};

TEST_F(Son, VolumesBecomeHundredthsOfADecibel) {
  // The scale is 50 units per point below 100, so 90 gives -500. Ties go to the even number: 0.25
  // gives -4987.5, hence -4988, and 0.75 gives -4962.5, hence -4962.
  const struct {
    double volume;
    long centibels;
  } cas[] = {{100, 0}, {90, -500}, {0, -5000}, {0.25, -4988}, {0.75, -4962}};  // halves to even
  for (const auto& c : cas) EXPECT_EQ(CentibelsSon(c.volume), c.centibels) << c.volume;
}

TEST_F(Son, TwentyOneSoundsPlayAtOnceAndTheTwentySecondIsDropped) {
  // Started sounds now keep their voice busy until the test frees it, so the pool can fill up.
  audio.retient = true;
  for (int i = 0; i < 22; ++i) JoueSon(*jeu, 8, 90, false);
  ASSERT_EQ(audio.joues.size(), 21u);
  for (int i = 0; i < 21; ++i) EXPECT_EQ(audio.joues[size_t(i)].canal, i);
  EXPECT_EQ(jeu->sonsRecents.size(), 21u) << "only started sounds are reported";

  audio.occupes[7] = false;  // voice 7 has finished
  // Voice 7 is the only free one, so the new sound must land there, with its own number, volume
  // and loop flag.
  JoueSon(*jeu, 11, 100, true);
  EXPECT_EQ(audio.joues.back().canal, 7);
  EXPECT_EQ(audio.joues.back().numero, 11);
  EXPECT_EQ(audio.joues.back().centibels, 0);
  EXPECT_TRUE(audio.joues.back().boucle);
}

TEST_F(Son, OnlyTheLatestSoundsAreKeptForTheReport) {
  for (int i = 0; i < 5000; ++i) JoueSon(*jeu, i % 201, 100, false);
  // Only an upper bound is checked, so the trimming may happen in any way that keeps the newest
  // sound last: here 4999 % 201 = 175.
  EXPECT_LE(jeu->sonsRecents.size(), 1024u);
  EXPECT_EQ(jeu->sonsRecents.back(), 4999 % 201);
}

TEST_F(Son, NumbersOutsideTheSlotsAreIgnored) {
  // Slots run from 0 to 200, so 201 is the first number past the end.
  for (int n : {-1, 201, 5000}) JoueSon(*jeu, n, 100, false);
  EXPECT_TRUE(audio.joues.empty());
  JoueSon(*jeu, 200, 100, false);
  EXPECT_THAT(jeu->sonsRecents, ElementsAre(200));
}

TEST_F(Son, OnlyTheSoundFilesPresentAreLoaded) {
  Entete("snd/s000.wav", 100, 22050);
  Entete("snd/s008.wav", 100, 22050);
  Entete("snd/s200.wav", 100, 22050);
  Entete("snd/s201.wav", 100, 22050);
  InitSon(*jeu);
  // s201.wav exists on disk but has no slot, so it is not loaded.
  EXPECT_THAT(audio.charges, ElementsAre(0, 8, 200));
}

TEST_F(Son, AVoiceLinePlaysAtTheVoiceVolumeAndLastsWhatItsHeaderSays) {
  jeu->volumeVoix = 100;
  const struct {
    uint32_t taille, frequence;
    double duree;
  } cas[] = {
      {36 + 44100, 22050, 44136.0 / 44100.0},  // about a second, header included
      {36 + 88200, 44100, 88236.0 / 88200.0},
      {36, 0, 0},  // a damaged header does not divide by zero
  };
  // The length is the whole RIFF size over two bytes per sample: 44136 / (2 * 22050) is slightly
  // over one second. A zero rate gives 0.
  for (const auto& c : cas) {
    const std::string f = Entete("v.wav", c.taille, c.frequence);
    EXPECT_DOUBLE_EQ(ChargeVoix(*jeu, f), c.duree);
    EXPECT_EQ(audio.voix.back(), f);
    EXPECT_EQ(audio.volumeVoix, 0);
  }
  EXPECT_EQ(ChargeVoix(*jeu, dossier.Fichier("absent.wav")), 0) << "a missing line is silent";
  // Four bytes, too few for a header, so no length can be read from them.
  dossier.Ecrit("court.wav", "RIFF");
  EXPECT_EQ(ChargeVoix(*jeu, dossier.Fichier("court.wav")), 0) << "a truncated header too";
}

// A line is there once its file is as long as its header says; whatever cannot be told that way
// counts as there, so that playing it fails as it always did.
TEST_F(Son, AVoiceLineHasArrivedWhenItHoldsWhatItsHeaderAnnounces) {
  const std::string entier = WavLa(0.1);
  const struct {
    const char* nom;
    std::string octets;
    bool arrivee;
  } cas[] = {
      {"entete.wav", entier.substr(0, 44), false},
      {"moitie.wav", entier.substr(0, entier.size() / 2), false},
      {"presque.wav", entier.substr(0, entier.size() - 1), false},
      {"entier.wav", entier, true},
      {"plus.wav", entier + "LIST", true},
      {"court.wav", "RIFF", true},
      {"vide.wav", "", true},
      {"autre.wav", "OggS" + entier.substr(4, 40), true},
  };
  for (const auto& c : cas) {
    dossier.Ecrit(c.nom, c.octets);
    EXPECT_EQ(VoixArrivee(dossier.Fichier(c.nom)), c.arrivee) << c.nom;
  }
  EXPECT_TRUE(VoixArrivee(dossier.Fichier("absent.wav")));
  EXPECT_TRUE(VoixArrivee(dossier.chemin)) << "a folder";
}

}  // namespace
}  // namespace vash
