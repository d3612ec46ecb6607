// What the game tells the player on the error stream when something outside it is wrong (a
// broken data file, a folder where saves cannot be kept): each thing once, never at every
// frame or every use.
#pragma once

#include <iosfwd>
#include <set>
#include <string>

#include "base/langue.h"

namespace vash {

struct Jeu;

struct Journal {
  std::ostream* erreurs = nullptr;  // null: std::cerr
  std::set<std::string> dits;       // the keys of what was already said
};

// Writes "vashmire: <texte>" on the error stream, unless `cle` was said before.
void SignaleUneFois(Jeu& jeu, const std::string& cle, const std::string& texte);
// Names a data file the game could not use (`quoi`, marked for the catalogues: "l'image",
// "le son", ...), with what is wrong with it as far as can be seen from outside: missing, a
// folder, empty, or damaged.
void SignaleFichier(Jeu& jeu, const std::string& chemin, const char* quoi);
// The sentence SignaleFichier writes, in `l`.
std::string FichierInutilisable(Langue l, const std::string& chemin, const char* quoi);
// What is wrong with a file that could not be used, seen from outside, in French (the
// catalogues' key).
const char* DefautFichier(const std::string& chemin);

}  // namespace vash
