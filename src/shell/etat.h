// The player's record, the transition record and the inventory entry: written whole by the
// save files, so their fields keep the game's order and widths.
#pragma once

#include <string>
#include <vector>

#include "shell/types.h"

namespace vash {

// An inventory entry, or the content of a safe.
struct Objet {
  Integer genre = 0;  // 0 drug, 1 mask; in a safe also -1 emptied, 2 and 3 keys, 4 trap
  Integer numero = 0;
  Integer porte = FAUX;  // the one mask worn
  bool operator==(const Objet&) const = default;
};

struct EtatJoueur {
  Integer clef1 = FAUX;
  Integer clef2 = FAUX;
  Integer pretresVaincus = 0;
  Integer etapeAstrale = 0;
  Integer compteurFinDialogue = 0;
  Integer salleX = 1;
  Integer salleY = 1;
  Integer salleChargeeX = 0;
  Integer salleChargeeY = 0;
  Integer zoneCourante = 0;
  Integer personnageChoisi = 0;
  Long moral = 50;
  Long courage = 50;
  Long intellect = 50;
  Long confiance = 50;
  Long moralMax = 100;
  Long courageMax = 100;
  Long intellectMax = 100;
  Long confianceMax = 100;
  // The allocated entries; after a trap safe one more than nbObjets may be allocated.
  std::vector<Objet> inventaire{Objet{1, 14, VRAI}};
  Integer nbObjets = 1;
  bool operator==(const EtatJoueur&) const = default;
};

struct EtatTransition {
  double luminosite = 0;
  Integer transitionRetour = FAUX;
  Integer transitionAction = FAUX;
  double vitesseTransition = 0;
  Long typeTransition = 0;
  Integer transitionInversee = FAUX;
  bool operator==(const EtatTransition&) const = default;
};

}  // namespace vash
