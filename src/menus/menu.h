// One frame of a widget of the bottom band: hover, click, brightness, drawing.
#pragma once

#include "base/menu.h"

namespace vash {

struct Jeu;

void gere(Jeu& jeu, menu& m);

}  // namespace vash
