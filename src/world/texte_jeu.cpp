#include "world/texte_jeu.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>

#include "base/arrondi.h"
#include "base/plateforme.h"
#include "world/vocabulaire.h"

namespace vash {

namespace {

using Liste = std::span<const char* const>;

// A rounded draw over a list: u × (n − 1) to the nearest index, halves to even, so the first and
// the last entries come up half as often as the others.
size_t TireIndice(Aleatoire& a, Liste liste) {
  return size_t(Arrondi(a.Tirage() * double(liste.size() - 1)));
}

std::string Tire(Aleatoire& a, Liste liste) {
  return liste[TireIndice(a, liste)];
}

// An attribute or a route, 0..3; any other number counts as 3.
size_t Rang(Integer n) {
  return std::min(size_t(n), size_t(3));
}

// A species' phrase lists by attribute, in the order of its `force` and `faiblesse`
// (ATTRIBUT_ESPECE: Moral, Intellect, Courage, Confiance).
std::array<Liste, 4> Forces(const Vocabulaire& v) {
  return {v.heureux, v.intelligent, v.courageux, v.confiant};
}
std::array<Liste, 4> Faiblesses(const Vocabulaire& v) {
  return {v.triste, v.stupide, v.lache, v.fragile};
}

// The words of a name in the language's order, joined by blanks.
template <size_t N>
std::string Joint(const std::array<const char*, N>& mots, const std::array<uint8_t, N>& ordre) {
  std::string nom;
  for (size_t i = 0; i < N; ++i) nom += std::string(i ? " " : "") + mots[ordre[i]];
  return nom;
}

// Three words; all three draws are made before the name is built.
std::string TroisMots(Aleatoire& a, Liste noms, Liste adjectifs, Liste complements,
                      const Ordre3& ordre) {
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

std::string PhraseForce(Aleatoire& a, Integer attribut, Langue l) {
  return Tire(a, Forces(VocabulaireDe(l))[Rang(attribut)]);
}

std::string PhraseFaiblesse(Aleatoire& a, Integer attribut, Langue l) {
  return Tire(a, Faiblesses(VocabulaireDe(l))[Rang(attribut)]);
}

std::string PhraseCrainte(Aleatoire& a, Langue l) {
  return Tire(a, VocabulaireDe(l).crainte);
}

std::string PhraseAugmente(Integer voie, Langue l) {
  return VocabulaireDe(l).augmente[Rang(voie)];
}

std::string PhraseSansEffet(Integer voie, Langue l) {
  return VocabulaireDe(l).sansEffet[Rang(voie)];
}

std::string Prophetie(Aleatoire& a, Langue l) {
  // A truncated draw: all 24 sentences equally likely (the last one very slightly less).
  return VocabulaireDe(l).propheties[size_t(std::floor(a.Tirage() * 23.9999))];
}

}  // namespace vash
