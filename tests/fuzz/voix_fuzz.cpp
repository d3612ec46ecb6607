// Any voice line: the WAV header read for its duration, and the text file beside it read and
// drawn on the message line. The duration is a number the dialogue can count down (finite, not
// negative); the text is at most 1000 bytes and holds no zero byte.
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "base/jeu.h"
#include "characters/texte_voix.h"
#include "fuzz/fichier_fuzz.h"
#include "graphics/texte.h"
#include "sound/son.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  const double duree = vash::DureeVoix(vash::fuzz::Ecrit("i000.wav", donnees, taille));
  if (!std::isfinite(duree) || duree < 0) std::abort();
  vash::Jeu jeu;
  std::ostringstream erreurs;
  jeu.journal.erreurs = &erreurs;
  const std::string texte = vash::LitTexteVoix(jeu, vash::fuzz::Ecrit("i000.txt", donnees, taille));
  if (texte.size() > 1000 || texte.find('\0') != std::string::npos) std::abort();
  vash::EcritTexte(jeu, 259, 643, 6, 20, texte, 40, 25);
  return 0;
}
