// Where the game finds its data and puts its saves and settings.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vash {

struct SourcesChemins {
  std::string optionDonnees;          // --data
  std::string optionSauvegardes;      // --save-dir
  std::string programme;              // the executable's folder
  std::vector<std::string> installe;  // data folders of an installed game, in order
  std::string utilisateur;            // the per-user data folder (saves, screenshots)
  std::string configuration;          // the per-user configuration folder
};

struct ChoixChemins {
  std::string donnees;
  std::string sauvegardes;
  std::string reglages;  // the settings file
  std::string captures;  // the screenshots folder
  std::vector<std::string> donneesEssayees;
  bool donneesTrouvees = false;
};

// The data folder is the first of --data, the program's folder, the installed folders that
// holds the game's pictures; saves go to --save-dir, else the program's folder when it is
// writable, else the per-user folder.
ChoixChemins ChoisitChemins(const SourcesChemins& s,
                            const std::function<bool(const std::string&)>& contientDonnees,
                            const std::function<bool(const std::string&)>& inscriptible);

// The per-user configuration folder: $XDG_CONFIG_HOME/vashmire, else ~/.config/vashmire.
std::string DossierConfiguration(const char* xdgConfigHome, const char* home);

bool ContientDonnees(const std::string& dossier);
bool Inscriptible(const std::string& dossier);

}  // namespace vash
