// The audio device: numbered effects played on a pool of voices, one voice-line channel, and
// the music. One real implementation (SDL2_mixer), one recorder for tests.
#pragma once

#include <string>
#include <vector>

namespace vash {

constexpr int NB_CANAUX = 21;

class Audio {
 public:
  virtual ~Audio() = default;
  // Decodes a sound file into slot `numero`; false when it cannot be read.
  virtual bool ChargeSon(int numero, const std::string& fichier) = 0;
  // Whether pool voice `canal` (0..20) is still playing.
  virtual bool CanalOccupe(int canal) = 0;
  // Plays slot `numero` on pool voice `canal` at a volume in hundredths of a decibel.
  virtual void JoueSurCanal(int canal, int numero, long centibels, bool boucle) = 0;
  // Plays a voice line once on its own channel (stopping the previous one); false when the file
  // cannot be read.
  virtual bool JoueVoix(const std::string& fichier, long centibels) = 0;
  // Stops the voice line playing, if any.
  virtual void ArreteVoix() = 0;
};

class Musique {
 public:
  virtual ~Musique() = default;
  virtual bool Charge(const std::string& fichier) = 0;
  virtual bool Libere() = 0;
  virtual bool Joue() = 0;
  virtual bool Arrete() = 0;
  virtual void Volume(long centibels) = 0;
  virtual double Position() = 0;
  virtual double FinPosition() = 0;
  virtual void Positionne(double secondes) = 0;
  virtual bool Chargee() const = 0;
};

struct EtatSon {
  float volumeInterface = 0;
  float volumeMonde = 0;
  float volumeVoix = 0;
  float volumeMusique = 0;
  // Numbers of the sounds started since the control mode last reported them.
  std::vector<int> sonsRecents;
};

}  // namespace vash
