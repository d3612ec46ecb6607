#include "sound/mixer_wav.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vash {

namespace {

// The converted samples, in SDL's memory so that the mixer can free them with their chunk.
struct Sortie {
  Uint8* donnees = nullptr;
  size_t capacite = 0, rempli = 0;

  bool Reserve(size_t n) {
    if (n <= capacite) return true;
    auto* plus = static_cast<Uint8*>(SDL_realloc(donnees, n));
    if (!plus) return false;
    donnees = plus;
    capacite = n;
    return true;
  }
  // Takes all the stream has converted so far.
  bool Recoit(SDL_AudioStream* flux) {
    for (int n = 0; (n = SDL_AudioStreamAvailable(flux)) > 0;) {
      if (!Reserve(std::max(rempli + size_t(n), capacite + capacite / 4))) return false;
      const int lu = SDL_AudioStreamGet(flux, donnees + rempli, n);
      if (lu <= 0) return true;
      rempli += size_t(lu);
    }
    return true;
  }
};

// Puts `taille` bytes through the stream a piece at a time, so that its work buffer stays small,
// and collects what comes out.
bool Convertit(SDL_AudioStream* flux, const Uint8* brut, Uint32 taille, Sortie& sortie) {
  constexpr Uint32 MORCEAU = 1 << 16;
  for (Uint32 fait = 0; fait < taille; fait += MORCEAU) {
    if (SDL_AudioStreamPut(flux, brut + fait, int(std::min(MORCEAU, taille - fait))) != 0) {
      return false;
    }
    if (!sortie.Recoit(flux)) return false;
  }
  return true;
}

}  // namespace

Uint8* ConvertitWav(const std::string& fichier, Uint32& longueur) {
  int frequence = 0, canaux = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequence, &format, &canaux) == 0) return nullptr;
  SDL_AudioSpec source{};
  Uint8* brut = nullptr;
  Uint32 taille = 0;
  if (!SDL_LoadWAV(fichier.c_str(), &source, &brut, &taille)) return nullptr;
  SDL_AudioStream* flux = SDL_NewAudioStream(source.format, source.channels, source.freq, format,
                                             Uint8(canaux), frequence);
  // The stream keeps its resampler's last frames back even when flushed (about a thousand):
  // four thousand frames of silence push them out, and are cut off again.
  const std::vector<Uint8> silence(4096u * source.channels * SDL_AUDIO_BITSIZE(source.format) / 8,
                                   Uint8(source.silence));
  // The length changes by the ratio of the formats; room is made for all of it at once.
  const double rapport = double(frequence) * canaux * SDL_AUDIO_BITSIZE(format) /
                         (double(source.freq) * source.channels * SDL_AUDIO_BITSIZE(source.format));
  Sortie sortie;
  const bool ok = flux &&
                  sortie.Reserve(size_t(double(taille + silence.size()) * rapport) + 4096) &&
                  Convertit(flux, brut, taille, sortie) &&
                  Convertit(flux, silence.data(), Uint32(silence.size()), sortie) &&
                  SDL_AudioStreamFlush(flux) == 0 && sortie.Recoit(flux);
  if (flux) SDL_FreeAudioStream(flux);
  SDL_FreeWAV(brut);
  const size_t trame = size_t(canaux) * SDL_AUDIO_BITSIZE(format) / 8;
  const size_t attendu = size_t(std::llround(double(taille) * rapport)) / trame * trame;
  longueur = Uint32(std::min(sortie.rempli, attendu));
  if (!ok || longueur == 0) {
    SDL_free(sortie.donnees);
    return nullptr;
  }
  auto* juste = static_cast<Uint8*>(SDL_realloc(sortie.donnees, longueur));
  return juste ? juste : sortie.donnees;
}

}  // namespace vash
