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

// The player's field and ceiling of each attribute, in the order of the enum.
struct ChampsAttribut {
  Long EtatJoueur::*valeur;
  Long EtatJoueur::*plafond;
};
constexpr std::array<ChampsAttribut, 4> CHAMPS_ATTRIBUT = {{
    {&EtatJoueur::moral, &EtatJoueur::moralMax},
    {&EtatJoueur::courage, &EtatJoueur::courageMax},
    {&EtatJoueur::intellect, &EtatJoueur::intellectMax},
    {&EtatJoueur::confiance, &EtatJoueur::confianceMax},
}};

inline Long& Valeur(EtatJoueur& j, Attribut a) {
  return j.*CHAMPS_ATTRIBUT[size_t(a)].valeur;
}
inline Long& Plafond(EtatJoueur& j, Attribut a) {
  return j.*CHAMPS_ATTRIBUT[size_t(a)].plafond;
}

}  // namespace vash
