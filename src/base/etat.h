// The player's record, the transition record and the inventory entry: written whole by the
// save files, so their fields keep the game's order and widths.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "base/types.h"

namespace vash {

// What an inventory entry or a safe holds. Saved: the values never change.
namespace GenreObjet {
enum : Integer {
  Vide = -1,  // a safe emptied
  Drogue = 0,
  Masque = 1,
  Clef1 = 2,
  Clef2 = 3,
  Piege = 4,
};
}  // namespace GenreObjet

// An inventory entry, or the content of a safe.
struct Objet {
  Integer genre = GenreObjet::Drogue;
  Integer numero = 0;
  Integer porte = FAUX;  // the one mask worn
  bool operator==(const Objet&) const = default;
};

// The two species the game places by their number (the other thirteen are generated): the black
// priests, and the entity that waits in zone 100.
constexpr Integer ESPECE_PRETRE_NOIR = 13;
constexpr Integer ESPECE_ENTITE = 14;

// What a new player carries: the entity's mask ("Masque de pretre noir"), worn.
constexpr Objet MASQUE_DE_DEPART{GenreObjet::Masque, ESPECE_ENTITE, VRAI};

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
  std::vector<Objet> inventaire{MASQUE_DE_DEPART};
  Integer nbObjets = 1;
  bool operator==(const EtatJoueur&) const = default;

  // The entries that count: the first nbObjets, never past the allocated ones (a save file may
  // say otherwise).
  size_t NbObjetsValides() const {
    return std::min(size_t(std::max<Integer>(nbObjets, 0)), inventaire.size());
  }
  Objet* ObjetValide(Long i) {
    return i >= 0 && size_t(i) < NbObjetsValides() ? &inventaire[size_t(i)] : nullptr;
  }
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
