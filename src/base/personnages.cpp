#include "base/personnages.h"

namespace vash {

void Personnages::cree(const Profil& profil) {
  // Timers, counters and picture fields carry over from the previous character on purpose.
  etapePretre = 0;
  peutParler = true;
  anime = profil.repertoire == "m7";  // the one animated guide; the match is exact
  etat = Cycle::Repos;
  derniereVoix.clear();
  static_cast<Profil&>(*this) = profil;
  agressif = false;
}

}  // namespace vash
