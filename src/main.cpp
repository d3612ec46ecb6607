// Vashmire: the command line, then the launcher windows or the game.
#include <SDL.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include "graphics/gl_device.h"
#include "shell/controle.h"
#include "shell/jeu.h"
#include "shell/sdl_fenetre.h"
#include "shell/sdl_launcher.h"
#include "shell/shell.h"
#include "sound/mixer_audio.h"

namespace {

struct Options {
  bool fenetre = false;
  bool sansLanceur = false;
  bool controle = false;
  std::optional<uint64_t> graine;
  std::string donnees;
  std::string sauvegardes;
};

std::string DossierProgramme() {
  char* base = SDL_GetBasePath();
  std::string d = base ? base : "./";
  SDL_free(base);
  while (d.size() > 1 && d.back() == '/') d.pop_back();
  return d;
}

bool Inscriptible(const std::string& dossier) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path essai = fs::path(dossier) / ".vashmire-essai";
  {
    FILE* f = std::fopen(essai.c_str(), "wb");
    if (!f) return false;
    std::fclose(f);
  }
  fs::remove(essai, ec);
  return true;
}

std::string DossierSauvegardes(const std::string& programme) {
  if (Inscriptible(programme)) return programme;
  char* pref = SDL_GetPrefPath("Vashmire", "vashmire");
  std::string d = pref ? pref : ".";
  SDL_free(pref);
  while (d.size() > 1 && d.back() == '/') d.pop_back();
  return d;
}

uint64_t GraineHorloge() {
  return uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
}

int Joue(const Options& o) {
  const std::string programme = DossierProgramme();
  auto jeu = std::make_unique<vash::Jeu>();
  jeu->dossierDonnees = o.donnees.empty() ? programme : o.donnees;
  jeu->dossierSauvegarde = o.sauvegardes.empty() ? DossierSauvegardes(programme) : o.sauvegardes;

  if (!o.controle && !o.sansLanceur && !vash::LanceFenetresLanceur(jeu->dossierDonnees)) return 0;

  vash::AleatoireStd alea(o.graine ? *o.graine : GraineHorloge());
  vash::SdlHorloge horloge;
  vash::SdlFenetre fenetre(o.fenetre, jeu->dossierDonnees);
  if (!fenetre.Valide()) return 1;
  vash::GlAffichage affichage(fenetre.Fenetre(), o.fenetre);
  vash::MixerAudio audio;
  vash::MixerMusique musique;
  jeu->alea = &alea;
  jeu->affichage = &affichage;
  jeu->audio = &audio;
  jeu->musique = &musique;

  if (!o.controle) {
    jeu->horloge = &horloge;
    jeu->fenetre = &fenetre;
    vash::LanceJeu(*jeu);
    return 0;
  }
  vash::ModeControle controle(*jeu, *jeu->horlogeManuelle, std::cin, std::cout, &fenetre);
  jeu->fenetre = &controle;
  if (!vash::DemarreJeu(*jeu)) return 1;
  controle.Boucle();
  vash::TermineJeu(*jeu);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Vashmire: an adventure in the underground, played with the mouse."};
  Options o;
  app.add_flag("--windowed", o.fenetre, "Play in a 1024 x 768 window instead of full screen");
  app.add_flag("--skip-launcher", o.sansLanceur, "Start the game at once, without the launcher");
  app.add_option("--seed", o.graine, "Seed of the random source, for a reproducible world");
  app.add_option("--data", o.donnees, "Folder of the game's data (default: the program's folder)")
      ->check(CLI::ExistingDirectory);
  app.add_option("--save-dir", o.sauvegardes, "Folder of the save slots")
      ->check(CLI::ExistingDirectory);
  app.add_flag("--control", o.controle,
               "Drive the game from standard input, one command a line, answered in JSON");
  CLI11_PARSE(app, argc, argv);

  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::cerr << "vashmire: SDL could not start: " << SDL_GetError() << '\n';
    return 1;
  }
  const int code = Joue(o);
  SDL_Quit();
  return code;
}
