// Sound files converted for the real mixer (SDL's dummy driver): a piece at a time, as the
// mixer's own loader would convert them whole.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "commun/dossier_temp.h"
#include "commun/wav.h"
#include "sound/mixer_audio.h"
#include "sound/mixer_wav.h"

namespace vash {
namespace {

class SonMixer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  void SetUp() override { ASSERT_TRUE(audio.Ouvert()) << SDL_GetError(); }
  DossierTemp dossier;
  MixerAudio audio;
};

TEST_F(SonMixer, AWavConvertsAsTheMixersOwnLoaderConvertsIt) {
  dossier.Ecrit("la.wav", WavLa(2.5));  // longer than a piece of the conversion
  const std::string fichier = dossier.Fichier("la.wav");
  Uint32 longueur = 0;
  Uint8* samples = ConvertitWav(fichier, longueur);
  ASSERT_NE(samples, nullptr) << SDL_GetError();
  Mix_Chunk* reference = Mix_LoadWAV(fichier.c_str());
  ASSERT_NE(reference, nullptr) << Mix_GetError();
  // 44.1 kHz stereo 16-bit: four times the bytes, within a few frames of the resampler's edges.
  EXPECT_NEAR(double(longueur), double(reference->alen), 64);
  const size_t n = std::min<size_t>(longueur, reference->alen) / 2;
  std::vector<int16_t> a(n), b(n);
  std::memcpy(a.data(), samples, n * 2);
  std::memcpy(b.data(), reference->abuf, n * 2);
  int ecart = 0, crete = 0;
  for (size_t i = 64; i + 64 < n; ++i) {
    ecart = std::max(ecart, std::abs(a[i] - b[i]));
    crete = std::max(crete, std::abs(int(a[i])));
  }
  EXPECT_NEAR(crete, 8000, 100);
  EXPECT_LE(ecart, 80) << "the tone is 8000 high";
  SDL_free(samples);
  Mix_FreeChunk(reference);
}

TEST_F(SonMixer, WhatIsNoWavIsLeftToTheMixer) {
  std::string tronque = WavLa(0.5);
  tronque.resize(30);
  dossier.Ecrit("tronque.wav", tronque);
  dossier.Ecrit("texte.wav", "pas un son");
  for (const char* nom : {"tronque.wav", "texte.wav", "absent.wav"}) {
    Uint32 longueur = 0;
    EXPECT_EQ(ConvertitWav(dossier.Fichier(nom), longueur), nullptr) << nom;
  }
}

}  // namespace
}  // namespace vash
