// Vashmire: the command line, then the launcher windows or the game.
#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "base/catalogue.h"
#include "base/fichiers.h"
#include "base/jeu.h"
#include "base/journal.h"
#include "graphics/gl_device.h"
#include "shell/boucle.h"
#include "shell/chemins.h"
#include "shell/controle.h"
#include "shell/enregistreur.h"
#include "shell/sdl_chargement.h"
#include "shell/sdl_fenetre.h"
#include "shell/sdl_identite.h"
#include "shell/sdl_launcher.h"
#include "shell/sdl_web.h"
#include "sound/mixer_audio.h"

namespace {

struct Options {
  bool fenetre = false;
  bool pleinEcran = false;
  bool sansLanceur = false;
  bool controle = false;
  bool chemins = false;
  std::optional<uint64_t> graine;
  std::string donnees;
  std::string sauvegardes;
  std::string enregistrement;
  std::string langue;
};

// SDL ends its folders with a separator (a backslash on Windows); a drive's root keeps its own.
std::string SansBarreFinale(std::string d) {
#ifdef _WIN32
  const auto separateur = [](char c) { return c == '/' || c == '\\'; };
  const size_t racine = d.size() > 1 && d[1] == ':' ? 3 : 1;
#else
  const auto separateur = [](char c) { return c == '/'; };
  const size_t racine = 1;
#endif
  while (d.size() > racine && separateur(d.back())) d.pop_back();
  return d;
}

// The folders SDL gives (program, per-user data) and ours (installed data, configuration).
vash::ChoixChemins Chemins(const Options& o) {
  vash::SourcesChemins s;
  s.optionDonnees = o.donnees;
  s.optionSauvegardes = o.sauvegardes;
#ifdef __EMSCRIPTEN__
  // The page mounts the data and the browser's own storage there.
  s.programme = "/donnees";
  s.utilisateur = s.configuration = "/sauvegardes";
  if (s.optionSauvegardes.empty()) s.optionSauvegardes = s.utilisateur;
  return vash::ChoisitChemins(s, vash::ContientDonnees, vash::Inscriptible);
#endif
  char* base = SDL_GetBasePath();
  s.programme = SansBarreFinale(base ? base : ".");
  SDL_free(base);
#ifndef _WIN32  // on Windows the data is always beside the program
  // Beside the program's folder first, so that an installed tree can be moved as a whole.
  s.installe = {
      (std::filesystem::path(s.programme) / ".." / VASH_DATA_RELATIF).lexically_normal().string(),
      VASH_DATA_DIR};
#endif
  char* pref = SDL_GetPrefPath("", "vashmire");
  s.utilisateur = SansBarreFinale(pref ? pref : s.programme);
  SDL_free(pref);
#ifdef _WIN32
  s.configuration = s.utilisateur;  // %APPDATA%\vashmire, where Windows keeps a user's settings
#else
  s.configuration = vash::DossierConfiguration(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
#endif
  return vash::ChoisitChemins(s, vash::ContientDonnees, vash::Inscriptible);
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
vash::Langue ChoisitLangue(const Options& o, const vash::Reglages& reglages) {
  if (const auto l = vash::LangueDuCode(o.langue)) return *l;
  if (o.controle) return vash::Langue::Francais;
  if (reglages.langue) return *reglages.langue;
#ifdef _WIN32
  std::vector<std::string> preferees;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    for (const SDL_Locale* l = locales; l->language; ++l)
      preferees.push_back(std::string(l->language) +
                          (l->country ? "_" + std::string(l->country) : ""));
    SDL_free(locales);
  }
  return vash::LangueDesPreferences(preferees);
#else
  return vash::LangueDesVariables([](const char* nom) { return std::getenv(nom); });
#endif
}

// The catalogues come with the data; when the data was not found where the player said, those
// of the game's own data folder still tell him so in his language.
std::string DossierCatalogues(const Options& o, const vash::ChoixChemins& c) {
  if (c.donneesTrouvees || o.donnees.empty()) return c.donnees;
  Options sans = o;
  sans.donnees.clear();
  const vash::ChoixChemins d = Chemins(sans);
  return d.donneesTrouvees ? d.donnees : c.donnees;
}

void MontreChemins(const vash::ChoixChemins& c) {
  std::cout << "data: " << c.donnees << (c.donneesTrouvees ? "" : " (no game data found)") << '\n'
            << "saves: " << c.sauvegardes << '\n'
            << "settings: " << c.reglages << '\n'
            << "screenshots: " << c.captures << '\n';
}

// Without pictures the game still runs (every slot stays empty), but the player is told where
// the data was looked for.
void SignaleDonneesAbsentes(const vash::ChoixChemins& c, vash::Langue langue, bool boiteDeMessage) {
  std::string texte = vash::TraduitUtf8(
      langue, "Les données du jeu (images, sons, musique) sont introuvables. Cherchées dans :");
  for (const auto& d : c.donneesEssayees) texte += "\n  " + d;
  std::cerr << "vashmire: " << texte << '\n';
  if (boiteDeMessage)
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Vashmire", texte.c_str(), nullptr);
}

constexpr const char* SANS_ECRAN = vash::N_(
    "Ce jeu a besoin d'un bureau graphique (X11 ou Wayland), et aucun écran n'a pu être ouvert");

// With no display at all SDL falls back on a window nobody sees: the game would run there
// unseen and never end. Only a driver the user asked for by name (the control mode's tests ask
// for "offscreen") is taken as meant.
bool SansEcran() {
  const char* demande = std::getenv("SDL_VIDEODRIVER");
  if (demande && *demande) return false;
  const char* pilote = SDL_GetCurrentVideoDriver();
  const std::string p = pilote ? pilote : "";
  return p == "offscreen" || p == "dummy";
}

uint64_t GraineHorloge() {
  return uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
}

#ifndef __EMSCRIPTEN__
// A session played while every event and frame is written to `fichier`.
int Enregistre(vash::Jeu& jeu, vash::SdlFenetre& fenetre, vash::Horloge& horloge,
               const std::string& fichier, const vash::EnteteEnregistrement& entete) {
  std::ofstream sortie(vash::Chemin(fichier), std::ios::binary | std::ios::trunc);
  if (!sortie) {
    std::cerr << "vashmire: cannot write the recording " << fichier << '\n';
    return 1;
  }
  vash::Enregistreur enregistreur(sortie, horloge);
  enregistreur.Entete(entete);
  jeu.horloge = &enregistreur.HorlogeJeu();
  fenetre.Enregistre(&enregistreur);
  const bool lance = vash::LanceJeu(jeu, [&enregistreur] { enregistreur.Image(); });
  fenetre.Enregistre(nullptr);
  return lance ? 0 : 1;
}
#endif

// What the run starts with: its folders, the player's settings and the language.
struct Depart {
  vash::ChoixChemins chemins;
  vash::Reglages reglages;
  vash::Langue langue;
};

// The game joined to its window, display, clock and sound, made in that order. The game object
// is made first and goes last.
struct Partie {
  Partie(const Depart& d, bool fenetre1024_, uint64_t graine_)
      : fenetre1024(fenetre1024_),
        graine(graine_),
        alea(graine_),
        fenetre(fenetre1024_, d.chemins.donnees),
        affichage(fenetre.Fenetre(), fenetre1024_) {}

  std::unique_ptr<vash::Jeu> jeu;
  bool fenetre1024;
  uint64_t graine;
  vash::AleatoireStd alea;
  vash::SdlHorloge horloge;
  vash::SdlFenetre fenetre;
  vash::GlAffichage affichage;
  vash::MixerAudio audio;
  vash::MixerMusique musique;
  std::istringstream sansEntree;  // a page hands its commands in one at a time
  std::unique_ptr<vash::ModeControle> controle;
};

std::unique_ptr<vash::Jeu> NouveauJeu(const Depart& d) {
  auto jeu = std::make_unique<vash::Jeu>();
  jeu->dossierDonnees = d.chemins.donnees;
  jeu->dossierSauvegarde = d.chemins.sauvegardes;
  jeu->dossierCaptures = d.chemins.captures;
  jeu->fichierReglages = d.chemins.reglages;
  jeu->reglages = d.reglages;
  jeu->langue = d.langue;
  return jeu;
}

// The game and its platform, ready to start; none when the launcher was closed (`code` 0) or no
// window could be made (`code` 1).
std::unique_ptr<Partie> Prepare(const Options& o, const Depart& d, int& code) {
  auto jeu = NouveauJeu(d);
  if (!d.chemins.donneesTrouvees) SignaleDonneesAbsentes(d.chemins, d.langue, !o.controle);
  const bool fenetre1024 =
      vash::PAGE_WEB || o.fenetre || (!o.pleinEcran && !jeu->reglages.pleinEcran);
  code = 0;
#ifndef __EMSCRIPTEN__
  if (!o.controle && !o.sansLanceur &&
      !vash::LanceFenetresLanceur(jeu->dossierDonnees, jeu->langue))
    return nullptr;
#endif

  auto p = std::make_unique<Partie>(d, fenetre1024, o.graine ? *o.graine : GraineHorloge());
  p->jeu = std::move(jeu);
  code = 1;
  if (!p->fenetre.Valide()) return nullptr;
  vash::Jeu& j = *p->jeu;
  p->affichage.Ajuste(j.reglages.aspect == vash::Aspect::Ajuste);
#ifndef __EMSCRIPTEN__
  p->fenetre.QuandMontree(
      [a = &p->affichage, &j] { vash::MontreChargement(*a, j.dossierDonnees); });
#endif
  if (o.controle) p->affichage.SansCadence();  // time is driven by the commands
  j.alea = &p->alea;
  j.affichage = &p->affichage;
  j.audio = &p->audio;
  j.musique = &p->musique;
  if (!o.controle) {
    j.horloge = &p->horloge;
    j.fenetre = &p->fenetre;
    return p;
  }
#ifdef _WIN32
  // One answer a line, ended by LF alone, as on every other system.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  // A test hook, read only in control mode: the power-cut test slows every save down so that
  // its kills land all along the write.
  if (const char* lente = std::getenv("VASH_ESSAI_ECRITURE_LENTE"))
    j.pauseEcritureEssai = std::max(0, std::atoi(lente));
  p->controle = std::make_unique<vash::ModeControle>(
      j, *j.horlogeManuelle, vash::PAGE_WEB ? p->sansEntree : std::cin, std::cout, &p->fenetre);
  j.fenetre = p->controle.get();
  return p;
}

#ifdef __EMSCRIPTEN__
// In a page the game runs on the page's frames (or the page's commands) after main returns.
int Joue(const Options& o, const Depart& d) {
  int code = 0;
  std::unique_ptr<Partie> p = Prepare(o, d, code);
  if (!p) return code;
  if (!vash::DemarreJeu(*p->jeu)) return 1;
  Partie& partie = *p;
  vash::ConfiePartieALaPage(std::shared_ptr<void>(std::move(p)), *partie.jeu,
                            partie.controle.get());
  return 0;
}
#else
int Joue(const Options& o, const Depart& d) {
  int code = 0;
  std::unique_ptr<Partie> p = Prepare(o, d, code);
  if (!p) return code;
  vash::Jeu& jeu = *p->jeu;
  if (!p->controle) {
    if (o.enregistrement.empty()) return vash::LanceJeu(jeu) ? 0 : 1;
    return Enregistre(
        jeu, p->fenetre, p->horloge, o.enregistrement,
        {VASH_VERSION, p->graine, jeu.dossierDonnees, vash::IdentiteDossier(jeu.dossierDonnees),
         p->fenetre1024, vash::CodeLangue(jeu.langue)});
  }
  if (!vash::DemarreJeu(jeu)) return 1;
  p->controle->Boucle();
  vash::TermineJeu(jeu);
  return 0;
}
#endif

#ifdef _WIN32
// The program has no console of its own (none opens when it starts from Explorer). Started from
// one (cmd, PowerShell), it writes into that one, so that --help, --version and --paths show;
// output already sent to a file or a pipe stays there.
void ConsoleDuParent() {
  if (GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) != FILE_TYPE_UNKNOWN) return;
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
  // std::cout and std::cerr write through these two.
  std::freopen("CONOUT$", "w", stdout);
  std::freopen("CONOUT$", "w", stderr);
}
#endif

// SDL's video, then the launcher or the game; without a display, a sentence and status 1.
int DemarreSdl(const Options& o, const Depart& d, const std::string& sansEcran) {
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::cerr << "vashmire: " << sansEcran << " (" << SDL_GetError() << ").\n";
    return 1;
  }
  if (!o.controle && SansEcran()) {
    std::cerr << "vashmire: " << sansEcran << ".\n";
    SDL_Quit();
    return 1;
  }
  const int code = Joue(o, d);
  // In a page the game goes on after main.
  if (!vash::PAGE_WEB || code != 0) SDL_Quit();
  return code;
}

// The command line; README's table and the manual page say the same (tested).
void DeclareOptions(CLI::App& app, Options& o) {
  app.set_version_flag("--version", "vashmire " VASH_VERSION);
  app.add_flag("--windowed", o.fenetre, "Play in a 1024 x 768 window for this run");
  app.add_flag("--fullscreen", o.pleinEcran, "Play full screen for this run")
      ->excludes("--windowed");
  app.add_flag("--skip-launcher", o.sansLanceur, "Start the game at once, without the launcher");
  app.add_option("--seed", o.graine, "Seed of the random source, for a reproducible world")
      ->type_name("N");
  app.add_option("--data", o.donnees, "Folder of the game's data (default: the program's folder)")
      ->type_name("DIR");
  app.add_option("--save-dir", o.sauvegardes,
                 "Folder of the save slots, made when it does not exist (default: the program's "
                 "folder when writable, else the per-user data folder)")
      ->type_name("DIR");
  app.add_flag("--control", o.controle,
               "Drive the game from standard input, one command a line, answered in JSON");
  app.add_flag("--paths", o.chemins, "Print the folders in use and exit");
  app.add_option("--lang", o.langue,
                 "Language of the texts and voices, fr or en (default: the settings' language, "
                 "else the system's)")
      ->check(CLI::IsMember({"fr", "en"}))
      ->type_name("LANG");
  app.add_option("--record", o.enregistrement,
                 "Write the session to FILE as control-mode commands, to replay it with "
                 "--control --seed N < FILE")
      ->type_name("FILE")
      ->excludes("--control");
}

int Lance(int argc, char** argv) {
#ifdef _WIN32
  ConsoleDuParent();
#endif
#ifdef __GLIBC__
  // Pictures are decoded into large buffers that come and go with every room and character.
  // glibc raises its mmap threshold each time such a buffer is freed, after which they are cut
  // from the heap and the holes they leave stay resident: a fixed threshold gives them back.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  CLI::App app{"Vashmire: an adventure in the underground, played with the mouse."};
  Options o;
  DeclareOptions(app, o);
  CLI11_PARSE(app, argc, argv);
  if (o.chemins) {
    MontreChemins(Chemins(o));
    return 0;
  }

  // A save folder the player names is made if need be, before anything looks into it.
  std::string pourquoi;
  if (!o.sauvegardes.empty()) pourquoi = CreeDossier(o.sauvegardes);
  Depart d{Chemins(o), {}, vash::Langue::Francais};
  d.reglages = vash::LitReglages(d.chemins.reglages, std::cerr);
  d.langue = ChoisitLangue(o, d.reglages);
  for (const std::string& f : vash::OuvreCatalogues(DossierCatalogues(o, d.chemins) + "/locale"))
    std::cerr << "vashmire: "
              << vash::FichierInutilisable(d.langue, f, vash::N_("le catalogue des textes"))
              << '\n';
  const std::string sansEcran = vash::TraduitUtf8(d.langue, SANS_ECRAN);
  if (!pourquoi.empty()) {
    std::cerr << "vashmire: "
              << vash::Formate(vash::TraduitUtf8(d.langue,
                                                 "le dossier des sauvegardes %s ne peut "
                                                 "pas être créé (%s)."),
                               {o.sauvegardes, pourquoi})
              << '\n';
    return 1;
  }

  return DemarreSdl(o, d, sansEcran);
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
