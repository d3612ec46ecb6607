/*
 * Settles the folders of a run from the command line, the program's place and the per-user
 * folders. ChoisitChemins holds only the rules and asks its two callbacks about the disk;
 * ContientDonnees and Inscriptible fit those callbacks and look at the real folders.
 * DossierConfiguration works from the environment values handed to it.
 */
#include "shell/chemins.h"

#include <filesystem>
#include <fstream>

#include "base/fichiers.h"

namespace vash {

namespace fs = std::filesystem;

ChoixChemins ChoisitChemins(const SourcesChemins& s,
                            const std::function<bool(const std::string&)>& contientDonnees,
                            const std::function<bool(const std::string&)>& inscriptible) {
  ChoixChemins c;
  // A folder given by option is final: when it holds no data, no other is tried.
  if (!s.optionDonnees.empty()) {
    c.donnees = s.optionDonnees;
    c.donneesEssayees = {s.optionDonnees};
    c.donneesTrouvees = contientDonnees(s.optionDonnees);
  } else {
    std::vector<std::string> candidats{s.programme};
    candidats.insert(candidats.end(), s.installe.begin(), s.installe.end());
    for (const std::string& d : candidats) {
      if (d.empty()) continue;
      c.donneesEssayees.push_back(d);
      if (contientDonnees(d)) {
        c.donnees = d;
        c.donneesTrouvees = true;
        break;
      }
    }
    // The program's folder is still named when nothing was found; donneesTrouvees tells the two
    // cases apart.
    if (!c.donneesTrouvees) c.donnees = s.programme;
  }
  if (!s.optionSauvegardes.empty())
    c.sauvegardes = s.optionSauvegardes;
  else if (inscriptible(s.programme))
    c.sauvegardes = s.programme;
  else
    c.sauvegardes = s.utilisateur;
  c.reglages = Utf8(Chemin(s.configuration) / "vashmire.ini");
  c.captures = Utf8(Chemin(s.utilisateur) / "screenshots");
  return c;
}

std::string DossierConfiguration(const char* xdgConfigHome, const char* home) {
  if (xdgConfigHome && *xdgConfigHome) return (fs::path(xdgConfigHome) / "vashmire").string();
  return (fs::path(home && *home ? home : ".") / ".config" / "vashmire").string();
}

bool ContientDonnees(const std::string& dossier) {
  std::error_code ec;
  return fs::is_directory(Chemin(dossier) / "data2", ec);
}

bool Inscriptible(const std::string& dossier) {
  std::error_code ec;
  if (dossier.empty() || !fs::is_directory(Chemin(dossier), ec)) return false;
  const fs::path essai = Chemin(dossier) / ".vashmire-essai";
  // The temporary stream closes at the end of the condition, before the file is removed.
  if (!std::ofstream(essai, std::ios::binary)) return false;
  fs::remove(essai, ec);
  return true;
}

}  // namespace vash
