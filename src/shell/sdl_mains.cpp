/*
 * Turns SDL's controller and touch events into the game's own, telling the recorder first when
 * there is one. Controllers are opened as they are plugged in and held in manettes_ until
 * unplugged or destroyed with the object. For touch, one finger at a time is followed, from its
 * press to its release. Traite returns true even for events it ignores, so the caller does not
 * handle them again.
 */
#include "shell/sdl_mains.h"

#include <algorithm>
#include <iostream>

#include "base/jeu.h"
#include "shell/doigt.h"
#include "shell/enregistreur.h"
#include "shell/manette.h"

namespace vash {

namespace {

// A finger's place, 0..1 of the window, in the drawable's pixels as the mouse's are.
std::pair<double, double> PointDuDoigt(SDL_Window* fenetre, float x, float y) {
  int l = 0, h = 0;
  SDL_GL_GetDrawableSize(fenetre, &l, &h);
  // The point 0.5, 0.25 on a drawable of 2048 x 1536 becomes 1024, 384.
  return {double(x) * l, double(y) * h};
}

}  // namespace

SdlMains::~SdlMains() {
  for (SDL_GameController* m : manettes_) SDL_GameControllerClose(m);
}

bool SdlMains::DUnDoigt(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      return e.motion.which == SDL_TOUCH_MOUSEID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return e.button.which == SDL_TOUCH_MOUSEID;
    default:
      return false;
  }
}

void SdlMains::Branche(int index) {
  if (!SDL_IsGameController(index)) return;
  SDL_GameController* m = SDL_GameControllerOpen(index);
  if (!m) {
    std::cerr << "vashmire: a controller could not be opened: " << SDL_GetError() << '\n';
    return;
  }
  // SDL returns the same pointer for a controller that is already open, so it is listed only once.
  if (std::find(manettes_.begin(), manettes_.end(), m) == manettes_.end()) manettes_.push_back(m);
}

// A controller unplugged leaves the pointer where it was, still.
void SdlMains::Debranche(Jeu& jeu, SDL_JoystickID id) {
  for (auto it = manettes_.begin(); it != manettes_.end(); ++it) {
    // On removal SDL gives the controller's instance id, not the device index that Branche
    // receives, so the open controllers are searched for it.
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) != id) continue;
    SDL_GameControllerClose(*it);
    manettes_.erase(it);
    EvenementAxe(jeu, AxeManette::X, 0);
    EvenementAxe(jeu, AxeManette::Y, 0);
    // Erasing has invalidated the iterator, so the loop must not go on.
    return;
  }
}

bool SdlMains::Traite(Jeu& jeu, const SDL_Event& e, SDL_Window* fenetre, Enregistreur* enr) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      Branche(e.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      Debranche(jeu, e.cdevice.which);
      return true;
    case SDL_CONTROLLERBUTTONDOWN: {
      const char* nom =
          SDL_GameControllerGetStringForButton(SDL_GameControllerButton(e.cbutton.button));
      const std::optional<BoutonManette> b = nom ? BoutonDuNom(nom) : std::nullopt;
      if (!b) return true;
      if (enr) enr->Bouton(nom);
      EvenementBouton(jeu, *b);
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const char* nom = SDL_GameControllerGetStringForAxis(SDL_GameControllerAxis(e.caxis.axis));
      const std::optional<AxeManette> axe = nom ? AxeDuNom(nom) : std::nullopt;
      if (!axe) return true;
      // SDL's axes run from -32768 to 32767; the lowest value would give slightly less than -1, so
      // it is raised to -1.
      const double v = std::max(-1.0, double(e.caxis.value) / 32767.0);
      if (enr) enr->Axe(nom, v);
      EvenementAxe(jeu, *axe, v);
      return true;
    }
    case SDL_FINGERDOWN: {
      if (doigtPose_) return true;  // a second finger does not move the pointer
      doigtPose_ = true;
      doigt_ = e.tfinger.fingerId;
      const auto [x, y] = PointDuDoigt(fenetre, e.tfinger.x, e.tfinger.y);
      if (enr) enr->Doigt("down", x, y);
      EvenementDoigtPose(jeu, x, y);
      return true;
    }
    case SDL_FINGERMOTION: {
      // Moves of any finger but the one being followed are swallowed.
      if (!doigtPose_ || e.tfinger.fingerId != doigt_) return true;
      const auto [x, y] = PointDuDoigt(fenetre, e.tfinger.x, e.tfinger.y);
      if (enr) enr->Doigt("move", x, y);
      EvenementDoigtBouge(jeu, x, y);
      return true;
    }
    case SDL_FINGERUP:
      if (!doigtPose_ || e.tfinger.fingerId != doigt_) return true;
      doigtPose_ = false;
      if (enr) enr->DoigtLeve();
      EvenementDoigtLeve(jeu);
      return true;
    default:
      // Mouse events that SDL made from a finger are claimed here, while those of a real mouse are
      // left to the caller.
      return DUnDoigt(e);
  }
}

}  // namespace vash
