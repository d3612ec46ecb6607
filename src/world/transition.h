// The screen transitions: a fade to black, the kind's action, the fade back.
#pragma once

#include "base/types.h"

namespace vash {

struct Jeu;

void LanceTransition(Jeu& jeu, Long kind);
// One frame of the running transition.
void GereTransition(Jeu& jeu);
void PrepareSalle(Jeu& jeu);

}  // namespace vash
