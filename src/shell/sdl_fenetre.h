// The game window on SDL2: its events feed the game, and the tick counter.
#pragma once

#include <SDL.h>

#include <functional>
#include <string>

#include "base/plateforme.h"
#include "shell/enregistreur.h"
#include "shell/sdl_mains.h"

namespace vash {

class SdlHorloge : public Horloge {
 public:
  uint64_t Millisecondes() override { return SDL_GetTicks64(); }
};

class SdlFenetre : public Fenetre {
 public:
  // Creates the game window, hidden; `fenetre` asks for a 1024 x 768 window instead of the
  // whole screen.
  SdlFenetre(bool fenetre, const std::string& dossierIcone);
  ~SdlFenetre() override;
  SdlFenetre(const SdlFenetre&) = delete;
  SdlFenetre& operator=(const SdlFenetre&) = delete;

  void TraiteEvenements(Jeu& jeu) override;
  void AttendEvenement(Jeu& jeu) override;
  void MessageErreur(const std::string& texte) override;
  void Montre(bool visible) override;

  // Every event the player makes is written to `e` too (nullptr: no recording).
  void Enregistre(Enregistreur* e) { enregistreur_ = e; }
  // Runs once, when the window first appears (the loading label is drawn then).
  void QuandMontree(std::function<void()> f) { quandMontree_ = std::move(f); }

  SDL_Window* Fenetre() const { return fenetre_; }
  bool Valide() const { return fenetre_ != nullptr; }

 private:
  void Traite(Jeu& jeu, const SDL_Event& e);
  void RetientPointeur(bool focus);
  void Appuie(Jeu& jeu, Touche t);
  void Ferme(Jeu& jeu);

  SDL_Window* fenetre_ = nullptr;
  SDL_Cursor* curseur_ = nullptr;  // the game's pointer is a cross
  std::function<void()> quandMontree_;
  Enregistreur* enregistreur_ = nullptr;
  bool fermeture_ = false;  // closed during the set-up
  SdlMains mains_;
};

}  // namespace vash
