// Any bytes given to the save-file reader: it refuses them or returns a slot whose numbers the
// game can use without reading outside its tables.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "world/sauvegarde_fichier.h"

namespace {

void Verifie(bool condition) {
  if (!condition) std::abort();
}

bool Entre(int v, int bas, int haut) {
  return v >= bas && v <= haut;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  const std::string octets(reinterpret_cast<const char*>(donnees), taille);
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
