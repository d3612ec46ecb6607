// The generated world's vocabulary: names, clue phrases and prophecies, in a language. A
// generator draws the same numbers in every language.
#pragma once

#include <string>

#include "base/langue.h"
#include "base/types.h"

namespace vash {

class Aleatoire;

std::string NomEspece(Aleatoire& a, Langue l = Langue::Francais);
std::string NomZone(Aleatoire& a, Langue l = Langue::Francais);
std::string NomMasque(Aleatoire& a, Langue l = Langue::Francais);
std::string NomDrogue(Aleatoire& a, Langue l = Langue::Francais);
// A clue's phrase about a species, drawn from a list: its strength or its weakness in an
// attribute (numbered as a species' `force` and `faiblesse`), or what kills it, before its
// mask's name.
std::string PhraseForce(Aleatoire& a, Integer attribut, Langue l = Langue::Francais);
std::string PhraseFaiblesse(Aleatoire& a, Integer attribut, Langue l = Langue::Francais);
std::string PhraseCrainte(Aleatoire& a, Langue l = Langue::Francais);
// A clue's phrase about a drug taken by a route (0 swallowed, 1 suppository, 2 sniffed,
// 3 injected): it strengthens another drug, or it does nothing. Fixed texts, no draw.
std::string PhraseAugmente(Integer voie, Langue l = Langue::Francais);
std::string PhraseSansEffet(Integer voie, Langue l = Langue::Francais);
std::string Prophetie(Aleatoire& a, Langue l = Langue::Francais);

}  // namespace vash
