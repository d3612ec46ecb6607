// The run: its set-up, its frame loop and its end.
#pragma once

#include <functional>
#include <string>

#include "base/types.h"

namespace vash {

struct Jeu;

// Set-up of a run (steps 1 to 11 of the start); false when the display could not be set up.
bool DemarreJeu(Jeu& jeu);
// One pass of the frame loop.
void UneImage(Jeu& jeu);
// The end of a run: the display and the window go.
void TermineJeu(Jeu& jeu);
// The whole life of a run: set-up, frames while jeuEnCours, end; `avantImage` runs before
// each frame. False when the display could not be set up.
bool LanceJeu(Jeu& jeu, const std::function<void()>& avantImage = nullptr);

}  // namespace vash
