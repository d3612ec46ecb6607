// The catalogues of the generated data, whose folder the build gives every test program
// (VASH_DONNEES), and the texts the tests expect of each language.
#pragma once

#include <string>

#include "base/catalogue.h"
#include "commun/environnement.h"

namespace vash {

// Opens them; says where they are.
inline std::string OuvreLesCatalogues() {
  const std::string dossier = Env("VASH_DONNEES", ".") + "/locale";
  OuvreCatalogues(dossier);
  return dossier;
}

// A text as one language says it.
struct TexteDeLangue {
  Langue langue;
  const char* texte;
};

}  // namespace vash
