// The player's four attributes, and the orders in which the game's tables number them.
#pragma once

#include <array>

#include "base/etat.h"

namespace vash {

enum class Attribut { Moral, Courage, Intellect, Confiance };

// A species' `force` and `faiblesse`, and the creature's defence that each attack lowers.
constexpr std::array<Attribut, 4> ATTRIBUT_ESPECE = {Attribut::Moral, Attribut::Intellect,
                                                     Attribut::Courage, Attribut::Confiance};
// A drug's `attribut` and `attributMax`.
constexpr std::array<Attribut, 4> ATTRIBUT_DROGUE = {Attribut::Confiance, Attribut::Courage,
                                                     Attribut::Intellect, Attribut::Moral};
// The four attack lines, in the order the fight offers them.
constexpr std::array<Attribut, 4> ATTRIBUT_ATTAQUE = {Attribut::Moral, Attribut::Courage,
                                                      Attribut::Intellect, Attribut::Confiance};

inline Long& Valeur(EtatJoueur& j, Attribut a) {
  switch (a) {
    case Attribut::Moral:
      return j.moral;
    case Attribut::Courage:
      return j.courage;
    case Attribut::Intellect:
      return j.intellect;
    default:
      return j.confiance;
  }
}

inline Long& Plafond(EtatJoueur& j, Attribut a) {
  switch (a) {
    case Attribut::Moral:
      return j.moralMax;
    case Attribut::Courage:
      return j.courageMax;
    case Attribut::Intellect:
      return j.intellectMax;
    default:
      return j.confianceMax;
  }
}

}  // namespace vash
