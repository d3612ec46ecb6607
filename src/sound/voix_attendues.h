// Voice lines whose bytes are still on their way: a page starts the game before every line has
// downloaded, and a line whose file is still a bare header must not stop the dialogue. The game
// sees such a line start as usual; the page's shell plays it once its bytes are there.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "base/audio.h"

namespace vash {

// What becomes of a voice line whose bytes were not there: it waits, it plays, or it is forgotten
// unheard.
enum class SortVoix : uint8_t { Attend, Joue, Oublie };

// Audio that holds back the one voice line not yet arrived and forwards everything else to the
// audio beneath it.
class VoixAttendues : public Audio {
 public:
  // Told of each line that starts waiting, of each line that plays (at once or after its wait),
  // and of each waiting line forgotten.
  using Signal = std::function<void(SortVoix, const std::string&)>;

  explicit VoixAttendues(Audio& dessous, Signal signale = {})
      : dessous_(dessous), signale_(std::move(signale)) {}

  bool ChargeSon(int numero, const std::string& fichier) override {
    return dessous_.ChargeSon(numero, fichier);
  }
  bool CanalOccupe(int canal) override { return dessous_.CanalOccupe(canal); }
  void JoueSurCanal(int canal, int numero, long centibels, bool boucle) override {
    dessous_.JoueSurCanal(canal, numero, centibels, boucle);
  }
  // A line not yet arrived stops the one playing, as a new line would, and waits in its place:
  // the game is told it started, so that nothing of the game differs from a line at hand.
  bool JoueVoix(const std::string& fichier, long centibels) override;
  void ArreteVoix() override;

  // The file of the line waiting; empty when none waits.
  const std::string& VoixEnAttente() const { return attendue_; }
  // Plays the waiting line now, at `centibels`, and forgets it; whether it started.
  bool JoueVoixEnAttente(long centibels);
  void OublieVoixEnAttente();

 private:
  void Signale(SortVoix sort, const std::string& fichier) const {
    if (signale_) signale_(sort, fichier);
  }

  Audio& dessous_;
  Signal signale_;
  std::string attendue_;
};

}  // namespace vash
