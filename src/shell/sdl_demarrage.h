// The start of a run on its platform, once the command line, the folders and the language are
// known (main.cpp): the desktop's (sdl_bureau.cpp: the launcher windows, the frame loop, the
// recording, the control mode on standard input) or the page's (sdl_web.cpp: the game handed to
// the page's frames). Each build compiles one of the two; this header declares what both define.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/langue.h"
#include "base/reglages.h"
#include "shell/chemins.h"

namespace vash {

// What the run starts with.
struct Depart {
  ChoixChemins chemins;
  Reglages reglages;
  Langue langue = Langue::Francais;
  Langue langueSysteme = Langue::Francais;  // what the language setting "auto" stands for
  bool fenetre = false;                     // --windowed
  bool pleinEcran = false;                  // --fullscreen
  bool sansLanceur = false;                 // --skip-launcher
  bool controle = false;                    // --control
  std::optional<uint64_t> graine;
  std::string enregistrement;  // --record
};

// What the process needs before anything is printed or read (a console, the allocator).
void PrepareProcessus();
// Where the system keeps the program, its installed data and the user's folders.
SourcesChemins DossiersDuSysteme();
// The language the system asks for.
Langue LangueDuSysteme();
// The launcher or the game, until the run ends (a page: until the game is handed to the page);
// the program's exit status.
int Joue(const Depart& d);

}  // namespace vash
