// The generated world's vocabulary: names, clue phrases and prophecies, in a language. A
// generator draws the same numbers in every language.
#pragma once

#include <string>

#include "base/langue.h"

namespace vash {

class Aleatoire;

std::string NomEspece(Aleatoire& a, Langue l = Langue::Francais);
std::string NomZone(Aleatoire& a, Langue l = Langue::Francais);
std::string NomMasque(Aleatoire& a, Langue l = Langue::Francais);
std::string NomDrogue(Aleatoire& a, Langue l = Langue::Francais);
std::string IndiceIntelligent(Aleatoire& a, Langue l = Langue::Francais);
std::string IndiceHeureux(Aleatoire& a, Langue l = Langue::Francais);
std::string IndiceCourageux(Aleatoire& a, Langue l = Langue::Francais);
std::string IndiceConfiant(Aleatoire& a, Langue l = Langue::Francais);
std::string IndiceFragile(Aleatoire& a, Langue l = Langue::Francais);
std::string IndiceStupide(Aleatoire& a, Langue l = Langue::Francais);
std::string IndiceLache(Aleatoire& a, Langue l = Langue::Francais);
std::string IndiceTriste(Aleatoire& a, Langue l = Langue::Francais);
std::string IndiceCrainte(Aleatoire& a, Langue l = Langue::Francais);
std::string IndiceSuppositoireAugmente(Langue l = Langue::Francais);
std::string IndiceAvaleAugmente(Langue l = Langue::Francais);
std::string IndicePicureAugmente(Langue l = Langue::Francais);
std::string IndiceRenifletteAugmente(Langue l = Langue::Francais);
std::string IndiceSuppositoireSansEffet(Langue l = Langue::Francais);
std::string IndiceOraleSansEffet(Langue l = Langue::Francais);
std::string IndicePicureSansEffet(Langue l = Langue::Francais);
std::string IndiceRenifletteSansEffet(Langue l = Langue::Francais);
std::string Prophetie(Aleatoire& a, Langue l = Langue::Francais);

}  // namespace vash
