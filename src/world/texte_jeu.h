// The generated world's vocabulary: names, clue phrases and prophecies.
#pragma once

#include <string>

namespace vash {

class Aleatoire;

std::string NomEspece(Aleatoire& a);
std::string NomZone(Aleatoire& a);
std::string NomMasque(Aleatoire& a);
std::string NomDrogue(Aleatoire& a);
std::string IndiceIntelligent(Aleatoire& a);
std::string IndiceHeureux(Aleatoire& a);
std::string IndiceCourageux(Aleatoire& a);
std::string IndiceConfiant(Aleatoire& a);
std::string IndiceFragile(Aleatoire& a);
std::string IndiceStupide(Aleatoire& a);
std::string IndiceLache(Aleatoire& a);
std::string IndiceTriste(Aleatoire& a);
std::string IndiceCrainte(Aleatoire& a);
std::string IndiceSuppositoireAugmente();
std::string IndiceAvaleAugmente();
std::string IndicePicureAugmente();
std::string IndiceRenifletteAugmente();
std::string IndiceSuppositoireSansEffet();
std::string IndiceOraleSansEffet();
std::string IndicePicureSansEffet();
std::string IndiceRenifletteSansEffet();
std::string Prophetie(Aleatoire& a);

}  // namespace vash
