#include "sound/mixer_wav.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vash {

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
  constexpr Uint32 MORCEAU = 1 << 16;
  // Four thousand frames of silence, whatever the file's format.
  const Uint32 bourrage = 4096u * source.channels * SDL_AUDIO_BITSIZE(source.format) / 8;
  Uint8* sortie = nullptr;
  size_t capacite = 0, rempli = 0;
  bool ok = flux != nullptr;
  const auto recoit = [&] {
    for (int n = 0; ok && (n = SDL_AudioStreamAvailable(flux)) > 0;) {
      if (rempli + size_t(n) > capacite) {
        capacite = std::max(rempli + size_t(n), capacite + capacite / 4);
        auto* plus = static_cast<Uint8*>(SDL_realloc(sortie, capacite));
        if (!plus) {
          ok = false;
          return;
        }
        sortie = plus;
      }
      const int lu = SDL_AudioStreamGet(flux, sortie + rempli, n);
      if (lu <= 0) return;
      rempli += size_t(lu);
    }
  };
  // Its length changes by the ratio of the formats; room is made for all of it at once.
  const double rapport = double(frequence) * canaux * SDL_AUDIO_BITSIZE(format) /
                         (double(source.freq) * source.channels * SDL_AUDIO_BITSIZE(source.format));
  if (ok) {
    capacite = size_t(double(taille + bourrage) * rapport) + 4096;
    sortie = static_cast<Uint8*>(SDL_malloc(capacite));
    ok = sortie != nullptr;
  }
  for (Uint32 fait = 0; ok && fait < taille; fait += MORCEAU) {
    ok = SDL_AudioStreamPut(flux, brut + fait, int(std::min(MORCEAU, taille - fait))) == 0;
    if (ok) recoit();
  }
  // The stream keeps its resampler's last frames back even when flushed (about a thousand):
  // silence pushes them out, and is cut off again.
  const std::vector<Uint8> silence(bourrage, Uint8(source.silence));
  if (ok) ok = SDL_AudioStreamPut(flux, silence.data(), int(silence.size())) == 0;
  if (ok) ok = SDL_AudioStreamFlush(flux) == 0;
  if (ok) recoit();
  const size_t trame = size_t(canaux) * SDL_AUDIO_BITSIZE(format) / 8;
  rempli = std::min(rempli, size_t(std::llround(double(taille) * rapport)) / trame * trame);
  if (flux) SDL_FreeAudioStream(flux);
  SDL_FreeWAV(brut);
  if (!ok || rempli == 0) {
    SDL_free(sortie);
    return nullptr;
  }
  longueur = Uint32(rempli);
  auto* juste = static_cast<Uint8*>(SDL_realloc(sortie, rempli));
  return juste ? juste : sortie;
}

}  // namespace vash
