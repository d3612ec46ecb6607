#include "base/journal.h"

#include <filesystem>
#include <iostream>

#include "base/fichiers.h"
#include "base/jeu.h"

namespace vash {

void SignaleUneFois(Jeu& jeu, const std::string& cle, const std::string& texte) {
  if (!jeu.journal.dits.insert(cle).second) return;
  std::ostream& flux = jeu.journal.erreurs ? *jeu.journal.erreurs : std::cerr;
  flux << "vashmire: " << texte << '\n' << std::flush;
}

std::string DefautFichier(const std::string& chemin) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status s = fs::status(Chemin(chemin), ec);
  if (!fs::exists(s)) return "missing";
  if (fs::is_directory(s)) return "a folder, not a file";
  if (!fs::is_regular_file(s)) return "not a regular file";
  const auto taille = fs::file_size(Chemin(chemin), ec);
  if (!ec && taille == 0) return "empty";
  return "damaged or of the wrong kind";
}

void SignaleFichier(Jeu& jeu, const std::string& chemin, const std::string& quoi) {
  SignaleUneFois(jeu, "fichier:" + chemin,
                 "cannot use the " + quoi + " " + chemin + " (" + DefautFichier(chemin) +
                     "); the game goes on without it");
}

}  // namespace vash
