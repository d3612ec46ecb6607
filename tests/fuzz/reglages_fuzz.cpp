// Any settings file, as a player may write it by hand: the reader never fails, and every
// setting it returns is one the game can use.
#include <cstdlib>
#include <sstream>

#include "base/reglages.h"
#include "fuzz/fichier_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  const std::string fichier = vash::fuzz::Ecrit("vashmire.ini", donnees, taille);
  std::ostringstream erreurs;
  const vash::Reglages r = vash::LitReglages(fichier, erreurs);
  for (int v : {r.volumeInterface, r.volumeMonde, r.volumeVoix, r.volumeMusique})
    if (v < 0 || v > 100) std::abort();
  return 0;
}
