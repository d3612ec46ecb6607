/*
 * Small helpers on the shared game state: they take an item out of the inventory, add to the
 * screen flash, look up species texts and read the clock.
 */
#include "base/partage.h"

#include "base/jeu.h"

namespace vash {

void RetireObjet(Jeu& jeu, int index) {
  EtatJoueur& j = jeu.joueur;
  if (index < 0 || index >= j.nbObjets) return;
  // With 4 items and index 1, items 2 and 3 move to slots 1 and 2, then the count and the size
  // become 3.
  for (int k = index; k <= j.nbObjets - 2; ++k)
    j.inventaire[size_t(k)] = j.inventaire[size_t(k) + 1];
  j.nbObjets = Integer(j.nbObjets - 1);
  j.inventaire.resize(size_t(j.nbObjets));
}

void AjouteFlash(Jeu& jeu, double r, double g, double b) {
  jeu.flashCibleRouge += r;
  jeu.flashCibleVert += g;
  jeu.flashCibleBleu += b;
}

namespace {

const std::string& TexteDeLEspece(const Jeu& jeu, Integer espece, std::string Espece::*champ) {
  // Static, so the returned reference stays valid after the call.
  static const std::string aucun;
  if (espece < 0 || size_t(espece) >= jeu.especes.size()) return aucun;
  return jeu.especes[size_t(espece)].*champ;
}

}  // namespace

const std::string& NomDeLEspece(const Jeu& jeu, Integer espece) {
  return TexteDeLEspece(jeu, espece, &Espece::nom);
}

const std::string& MasqueDeLEspece(const Jeu& jeu, Integer espece) {
  return TexteDeLEspece(jeu, espece, &Espece::masque);
}

double Temps(Jeu& jeu) {
  return double(jeu.horloge->Millisecondes()) / 1000.0;
}

}  // namespace vash
