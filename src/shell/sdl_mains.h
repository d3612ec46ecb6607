// The player's hands besides the mouse, on SDL: the game controllers plugged in (at any time) and
// the fingers on a touch screen, turned into the game's own events (shell/manette, shell/doigt).
#pragma once

#include <SDL.h>

#include <vector>

namespace vash {

struct Jeu;
class Enregistreur;

class SdlMains {
 public:
  // The controllers already plugged in at the start come as "added" events too.
  SdlMains() = default;
  ~SdlMains();
  SdlMains(const SdlMains&) = delete;
  SdlMains& operator=(const SdlMains&) = delete;

  // Takes a controller's or a finger's event (true), or leaves it (false). `enregistreur`, when
  // not null, writes what the game was told.
  bool Traite(Jeu& jeu, const SDL_Event& e, SDL_Window* fenetre, Enregistreur* enregistreur);
  // The mouse events SDL makes of a finger: the finger's own are taken instead.
  static bool DUnDoigt(const SDL_Event& e);

 private:
  void Branche(int index);
  void Debranche(Jeu& jeu, SDL_JoystickID id);

  std::vector<SDL_GameController*> manettes_;
  SDL_FingerID doigt_ = 0;  // the finger that moves the pointer
  bool doigtPose_ = false;
};

}  // namespace vash
