#include "world/texte_jeu.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "base/plateforme.h"
#include "world/vocabulaire.h"

namespace vash {

namespace {

// A rounded draw over a list: u × (n − 1) to the nearest index, halves to even, so the first and
// the last entries come up half as often as the others.
template <size_t N>
size_t TireIndice(Aleatoire& a, const std::array<const char*, N>&) {
  return size_t(std::nearbyint(a.Tirage() * double(N - 1)));
}

template <size_t N>
std::string Tire(Aleatoire& a, const std::array<const char*, N>& liste) {
  return liste[TireIndice(a, liste)];
}

// The words of a name in the language's order, joined by blanks.
template <size_t N>
std::string Joint(const std::array<const char*, N>& mots, const std::array<uint8_t, N>& ordre) {
  std::string nom;
  for (size_t i = 0; i < N; ++i) nom += std::string(i ? " " : "") + mots[ordre[i]];
  return nom;
}

// Three words; all three draws are made before the name is built.
template <size_t A, size_t B, size_t C>
std::string TroisMots(Aleatoire& a, const std::array<const char*, A>& noms,
                      const std::array<const char*, B>& adjectifs,
                      const std::array<const char*, C>& complements, const Ordre3& ordre) {
  const size_t n = TireIndice(a, noms);
  const size_t j = TireIndice(a, adjectifs);
  const size_t c = TireIndice(a, complements);
  return Joint<3>({noms[n], adjectifs[j], complements[c]}, ordre);
}

}  // namespace

std::string NomEspece(Aleatoire& a, Langue l) {
  const Vocabulaire& v = VocabulaireDe(l);
  const size_t n = TireIndice(a, v.nomsEspece);
  const size_t j = TireIndice(a, v.adjectifsEspece);
  return Joint<2>({v.nomsEspece[n], v.adjectifsEspece[j]}, v.ordreEspece);
}

std::string NomZone(Aleatoire& a, Langue l) {
  const Vocabulaire& v = VocabulaireDe(l);
  const size_t n = TireIndice(a, v.nomsZone);
  const int numero = int(std::floor(a.Tirage() * 99));
  return std::string(v.nomsZone[n]) + " 0" + std::to_string(numero);
}

std::string NomMasque(Aleatoire& a, Langue l) {
  const Vocabulaire& v = VocabulaireDe(l);
  return TroisMots(a, v.nomsMasque, v.adjectifsMasque, v.complementsMasque, v.ordreMasque);
}

std::string NomDrogue(Aleatoire& a, Langue l) {
  const Vocabulaire& v = VocabulaireDe(l);
  return TroisMots(a, v.nomsDrogue, v.adjectifsDrogue, v.complementsDrogue, v.ordreDrogue);
}

std::string IndiceIntelligent(Aleatoire& a, Langue l) {
  return Tire(a, VocabulaireDe(l).intelligent);
}
std::string IndiceHeureux(Aleatoire& a, Langue l) {
  return Tire(a, VocabulaireDe(l).heureux);
}
std::string IndiceCourageux(Aleatoire& a, Langue l) {
  return Tire(a, VocabulaireDe(l).courageux);
}
std::string IndiceConfiant(Aleatoire& a, Langue l) {
  return Tire(a, VocabulaireDe(l).confiant);
}
std::string IndiceFragile(Aleatoire& a, Langue l) {
  return Tire(a, VocabulaireDe(l).fragile);
}
std::string IndiceStupide(Aleatoire& a, Langue l) {
  return Tire(a, VocabulaireDe(l).stupide);
}
std::string IndiceLache(Aleatoire& a, Langue l) {
  return Tire(a, VocabulaireDe(l).lache);
}
std::string IndiceTriste(Aleatoire& a, Langue l) {
  return Tire(a, VocabulaireDe(l).triste);
}
std::string IndiceCrainte(Aleatoire& a, Langue l) {
  return Tire(a, VocabulaireDe(l).crainte);
}

std::string IndiceAvaleAugmente(Langue l) {
  return VocabulaireDe(l).augmente[0];
}
std::string IndiceSuppositoireAugmente(Langue l) {
  return VocabulaireDe(l).augmente[1];
}
std::string IndiceRenifletteAugmente(Langue l) {
  return VocabulaireDe(l).augmente[2];
}
std::string IndicePicureAugmente(Langue l) {
  return VocabulaireDe(l).augmente[3];
}
std::string IndiceOraleSansEffet(Langue l) {
  return VocabulaireDe(l).sansEffet[0];
}
std::string IndiceSuppositoireSansEffet(Langue l) {
  return VocabulaireDe(l).sansEffet[1];
}
std::string IndiceRenifletteSansEffet(Langue l) {
  return VocabulaireDe(l).sansEffet[2];
}
std::string IndicePicureSansEffet(Langue l) {
  return VocabulaireDe(l).sansEffet[3];
}

std::string Prophetie(Aleatoire& a, Langue l) {
  // A truncated draw: all 24 sentences equally likely (the last one very slightly less).
  return VocabulaireDe(l).propheties[size_t(std::floor(a.Tirage() * 23.9999))];
}

}  // namespace vash
