// The run in a browser page: main starts the game and returns, the page's animation frames run
// its frames (or, in the control mode, the page's commands drive it), and the page reaches it
// through two entry points (vash_commande, vash_etat). The saves are stored in the browser by
// the safe write itself (base/ecriture_sure). The page starts the game before every voice line
// has downloaded: a line still on its way waits (sound/voix_attendues) and plays once its bytes
// are there, and the page is told which lines and which zones' guides to fetch first.
#include <SDL.h>
#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/jeu.h"
#include "shell/attente_voix.h"
#include "shell/boucle.h"
#include "shell/controle.h"
#include "shell/etat_json.h"
#include "shell/evenements.h"
#include "shell/sdl_demarrage.h"
#include "shell/sdl_partie.h"
#include "shell/touches.h"
#include "sound/voix_attendues.h"
#include "world/quete.h"

namespace vash {

namespace {

// The page's entry points are plain C functions: they reach the one game of the page here.
struct PartieDansLaPage {
  std::istringstream sansEntree;   // the page hands its commands in one at a time
  std::unique_ptr<Partie> partie;  // none before the game starts and after it ends
  std::string reponse;             // the last answer handed to the page, kept until the next call
  std::unique_ptr<VoixAttendues> voix;  // the game's audio, over the partie's own
  int zoneDite = -1;                    // the zone the page last heard of
};

PartieDansLaPage& Page() {
  static PartieDansLaPage page;
  return page;
}

// Tells the page the game has ended (the player quit).
EM_JS(void, SignaleFinALaPage, (), {
  if (Module.vashFin) Module.vashFin();
});

// Tells the page what became of a voice line still on its way ("attend", "joue", "oublie").
EM_JS(void, SignaleVoixALaPage, (const char* sort, const char* fichier), {
  if (Module.vashVoix) Module.vashVoix(UTF8ToString(sort), UTF8ToString(fichier));
});

// Tells the page the zones whose guides' lines it should fetch first, the likeliest first.
EM_JS(void, SignaleZonesALaPage, (const int* zones, int nombre), {
  if (Module.vashZones)
    Module.vashZones(Array.from(HEAP32.subarray(zones >> 2, (zones >> 2) + nombre)));
});

void SignaleVoix(SortVoix sort, const std::string& fichier) {
  const char* mot = "oublie";
  if (sort == SortVoix::Attend) mot = "attend";
  if (sort == SortVoix::Joue) mot = "joue";
  SignaleVoixALaPage(mot, fichier.c_str());
}

// After each frame and each command: the waiting line played or forgotten, the page told of a
// new zone.
void SuitLaPartie(PartieDansLaPage& p) {
  const Jeu& jeu = *p.partie->jeu;
  SuitVoixAttendue(jeu, *p.voix);
  const int zone = jeu.joueur.zoneCourante;
  if (zone == p.zoneDite) return;
  p.zoneDite = zone;
  const std::vector<int> ordre = OrdreDesZones(zone);
  SignaleZonesALaPage(ordre.data(), int(ordre.size()));
}

// The game and its platform, then the audio that held back its voice lines: neither uses the
// other on the way out.
void Libere(PartieDansLaPage& p) {
  p.partie.reset();
  p.voix.reset();
}

void Termine(PartieDansLaPage& p) {
  if (!p.partie->controle) emscripten_cancel_main_loop();
  TermineJeu(*p.partie->jeu);
  Libere(p);
  SDL_Quit();
  SignaleFinALaPage();
}

// One animation frame of the page. A held game is held as on the desktop, but a page cannot
// wait inside a frame: it reads the events so far and lets the frame go by.
void Image(void*) {
  PartieDansLaPage& p = Page();
  Jeu& jeu = *p.partie->jeu;
  if (JeuTenu(jeu)) jeu.fenetre->TraiteEvenements(jeu);
  if (jeu.jeuEnCours && !JeuTenu(jeu)) UneImage(jeu);
  if (!jeu.jeuEnCours) {
    Termine(p);
    return;
  }
  SuitLaPartie(p);
}

}  // namespace

void PrepareProcessus() {}

// The page mounts the data and the browser's own storage there.
SourcesChemins DossiersDuSysteme() {
  SourcesChemins s;
  s.programme = "/donnees";
  s.utilisateur = s.configuration = s.optionSauvegardes = "/sauvegardes";
  return s;
}

// The page always names the language it chose (--lang).
Langue LangueDuSysteme() {
  return LangueDesVariables([](const char* nom) { return std::getenv(nom); });
}

// The frame is drawn at 1024 x 768 and the page scales it: the game fixes its layout at start,
// and a tab is often smaller than the game and changes size.
int Joue(const Depart& d) {
  if (!DemarreSdl(d)) return 1;
  if (!d.chemins.donneesTrouvees) SignaleDonneesAbsentes(d, !d.controle);
  PartieDansLaPage& p = Page();
  p.partie = PreparePartie(d, true, p.sansEntree);
  if (p.partie) {
    Jeu& jeu = *p.partie->jeu;
    p.voix = std::make_unique<VoixAttendues>(*jeu.audio, SignaleVoix);
    jeu.audio = p.voix.get();
  }
  if (!p.partie || !DemarreJeu(*p.partie->jeu)) {
    Libere(p);
    SDL_Quit();
    return 1;
  }
  p.zoneDite = -1;
  SuitLaPartie(p);
  if (!p.partie->controle) emscripten_set_main_loop_arg(Image, nullptr, 0, 0);
  return 0;
}

}  // namespace vash

// One command of the control mode, answered as on standard output (empty for a comment).
extern "C" EMSCRIPTEN_KEEPALIVE const char* vash_commande(const char* ligne) {
  vash::PartieDansLaPage& p = vash::Page();
  if (!p.partie || !p.partie->controle) return R"({"ok":false,"error":"no game under control"})";
  vash::ModeControle& controle = *p.partie->controle;
  p.reponse = controle.Execute(ligne ? ligne : "");
  if (controle.Termine() || !p.partie->jeu->jeuEnCours)
    vash::Termine(p);
  else
    vash::SuitLaPartie(p);
  return p.reponse.c_str();
}

// The page's gear button: the settings screen opened or closed, as Esc does.
extern "C" EMSCRIPTEN_KEEPALIVE void vash_reglages() {
  vash::PartieDansLaPage& p = vash::Page();
  if (p.partie) vash::EvenementTouche(*p.partie->jeu, vash::Touche::Reglages);
}

// The game's state as the control mode's `state` answers it, for the page's tests.
extern "C" EMSCRIPTEN_KEEPALIVE const char* vash_etat() {
  vash::PartieDansLaPage& p = vash::Page();
  if (!p.partie) return "null";
  p.reponse =
      vash::EtatJson(*p.partie->jeu).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return p.reponse.c_str();
}
