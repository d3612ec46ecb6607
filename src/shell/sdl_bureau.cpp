// The run on a desktop: the launcher windows, then the game's own frame loop, a recorded
// session, or the control mode on standard input.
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

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include "base/fichiers.h"
#include "shell/boucle.h"
#include "shell/enregistreur.h"
#include "shell/sdl_chargement.h"
#include "shell/sdl_demarrage.h"
#include "shell/sdl_identite.h"
#include "shell/sdl_launcher.h"
#include "shell/sdl_partie.h"

namespace vash {

namespace {

// SDL ends its folders with a separator (a backslash on Windows); a root keeps its own.
std::string SansBarreFinale(std::string d) {
  const auto separateur = [](char c) {
    return c == '/' || c == char(std::filesystem::path::preferred_separator);
  };
  while (d.size() > 1 && separateur(d.back()) && Chemin(d).has_relative_path()) d.pop_back();
  return d;
}

// A session played while every event and frame is written to the recording.
int Enregistre(Partie& p, const std::string& fichier, bool fenetre1024) {
  std::ofstream sortie(Chemin(fichier), std::ios::binary | std::ios::trunc);
  if (!sortie) {
    std::cerr << "vashmire: cannot write the recording " << fichier << '\n';
    return 1;
  }
  Jeu& jeu = *p.jeu;
  Enregistreur enregistreur(sortie, p.horloge);
  enregistreur.Entete({VASH_VERSION, p.graine, jeu.dossierDonnees,
                       IdentiteDossier(jeu.dossierDonnees), fenetre1024, CodeLangue(jeu.langue)});
  jeu.horloge = &enregistreur.HorlogeJeu();
  p.fenetre.Enregistre(&enregistreur);
  const bool lance = LanceJeu(jeu, [&enregistreur] { enregistreur.Image(); });
  p.fenetre.Enregistre(nullptr);
  return lance ? 0 : 1;
}

// The control mode: commands on standard input until its end or `quit`.
int Pilote(Partie& p) {
#ifdef _WIN32
  // One answer a line, ended by LF alone, as on every other system.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  if (!DemarreJeu(*p.jeu)) return 1;
  p.controle->Boucle();
  TermineJeu(*p.jeu);
  return 0;
}

int JoueSurLeBureau(const Depart& d) {
  if (!d.chemins.donneesTrouvees) SignaleDonneesAbsentes(d, !d.controle);
  if (!d.controle && !d.sansLanceur && !LanceFenetresLanceur(d.chemins.donnees, d.langue)) return 0;
  const bool fenetre1024 = d.fenetre || (!d.pleinEcran && !d.reglages.pleinEcran);
  const std::unique_ptr<Partie> p = PreparePartie(d, fenetre1024, std::cin);
  if (!p) return 1;
  p->fenetre.QuandMontree([a = &p->affichage, &d] { MontreChargement(*a, d.chemins.donnees); });
  if (p->controle) return Pilote(*p);
  if (!d.enregistrement.empty()) return Enregistre(*p, d.enregistrement, fenetre1024);
  return LanceJeu(*p->jeu) ? 0 : 1;
}

}  // namespace

void PrepareProcessus() {
#ifdef _WIN32
  // The program has no console of its own (none opens when it starts from Explorer). Started
  // from one (cmd, PowerShell), it writes into that one, so that --help, --version and --paths
  // show; output already sent to a file or a pipe stays there.
  if (GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) == FILE_TYPE_UNKNOWN &&
      AttachConsole(ATTACH_PARENT_PROCESS)) {
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
  }
#endif
#ifdef __GLIBC__
  // Pictures are decoded into large buffers that come and go with every room and character.
  // glibc raises its mmap threshold each time such a buffer is freed, after which they are cut
  // from the heap and the holes they leave stay resident: a fixed threshold gives them back.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

SourcesChemins DossiersDuSysteme() {
  SourcesChemins s;
  char* base = SDL_GetBasePath();
  s.programme = SansBarreFinale(base ? base : ".");
  SDL_free(base);
  char* pref = SDL_GetPrefPath("", "vashmire");
  s.utilisateur = SansBarreFinale(pref ? pref : s.programme);
  SDL_free(pref);
#ifdef _WIN32
  // The data is always beside the program; the settings in %APPDATA%\vashmire, where Windows
  // keeps a user's settings.
  s.configuration = s.utilisateur;
#else
  // Beside the program's folder first, so that an installed tree can be moved as a whole.
  s.installe = {
      (std::filesystem::path(s.programme) / ".." / VASH_DATA_RELATIF).lexically_normal().string(),
      VASH_DATA_DIR};
  s.configuration = DossierConfiguration(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
#endif
  return s;
}

Langue LangueDuSysteme() {
#ifdef _WIN32
  std::vector<std::string> preferees;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    for (const SDL_Locale* l = locales; l->language; ++l)
      preferees.push_back(std::string(l->language) +
                          (l->country ? "_" + std::string(l->country) : ""));
    SDL_free(locales);
  }
  return LangueDesPreferences(preferees);
#else
  return LangueDesVariables([](const char* nom) { return std::getenv(nom); });
#endif
}

int Joue(const Depart& d) {
  if (!DemarreSdl(d)) return 1;
  const int code = JoueSurLeBureau(d);
  SDL_Quit();
  return code;
}

}  // namespace vash
