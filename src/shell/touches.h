// The few keys of a port: F12 for a screenshot, Alt+Enter between full screen and a window.
#pragma once

namespace vash {

struct Jeu;

enum class Touche { Capture, PleinEcran };

void EvenementTouche(Jeu& jeu, Touche touche);
// Switches between full screen and a 1024 x 768 window, and remembers the choice.
void BasculePleinEcran(Jeu& jeu);

}  // namespace vash
