#include "shell/sdl_web.h"

#include <SDL.h>
#include <emscripten.h>

#include <filesystem>
#include <string>
#include <tuple>

#include "base/jeu.h"
#include "shell/boucle.h"
#include "shell/controle.h"
#include "shell/etat_json.h"
#include "sound/musique.h"

namespace vash {

namespace {

// What the saves folder holds, to tell a write from nothing: files, bytes, newest write.
using Empreinte = std::tuple<size_t, uintmax_t, std::filesystem::file_time_type>;

// The page's entry points are plain C functions: they reach the one game of the page here.
struct PartieDansLaPage {
  std::shared_ptr<void> proprietaire;
  Jeu* jeu = nullptr;
  ModeControle* controle = nullptr;
  bool muet = false;        // the music was stopped while the page had no focus
  Empreinte sauvegardes{};  // as last stored
  std::string reponse;      // the last answer handed to the page, kept until the next call
};

PartieDansLaPage& Page() {
  static PartieDansLaPage page;
  return page;
}

// Stores the saves folder in the browser's own storage, in one transaction: a slot there is the
// old one or the new one, whole. A store asked while one runs follows it.
EM_JS(void, StockeDansLeNavigateur, (), {
  if (Module.vashStockage) {
    Module.vashStockage.encore = true;
    return;
  }
  const etat = Module.vashStockage = {encore : false};
  const stocke = function() {
    FS.syncfs(
        false, function(erreur) {
          if (erreur) console.error('vashmire: the saves could not be stored', erreur);
          if (etat.encore) {
            etat.encore = false;
            stocke();
          } else {
            Module.vashStockage = null;
          }
        });
  };
  stocke();
});

// Tells the page the game has ended (the player quit).
EM_JS(void, SignaleFinALaPage, (), {
  if (Module.vashFin) Module.vashFin();
});

Empreinte EmpreinteDe(const std::string& dossier) {
  Empreinte e{};
  std::error_code ec;
  for (auto i = std::filesystem::recursive_directory_iterator(dossier, ec);
       !ec && i != std::filesystem::recursive_directory_iterator(); i.increment(ec)) {
    if (!i->is_regular_file(ec)) continue;
    ++std::get<0>(e);
    std::get<1>(e) += i->file_size(ec);
    std::get<2>(e) = std::max(std::get<2>(e), i->last_write_time(ec));
  }
  return e;
}

// After every frame or command that wrote a save, the settings or the first-start marker.
void StockeSiEcrit(PartieDansLaPage& p) {
  const Empreinte e = EmpreinteDe(p.jeu->dossierSauvegarde);
  if (e == p.sauvegardes) return;
  p.sauvegardes = e;
  StockeDansLeNavigateur();
}

void Termine(PartieDansLaPage& p) {
  if (!p.controle) emscripten_cancel_main_loop();
  TermineJeu(*p.jeu);
  StockeSiEcrit(p);
  p.proprietaire.reset();
  p.jeu = nullptr;
  p.controle = nullptr;
  SDL_Quit();
  SignaleFinALaPage();
}

// One animation frame of the page. Without the focus the game is held, as on the desktop, but
// a page cannot wait inside a frame: it lets the frame go by.
void Image(void*) {
  PartieDansLaPage& p = Page();
  Jeu& jeu = *p.jeu;
  if (!jeu.fenetreActive) {
    if (jeu.reglages.muetSansFocus && !p.muet) p.muet = StopMP3(*jeu.musique);
    jeu.fenetre->TraiteEvenements(jeu);
    if (!jeu.fenetreActive && jeu.jeuEnCours) return;
  }
  if (p.muet && jeu.jeuEnCours) {
    PlayMP3(*jeu.musique);
    p.muet = false;
  }
  if (jeu.jeuEnCours) UneImage(jeu);
  StockeSiEcrit(p);
  if (!jeu.jeuEnCours) Termine(p);
}

}  // namespace

void ConfiePartieALaPage(std::shared_ptr<void> proprietaire, Jeu& jeu, ModeControle* controle) {
  PartieDansLaPage& p = Page();
  p.proprietaire = std::move(proprietaire);
  p.jeu = &jeu;
  p.controle = controle;
  StockeSiEcrit(p);  // the first start's slots and marker
  if (!controle) emscripten_set_main_loop_arg(Image, nullptr, 0, 0);
}

}  // namespace vash

// One command of the control mode, answered as on standard output (empty for a comment).
extern "C" EMSCRIPTEN_KEEPALIVE const char* vash_commande(const char* ligne) {
  vash::PartieDansLaPage& p = vash::Page();
  if (!p.controle) return R"({"ok":false,"error":"no game under control"})";
  p.reponse = p.controle->Execute(ligne ? ligne : "");
  if (p.controle->Termine() || !p.jeu->jeuEnCours) {
    vash::Termine(p);
  } else {
    vash::StockeSiEcrit(p);
  }
  return p.reponse.c_str();
}

// The game's state as the control mode's `state` answers it, for the page's tests.
extern "C" EMSCRIPTEN_KEEPALIVE const char* vash_etat() {
  vash::PartieDansLaPage& p = vash::Page();
  if (!p.jeu) return "null";
  p.reponse = vash::EtatJson(*p.jeu).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return p.reponse.c_str();
}
