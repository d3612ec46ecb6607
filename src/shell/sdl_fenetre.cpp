/*
 * Owns the SDL window and its cursor, and turns SDL's events into the game's. TraiteEvenements
 * empties the queue and AttendEvenement takes one event at most; both go through Traite, which
 * offers the event to mains_ first and then handles the mouse, keyboard, focus and closing itself.
 * When a recorder is set, it is told of each of these inputs before the game is. A close request
 * goes through Ferme, which acts at once or leaves fermeture_ set for a later TraiteEvenements.
 */
#include "shell/sdl_fenetre.h"

#include <iostream>
#include <utility>

#include "base/jeu.h"
#include "shell/evenements.h"
#include "shell/touches.h"

namespace vash {

namespace {

std::optional<Touche> ToucheDeSdl(SDL_Keycode k) {
  switch (k) {
    case SDLK_F12:
      return Touche::Capture;
    case SDLK_ESCAPE:
      return Touche::Reglages;
    case SDLK_UP:
      return Touche::Haut;
    case SDLK_DOWN:
      return Touche::Bas;
    case SDLK_LEFT:
      return Touche::Gauche;
    case SDLK_RIGHT:
      return Touche::Droite;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Touche::Entree;
    default:
      return std::nullopt;
  }
}

}  // namespace

// The window stays hidden until Montre. If it cannot be created, fenetre_ stays null and Valide
// returns false; a missing icon or cursor is tolerated.
SdlFenetre::SdlFenetre(bool fenetre, const std::string& dossierIcone) {
  Uint32 drapeaux = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI;
  if (!fenetre) drapeaux |= SDL_WINDOW_BORDERLESS;
  fenetre_ = SDL_CreateWindow("Vashmire", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 768,
                              drapeaux);
  if (!fenetre_) {
    std::cerr << "vashmire: no window: " << SDL_GetError() << '\n';
    return;
  }
  if (SDL_Surface* icone = SDL_LoadBMP((dossierIcone + "/lanceur/icone.bmp").c_str())) {
    SDL_SetWindowIcon(fenetre_, icone);
    SDL_FreeSurface(icone);
  }
  curseur_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_CROSSHAIR);
  if (curseur_) SDL_SetCursor(curseur_);
}

SdlFenetre::~SdlFenetre() {
  if (curseur_) SDL_FreeCursor(curseur_);
  if (fenetre_) SDL_DestroyWindow(fenetre_);
}

void SdlFenetre::Traite(Jeu& jeu, const SDL_Event& e) {
  // This comes first so that the mouse events SDL makes from a finger are dropped here and a touch
  // does not also count as a mouse move or click.
  if (mains_.Traite(jeu, e, fenetre_, enregistreur_)) return;
  switch (e.type) {
    case SDL_MOUSEMOTION: {
      // The screen is drawn in drawable pixels, which a high-density display makes more
      // numerous than the window's points.
      int lf = 0, hf = 0, lp = 0, hp = 0;
      SDL_GetWindowSize(fenetre_, &lf, &hf);
      SDL_GL_GetDrawableSize(fenetre_, &lp, &hp);
      // A window 1024 points wide drawn on 2048 pixels gives kx = 2, so a mouse at x = 100 becomes
      // 200. A zero size leaves the scale at 1.
      const double kx = lf > 0 && lp > 0 ? double(lp) / lf : 1.0;
      const double ky = hf > 0 && hp > 0 ? double(hp) / hf : 1.0;
      const double x = e.motion.x * kx, y = e.motion.y * ky;
      if (enregistreur_) enregistreur_->Souris(x, y);
      EvenementSouris(jeu, x, y);
      break;
    }
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT) break;
      if (enregistreur_) enregistreur_->Clic();
      EvenementClic(jeu);
      break;
    case SDL_KEYDOWN: {
      // Holding a key down makes SDL repeat the event; only the first press counts.
      if (e.key.repeat) break;
      const SDL_Keycode k = e.key.keysym.sym;
      const bool entree = k == SDLK_RETURN || k == SDLK_KP_ENTER;
      const bool alt = e.key.keysym.mod & KMOD_ALT;
      // In a page, the page itself takes Alt+Enter: a browser goes full screen only inside the
      // key's own event.
      if (entree && alt) {
        if (!PAGE_WEB) Appuie(jeu, Touche::PleinEcran);
        // Leaving here, in a page too, keeps Alt+Enter from also reaching the game as a plain
        // Entree.
        break;
      }
      if (const std::optional<Touche> t = ToucheDeSdl(k)) Appuie(jeu, *t);
      break;
    }
    case SDL_QUIT:
      Ferme(jeu);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        RetientPointeur(true);
        if (enregistreur_) enregistreur_->Focus(true);
        EvenementFocusGagne(jeu);
      }
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        RetientPointeur(false);
        if (enregistreur_) enregistreur_->Focus(false);
        EvenementFocusPerdu(jeu);
      }
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) Ferme(jeu);
      break;
    default:
      break;
  }
}

void SdlFenetre::Appuie(Jeu& jeu, Touche t) {
  if (enregistreur_) enregistreur_->Appuie(t);
  EvenementTouche(jeu, t);
}

// Closing the window ends the program as quitting does, without saving. A close during the
// set-up, before the loop runs, ends it at the first frame.
void SdlFenetre::Ferme(Jeu& jeu) {
  if (!jeu.jeuEnCours) {
    // Only a note is kept while the game is not running: TraiteEvenements calls Ferme again once
    // jeuEnCours is true.
    fermeture_ = true;
    return;
  }
  fermeture_ = false;
  if (enregistreur_) enregistreur_->Ferme(jeu);
  jeu.jeuEnCours = false;
}

// Full screen and focused, the pointer stays inside the game; it is free as soon as the focus
// goes elsewhere.
void SdlFenetre::RetientPointeur(bool focus) {
  if (!fenetre_) return;
  // SDL's desktop full-screen flag contains this bit too, so both kinds of full screen hold the
  // pointer.
  const bool plein = SDL_GetWindowFlags(fenetre_) & SDL_WINDOW_FULLSCREEN;
  SDL_SetWindowGrab(fenetre_, focus && plein ? SDL_TRUE : SDL_FALSE);
}

void SdlFenetre::TraiteEvenements(Jeu& jeu) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Traite(jeu, e);
  if (fermeture_ && jeu.jeuEnCours) Ferme(jeu);
}

void SdlFenetre::AttendEvenement(Jeu& jeu) {
  SDL_Event e;
  if (SDL_WaitEventTimeout(&e, 500)) Traite(jeu, e);
}

void SdlFenetre::MessageErreur(const std::string& texte) {
  std::cerr << "vashmire: " << texte << '\n';
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Vashmire", texte.c_str(), fenetre_);
}

void SdlFenetre::Montre(bool visible) {
  if (!fenetre_) return;
  if (visible) {
    SDL_ShowWindow(fenetre_);
    SDL_RaiseWindow(fenetre_);
    // The member is emptied before the function runs, so later calls of Montre skip it, even one
    // made from inside the function.
    if (quandMontree_) std::exchange(quandMontree_, nullptr)();
  } else {
    SDL_HideWindow(fenetre_);
  }
}

}  // namespace vash
