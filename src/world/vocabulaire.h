// The words the world is named with, one table per language. Every language lists the same
// entries in the same order, so a draw picks the same entry in all of them and a seed makes the
// same world whatever the language; the entries of a list are all different, so the names a
// world redraws until they are unique come out unique in every language alike.
#pragma once

#include <array>
#include <cstdint>

#include "base/langue.h"

namespace vash {

using Mots5 = std::array<const char*, 5>;
using Mots6 = std::array<const char*, 6>;
using Mots7 = std::array<const char*, 7>;
using Mots9 = std::array<const char*, 9>;

// Where each of a name's words goes: 0 the noun, 1 the adjective, 2 the complement.
using Ordre2 = std::array<uint8_t, 2>;
using Ordre3 = std::array<uint8_t, 3>;

struct Vocabulaire {
  Mots9 nomsEspece;
  std::array<const char*, 15> adjectifsEspece;
  Ordre2 ordreEspece;
  std::array<const char*, 13> nomsZone;
  std::array<const char*, 10> nomsMasque;
  std::array<const char*, 11> adjectifsMasque;
  Mots9 complementsMasque;
  Ordre3 ordreMasque;
  std::array<const char*, 23> nomsDrogue;
  std::array<const char*, 23> adjectifsDrogue;
  std::array<const char*, 20> complementsDrogue;
  Ordre3 ordreDrogue;

  // Clue phrases: each follows the name it speaks of, after `debutIndice` and the name.
  const char* debutIndice;
  Mots5 intelligent, heureux;
  Mots6 courageux;
  Mots5 confiant, fragile;
  Mots9 stupide;
  Mots5 lache;
  Mots7 triste, crainte;
  // By route (0 swallowed, 1 suppository, 2 sniffed, 3 injected).
  std::array<const char*, 4> augmente, sansEffet;
  std::array<const char*, 24> propheties;
};

const Vocabulaire& VocabulaireDe(Langue l);

extern const Vocabulaire VOCABULAIRE_FR;
extern const Vocabulaire VOCABULAIRE_EN;

}  // namespace vash
