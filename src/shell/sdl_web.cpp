#include "shell/sdl_web.h"

#include <SDL.h>
#include <emscripten.h>

#include <string>

#include "base/jeu.h"
#include "shell/boucle.h"
#include "shell/controle.h"
#include "shell/etat_json.h"
#include "shell/evenements.h"

namespace vash {

namespace {

// The page's entry points are plain C functions: they reach the one game of the page here.
struct PartieDansLaPage {
  std::shared_ptr<void> proprietaire;
  Jeu* jeu = nullptr;
  ModeControle* controle = nullptr;
  std::string reponse;  // the last answer handed to the page, kept until the next call
};

PartieDansLaPage& Page() {
  static PartieDansLaPage page;
  return page;
}

// Tells the page the game has ended (the player quit).
EM_JS(void, SignaleFinALaPage, (), {
  if (Module.vashFin) Module.vashFin();
});

void Termine(PartieDansLaPage& p) {
  if (!p.controle) emscripten_cancel_main_loop();
  TermineJeu(*p.jeu);
  p.proprietaire.reset();
  p.jeu = nullptr;
  p.controle = nullptr;
  SDL_Quit();
  SignaleFinALaPage();
}

// One animation frame of the page. A held game is held as on the desktop, but a page cannot
// wait inside a frame: it reads the events so far and lets the frame go by.
void Image(void*) {
  PartieDansLaPage& p = Page();
  Jeu& jeu = *p.jeu;
  if (JeuTenu(jeu)) jeu.fenetre->TraiteEvenements(jeu);
  if (jeu.jeuEnCours && !JeuTenu(jeu)) UneImage(jeu);
  if (!jeu.jeuEnCours) Termine(p);
}

}  // namespace

void ConfiePartieALaPage(std::shared_ptr<void> proprietaire, Jeu& jeu, ModeControle* controle) {
  PartieDansLaPage& p = Page();
  p.proprietaire = std::move(proprietaire);
  p.jeu = &jeu;
  p.controle = controle;
  if (!controle) emscripten_set_main_loop_arg(Image, nullptr, 0, 0);
}

}  // namespace vash

// One command of the control mode, answered as on standard output (empty for a comment).
extern "C" EMSCRIPTEN_KEEPALIVE const char* vash_commande(const char* ligne) {
  vash::PartieDansLaPage& p = vash::Page();
  if (!p.controle) return R"({"ok":false,"error":"no game under control"})";
  p.reponse = p.controle->Execute(ligne ? ligne : "");
  if (p.controle->Termine() || !p.jeu->jeuEnCours) vash::Termine(p);
  return p.reponse.c_str();
}

// The game's state as the control mode's `state` answers it, for the page's tests.
extern "C" EMSCRIPTEN_KEEPALIVE const char* vash_etat() {
  vash::PartieDansLaPage& p = vash::Page();
  if (!p.jeu) return "null";
  p.reponse = vash::EtatJson(*p.jeu).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return p.reponse.c_str();
}
