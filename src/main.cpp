// Vashmire: the command line, the folders and the language; then the platform's start
// (shell/sdl_demarrage.h: the desktop's launcher and game, or the page's).
#include <SDL.h>  // on Windows, SDL's own entry point calls main

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "base/catalogue.h"
#include "base/fichiers.h"
#include "base/journal.h"
#include "base/langue.h"
#include "shell/chemins.h"
#include "shell/sdl_demarrage.h"

namespace {

struct Options {
  vash::Depart depart;
  bool chemins = false;
  std::string donnees;
  std::string sauvegardes;
  std::string langue;
};

// The command line; README's table and the manual page say the same (tested).
void DeclareOptions(CLI::App& app, Options& o) {
  vash::Depart& d = o.depart;
  std::vector<std::string> langues;
  for (vash::Langue l : vash::LANGUES) langues.emplace_back(vash::CodeLangue(l));
  app.set_version_flag("--version", "vashmire " VASH_VERSION);
  app.add_flag("--windowed", d.fenetre, "Play in a 1024 x 768 window for this run");
  app.add_flag("--fullscreen", d.pleinEcran, "Play full screen for this run")
      ->excludes("--windowed");
  app.add_flag("--skip-launcher", d.sansLanceur, "Start the game at once, without the launcher");
  app.add_option("--seed", d.graine, "Seed of the random source, for a reproducible world")
      ->type_name("N");
  app.add_option("--data", o.donnees, "Folder of the game's data (default: the program's folder)")
      ->type_name("DIR");
  app.add_option("--save-dir", o.sauvegardes,
                 "Folder of the save slots, made when it does not exist (default: the program's "
                 "folder when writable, else the per-user data folder)")
      ->type_name("DIR");
  app.add_flag("--control", d.controle,
               "Drive the game from standard input, one command a line, answered in JSON");
  app.add_flag("--paths", o.chemins, "Print the folders in use and exit");
  app.add_option("--lang", o.langue,
                 "Language of the texts and voices, fr or en (default: the settings' language, "
                 "else the system's)")
      ->check(CLI::IsMember(langues))
      ->type_name("LANG");
  app.add_option("--record", d.enregistrement,
                 "Write the session to FILE as control-mode commands, to replay it with "
                 "--control --seed N < FILE")
      ->type_name("FILE")
      ->excludes("--control");
}

// The system's folders, with those the player named in their place.
vash::ChoixChemins Chemins(const std::string& donnees, const std::string& sauvegardes) {
  vash::SourcesChemins s = vash::DossiersDuSysteme();
  if (!donnees.empty()) s.optionDonnees = donnees;
  if (!sauvegardes.empty()) s.optionSauvegardes = sauvegardes;
  return vash::ChoisitChemins(s, vash::ContientDonnees, vash::Inscriptible);
}

void MontreChemins(const vash::ChoixChemins& c) {
  std::cout << "data: " << c.donnees << (c.donneesTrouvees ? "" : " (no game data found)") << '\n'
            << "saves: " << c.sauvegardes << '\n'
            << "settings: " << c.reglages << '\n'
            << "screenshots: " << c.captures << '\n';
}

// Makes the folder and its parents if they are missing; why not, when it cannot.
std::string CreeDossier(const std::string& dossier) {
  std::error_code ec;
  const std::filesystem::path p = vash::Chemin(dossier);
  std::filesystem::create_directories(p, ec);
  if (ec) return ec.message();
  if (!std::filesystem::is_directory(p, ec)) return std::strerror(ENOTDIR);
  return {};
}

// The language of this run: --lang, else the settings' own, else the system's. The control mode
// replays sessions and tests: it never guesses, and is French unless told.
vash::Langue ChoisitLangue(const Options& o) {
  if (const auto l = vash::LangueDuCode(o.langue)) return *l;
  if (o.depart.controle) return vash::Langue::Francais;
  if (o.depart.reglages.langue) return *o.depart.reglages.langue;
  return vash::LangueDuSysteme();
}

// The catalogues come with the data; when the data was not found where the player said, those
// of the game's own data folder still tell him so in his language.
void OuvreLesCatalogues(const Options& o) {
  const vash::Depart& d = o.depart;
  std::string dossier = d.chemins.donnees;
  if (!d.chemins.donneesTrouvees && !o.donnees.empty()) {
    const vash::ChoixChemins propres = Chemins("", o.sauvegardes);
    if (propres.donneesTrouvees) dossier = propres.donnees;
  }
  for (const std::string& f : vash::OuvreCatalogues(dossier + "/locale"))
    std::cerr << "vashmire: "
              << vash::FichierInutilisable(d.langue, f, vash::N_("le catalogue des textes"))
              << '\n';
}

int Lance(int argc, char** argv) {
  vash::PrepareProcessus();
  CLI::App app{"Vashmire: an adventure in the underground, played with the mouse."};
  Options o;
  DeclareOptions(app, o);
  CLI11_PARSE(app, argc, argv);
  if (o.chemins) {
    MontreChemins(Chemins(o.donnees, o.sauvegardes));
    return 0;
  }
  // A save folder the player names is made if need be, before anything looks into it.
  const std::string pourquoi = o.sauvegardes.empty() ? "" : CreeDossier(o.sauvegardes);
  vash::Depart& d = o.depart;
  d.chemins = Chemins(o.donnees, o.sauvegardes);
  d.reglages = vash::LitReglages(d.chemins.reglages, std::cerr);
  d.langue = ChoisitLangue(o);
  d.langueSysteme = d.controle ? vash::Langue::Francais : vash::LangueDuSysteme();
  OuvreLesCatalogues(o);
  if (!pourquoi.empty()) {
    std::cerr << "vashmire: "
              << vash::Formate(vash::TraduitUtf8(d.langue,
                                                 "le dossier des sauvegardes %s ne peut "
                                                 "pas être créé (%s)."),
                               {o.sauvegardes, pourquoi})
              << '\n';
    return 1;
  }
  return vash::Joue(d);
}

}  // namespace

int main(int argc, char** argv) {
  // A fault that escapes the game (a full disk, a folder that went away) ends it with a sentence,
  // not an abort.
  try {
    return Lance(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "vashmire: " << e.what() << '\n';
    return 1;
  }
}
