#include "sound/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/arrondi.h"
#include "sound/mixer_wav.h"

namespace vash {

namespace {

constexpr int CANAL_VOIX = NB_CANAUX;  // the one channel after the pool

// Hundredths of a decibel to the mixer's 0..128 scale.
int VolumeMixer(long centibels) {
  const double gain = std::pow(10.0, double(centibels) / 2000.0);
  return std::clamp(int(Arrondi(gain * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

bool OuvrePeripherique() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

// The mixer converts a sound to the device's format in a buffer sized for the conversion's
// widest step (several times the sound, at 44.1 kHz stereo), and keeps that buffer: it is given
// back down to the sound's own length.
void Ajuste(Mix_Chunk& s) {
  if (!s.allocated || s.alen == 0) return;
  if (auto* juste = static_cast<Uint8*>(SDL_realloc(s.abuf, s.alen))) s.abuf = juste;
}

// A sound file as a chunk of the device's format, no larger than its samples: the mixer's own
// loader converts in a buffer several times larger (a long voice line briefly took 7 MiB), and
// keeps it. Files that are no WAV go through that loader.
Mix_Chunk* ChargeChunk(const std::string& fichier) {
  Uint32 longueur = 0;
  if (Uint8* samples = ConvertitWav(fichier, longueur)) {
    if (Mix_Chunk* s = Mix_QuickLoad_RAW(samples, longueur)) {
      s->allocated = 1;  // freed with the chunk
      return s;
    }
    SDL_free(samples);
    return nullptr;
  }
  Mix_Chunk* s = Mix_LoadWAV(fichier.c_str());
  if (s) Ajuste(*s);
  return s;
}

}  // namespace

MixerAudio::MixerAudio() {
  Mix_Init(MIX_INIT_MP3);
  ouvert_ = OuvrePeripherique();
  if (!ouvert_) {
    // No sound card: SDL's dummy driver keeps the mixer (and the pool's timing) alive.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ouvert_ = OuvrePeripherique();
  }
  if (ouvert_) Mix_AllocateChannels(NB_CANAUX + 1);
}

MixerAudio::~MixerAudio() {
  if (ouvert_) Mix_HaltChannel(-1);
  for (Mix_Chunk*& s : sons_) {
    if (s) Mix_FreeChunk(s);
    s = nullptr;
  }
  if (voix_) Mix_FreeChunk(voix_);
  if (ouvert_) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Mix_Quit();
}

// False only when the file cannot be used: without a device there is nothing to load into, and
// the file is not at fault.
bool MixerAudio::ChargeSon(int numero, const std::string& fichier) {
  if (numero < 0 || numero >= int(sons_.size())) return false;
  if (!ouvert_) return true;
  Mix_Chunk* s = ChargeChunk(fichier);
  if (!s) return false;
  if (sons_[size_t(numero)]) Mix_FreeChunk(sons_[size_t(numero)]);
  sons_[size_t(numero)] = s;
  return true;
}

bool MixerAudio::CanalOccupe(int canal) {
  return ouvert_ && Mix_Playing(canal) != 0;
}

void MixerAudio::JoueSurCanal(int canal, int numero, long centibels, bool boucle) {
  if (!ouvert_ || numero < 0 || numero >= int(sons_.size())) return;
  Mix_Chunk* s = sons_[size_t(numero)];
  if (!s) return;  // an empty slot plays nothing
  Mix_Volume(canal, VolumeMixer(centibels));
  Mix_PlayChannel(canal, s, boucle ? -1 : 0);
}

bool MixerAudio::JoueVoix(const std::string& fichier, long centibels) {
  if (!ouvert_) return true;  // silent, as every sound is without a device
  ArreteVoix();               // a new line stops the previous one
  if (voix_) Mix_FreeChunk(voix_);
  voix_ = ChargeChunk(fichier);
  if (!voix_) return false;
  Mix_Volume(CANAL_VOIX, VolumeMixer(centibels));
  return Mix_PlayChannel(CANAL_VOIX, voix_, 0) >= 0;
}

void MixerAudio::ArreteVoix() {
  if (ouvert_) Mix_HaltChannel(CANAL_VOIX);
}

MixerMusique::~MixerMusique() {
  Libere();
}

bool MixerMusique::Charge(const std::string& fichier) {
  Libere();
  SDL_RWops* rw = SDL_RWFromFile(fichier.c_str(), "rb");
  if (!rw) return false;
  musique_ = Mix_LoadMUSType_RW(rw, MUS_MP3, 1);
  depart_ = 0;
  enMarche_ = false;
  return musique_ != nullptr;
}

bool MixerMusique::Libere() {
  if (!musique_) return true;
  Mix_HaltMusic();
  Mix_FreeMusic(musique_);
  musique_ = nullptr;
  enMarche_ = false;
  return true;
}

bool MixerMusique::Joue() {
  if (!musique_) return false;
  if (Mix_PlayingMusic() && Mix_PausedMusic()) {
    Mix_ResumeMusic();
  } else if (!Mix_PlayingMusic()) {
    if (Mix_PlayMusic(musique_, 0) != 0) return false;
    if (depart_ > 0) Mix_SetMusicPosition(depart_);
  }
  depart_ = 0;
  enMarche_ = true;
  return true;
}

bool MixerMusique::Arrete() {
  if (!musique_) return false;
  if (Mix_PlayingMusic()) Mix_PauseMusic();
  enMarche_ = false;
  return true;
}

void MixerMusique::Volume(long centibels) {
  Mix_VolumeMusic(VolumeMixer(centibels));
}

double MixerMusique::Position() {
  if (!musique_) return 0;
  // The mixer stops at the end of the piece; the game sees that as the end position.
  if (enMarche_ && !Mix_PlayingMusic()) return FinPosition();
  const double p = Mix_GetMusicPosition(musique_);
  return p < 0 ? 0 : p;
}

double MixerMusique::FinPosition() {
  if (!musique_) return 0;
  // An unknown length never matches a position, except the end seen by Position.
  const double d = Mix_MusicDuration(musique_);
  return d < 0 ? std::numeric_limits<double>::infinity() : d;
}

void MixerMusique::Positionne(double secondes) {
  if (!musique_) return;
  if (Mix_PlayingMusic() && Mix_PausedMusic()) {
    Mix_SetMusicPosition(secondes);
  } else if (Mix_PlayingMusic()) {
    // The mixer may still count the piece as playing when its end has come; a position set
    // then is lost as it stops, and the piece would be rewound a second time. Starting the
    // piece again from the position holds in every case.
    Mix_HaltMusic();
    if (Mix_PlayMusic(musique_, 0) == 0 && secondes > 0) Mix_SetMusicPosition(secondes);
  } else {
    depart_ = secondes;
  }
}

}  // namespace vash
