// The two launcher windows shown before the game: advice, then the mailing-list notice.
#pragma once

#include <SDL.h>

#include <string>

namespace vash {

// Shows Form2, then Form22; true when "Jouer" of the second was pressed, false when a window
// was closed.
bool LanceFenetresLanceur(const std::string& dossierDonnees);

// One launcher window (1: Form2, 2: Form22) until its "Jouer" is pressed (true) or it is closed
// (false).
bool MontreFenetreLanceur(int numero, const std::string& dossierDonnees);

// Draws the picture of launcher window `numero` with `rendu` (its size: TailleLanceur).
void DessineLanceur(SDL_Renderer* rendu, int numero, const std::string& dossierDonnees);
SDL_Rect TailleLanceur();

}  // namespace vash
