/*
 * Drives one piece through the Musique interface: loading first stops and frees the piece held
 * before, and a poll rewinds it at its end. No state is kept here.
 */
#include "sound/musique.h"

#include <cmath>

#include "base/arrondi.h"
#include "base/audio.h"

namespace vash {

long CentibelsMusique(double volume) {
  // A volume of 50 gives 50 * 40 - 4000 = -2000, or -20 dB.
  return Arrondi(volume * 40 - 4000);
}

bool TerminateEngine(Musique& musique) {
  if (!musique.Chargee()) return true;
  musique.Arrete();
  return musique.Libere();
}

bool LoadMP3(Musique& musique, const std::string& chemin, double volume) {
  if (!TerminateEngine(musique)) return false;
  // A missing or undecodable piece leaves the game without music.
  if (!musique.Charge(chemin)) return false;
  musique.Volume(0);
  musique.Positionne(0);
  SetPlayBackVolume(musique, Arrondi(volume));
  return true;
}

bool SetPlayBackVolume(Musique& musique, Long v) {
  if (musique.Chargee()) musique.Volume(CentibelsMusique(v));
  return true;
}

bool PlayMP3(Musique& musique) {
  return musique.Chargee() && musique.Joue();
}

bool StopMP3(Musique& musique) {
  return musique.Chargee() && musique.Arrete();
}

void BoucleMusique(Musique& musique) {
  if (!musique.Chargee()) return;
  const double position = musique.Position();
  const double fin = musique.FinPosition();
  // Exact equality suffices: once the piece runs out, MixerMusique's Position returns FinPosition
  // itself, and an unknown length compares infinity with infinity.
  if (position == fin) {
    musique.Positionne(0);
    musique.Joue();
  }
}

}  // namespace vash
