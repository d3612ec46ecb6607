#include "menus/actions.h"
#include "shell/jeu.h"

namespace vash {

// Filled in by its own change; empty until then so that the frame loop runs.
void CreeMenus(Jeu&) {}
void GereMenus(Jeu&) {}

}  // namespace vash
