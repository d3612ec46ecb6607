#include "menus/actions.h"

#include "shell/jeu.h"

namespace vash {

// Filled in by its own change; empty until then so that the frame loop runs.
void VideActions(Jeu&) {}
Long AjouteAction(Jeu&, const std::string&, Long) {
  return 0;
}
void DefileActionsHaut(Jeu&) {}
void DefileActionsBas(Jeu&) {}
void ConstruitActions(Jeu&) {}
void AfficheActions(Jeu&) {}
void ExecuteAction(Jeu&, int) {}

}  // namespace vash
