// The keys of the port: F12 for a screenshot, Alt+Enter between full screen and a window, Esc
// for the settings screen, whose controls the arrows and Enter also reach. The game itself is
// played with the mouse alone.
#pragma once

#include <optional>
#include <string_view>

namespace vash {

struct Jeu;

enum class Touche { Capture, PleinEcran, Reglages, Haut, Bas, Gauche, Droite, Entree };

// A key's name in the control mode and in a recorded session ("f12", "alt+enter", "escape",
// "up", "down", "left", "right", "enter").
const char* NomTouche(Touche touche);
std::optional<Touche> ToucheDuNom(std::string_view nom);

void EvenementTouche(Jeu& jeu, Touche touche);
// Switches between full screen and a 1024 x 768 window, and remembers the choice.
void BasculePleinEcran(Jeu& jeu);

}  // namespace vash
