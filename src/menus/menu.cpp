#include "menus/menu.h"

#include "shell/jeu.h"

namespace vash {

// Filled in by its own change; empty until then so that the frame loop runs.
void menu::cree(Integer, Integer, Integer, Long, Long, Long, Long, Long, Long, Long) {}
void menu::gere(Jeu&) {}
void menu::ExecuteLien(Jeu&) {}

}  // namespace vash
