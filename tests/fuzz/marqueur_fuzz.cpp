// Any FirstRun.dat: the first start reads it and either leaves everything alone or completes
// the first start, after which the marker holds 1. The four slots exist already (empty files
// stand for them), so that no input makes the game write 13 MB.
#include <cstdlib>
#include <sstream>

#include "base/jeu.h"
#include "fuzz/fichier_fuzz.h"
#include "world/sauvegarde.h"
#include "world/sauvegarde_fichier.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  for (const char* slot : {"save1.dat", "save2.dat", "save3.dat", "save4.dat"})
    vash::fuzz::Ecrit(slot, nullptr, 0);
  const std::string marqueur = vash::fuzz::Ecrit("FirstRun.dat", donnees, taille);
  vash::Jeu jeu;
  jeu.dossierSauvegarde = vash::fuzz::Dossier();
  std::ostringstream erreurs;
  jeu.journal.erreurs = &erreurs;
  vash::PremierDemarrage(jeu);
  FILE* f = std::fopen(marqueur.c_str(), "rb");
  const int premier = f ? std::fgetc(f) : EOF;
  if (f) std::fclose(f);
  if (premier == EOF || premier == 0) std::abort();  // the first start did not complete
  if (jeu.joueur.zoneCourante != 0) std::abort();
  return 0;
}
