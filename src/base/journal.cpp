/*
 * Turns a file the game could not use into one sentence in the player's language, written once per
 * path. The cause is found by examining the path again after the failure.
 */
#include "base/journal.h"

#include <filesystem>
#include <iostream>

#include "base/catalogue.h"
#include "base/fichiers.h"
#include "base/jeu.h"

namespace vash {

void SignaleUneFois(Jeu& jeu, const std::string& cle, const std::string& texte) {
  if (!jeu.journal.dits.insert(cle).second) return;
  std::ostream& flux = jeu.journal.erreurs ? *jeu.journal.erreurs : std::cerr;
  flux << "vashmire: " << texte << '\n' << std::flush;
}

const char* DefautFichier(const std::string& chemin) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status s = fs::status(Chemin(chemin), ec);
  if (!fs::exists(s)) return N_("absent");
  if (fs::is_directory(s)) return N_("un dossier, pas un fichier");
  // Must come before the size query, which is only meaningful for a regular file.
  if (!fs::is_regular_file(s)) return N_("pas un fichier ordinaire");
  const auto taille = fs::file_size(Chemin(chemin), ec);
  // A failed size query falls through to the last answer instead of passing for an empty file.
  if (!ec && taille == 0) return N_("vide");
  return N_("abîmé ou d'un autre type");
}

std::string FichierInutilisable(Langue l, const std::string& chemin, const char* quoi) {
  return Formate(TraduitUtf8(l, "impossible d'utiliser %s %s (%s) ; le jeu continue sans"),
                 {TraduitUtf8(l, quoi), chemin, TraduitUtf8(l, DefautFichier(chemin))});
}

void SignaleFichier(Jeu& jeu, const std::string& chemin, const char* quoi) {
  // The key leaves out `quoi`: one path is reported once, whatever it is called.
  SignaleUneFois(jeu, "fichier:" + chemin, FichierInutilisable(jeu.langue, chemin, quoi));
}

}  // namespace vash
