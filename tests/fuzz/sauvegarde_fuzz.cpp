// Any bytes given to the save-file reader: it refuses them or returns a slot whose numbers the
// game can use without reading outside its tables.
//
// Built twice. The plain target reads its input as a whole file. The compact one
// (VASH_FUZZ_COMPACT) reads records as a 16-bit length and that many bytes, and lays each one
// at the start of its 32000-byte record: the inputs stay small, so the fuzzer runs far faster
// and still reaches every record.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "world/sauvegarde_fichier.h"

namespace {

void Verifie(bool condition) {
  if (!condition) std::abort();
}

bool Entre(int v, int bas, int haut) {
  return v >= bas && v <= haut;
}

// The file that a compact input stands for.
std::string Deplie(const uint8_t* donnees, size_t taille) {
  std::string octets;
  size_t pos = 0;
  for (size_t k = 0; k < vash::NB_ENREGISTREMENTS + 1 && pos + 2 <= taille; ++k) {
    size_t n = size_t(donnees[pos]) | size_t(donnees[pos + 1]) << 8;
    pos += 2;
    n = std::min(n, taille - pos);
    octets.resize(k * vash::TAILLE_ENREGISTREMENT, '\0');
    octets.append(reinterpret_cast<const char*>(donnees + pos), n);
    pos += n;
  }
  return octets;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
#ifdef VASH_FUZZ_COMPACT
  const std::string octets = Deplie(donnees, taille);
#else
  const std::string octets(reinterpret_cast<const char*>(donnees), taille);
#endif
  const std::unique_ptr<vash::Sauvegarde> s = vash::LitSauvegarde(octets);
  if (!s) return 0;
  const vash::EtatJoueur& j = s->joueur;
  Verifie(Entre(j.zoneCourante, 0, vash::NB_ZONES));
  Verifie(Entre(j.salleX, 1, 4) && Entre(j.salleY, 1, 4));
  Verifie(Entre(j.nbObjets, 0, int(j.inventaire.size())));
  Verifie(j.inventaire.size() <= vash::MAX_OBJETS);
  Verifie(Entre(s->modeJeu, 0, 5));
  Verifie(s->transition.vitesseTransition > 0);
  Verifie(s->zones.size() == size_t(vash::NB_ZONES + 1));
  for (const auto& e : s->especes) Verifie(Entre(e.force, 0, 3) && Entre(e.faiblesse, 0, 3));
  return 0;
}
