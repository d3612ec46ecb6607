// Sound and music on SDL2_mixer. Without an audio device the game runs silent.
#pragma once

#include <array>
#include <string>

#include "base/audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;  // NOLINT(bugprone-reserved-identifier): SDL_mixer's name

namespace vash {

// Effects on mixing channels 0..20, voice lines on channel 21.
class MixerAudio : public Audio {
 public:
  MixerAudio();
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  bool ChargeSon(int numero, const std::string& fichier) override;
  bool CanalOccupe(int canal) override;
  void JoueSurCanal(int canal, int numero, long centibels, bool boucle) override;
  bool JoueVoix(const std::string& fichier, long centibels) override;
  void ArreteVoix() override;
  bool Ouvert() const { return ouvert_; }

 private:
  bool ouvert_ = false;
  std::array<Mix_Chunk*, 201> sons_{};
  Mix_Chunk* voix_ = nullptr;
};

class MixerMusique : public Musique {
 public:
  MixerMusique() = default;
  ~MixerMusique() override;
  MixerMusique(const MixerMusique&) = delete;
  MixerMusique& operator=(const MixerMusique&) = delete;

  bool Charge(const std::string& fichier) override;
  bool Libere() override;
  bool Joue() override;
  bool Arrete() override;
  void Volume(long centibels) override;
  double Position() override;
  double FinPosition() override;
  void Positionne(double secondes) override;
  bool Chargee() const override { return musique_ != nullptr; }

 private:
  Mix_Music* musique_ = nullptr;
  bool enMarche_ = false;  // running, as far as the game asked
  double depart_ = 0;      // where the next start begins
};

}  // namespace vash
