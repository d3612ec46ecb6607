#include "sound/musique.h"

#include <cmath>

#include "base/jeu.h"

namespace vash {

long CentibelsMusique(double volume) {
  return long(std::nearbyint(volume * 40 - 4000));
}

bool TerminateEngine(Jeu& jeu) {
  if (!jeu.musique->Chargee()) return true;
  jeu.musique->Arrete();
  return jeu.musique->Libere();
}

bool LoadMP3(Jeu& jeu, const std::string& chemin) {
  if (!TerminateEngine(jeu)) return false;
  // A missing or undecodable piece leaves the game without music.
  if (!jeu.musique->Charge(chemin)) return false;
  jeu.musique->Volume(0);
  jeu.musique->Positionne(0);
  SetPlayBackVolume(jeu, Long(std::nearbyint(jeu.volumeMusique)));
  return true;
}

bool SetPlayBackVolume(Jeu& jeu, Long v) {
  if (jeu.musique->Chargee()) jeu.musique->Volume(CentibelsMusique(v));
  return true;
}

bool PlayMP3(Jeu& jeu) {
  return jeu.musique->Chargee() && jeu.musique->Joue();
}

bool StopMP3(Jeu& jeu) {
  return jeu.musique->Chargee() && jeu.musique->Arrete();
}

void BoucleMusique(Jeu& jeu) {
  if (!jeu.musique->Chargee()) return;
  const double position = jeu.musique->Position();
  const double fin = jeu.musique->FinPosition();
  if (position == fin) {
    jeu.musique->Positionne(0);
    jeu.musique->Joue();
  }
}

}  // namespace vash
