// The two launcher windows shown before the game: advice, then the mailing-list notice.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "base/langue.h"

namespace vash {

// Shows Form2, then Form22; true when "Jouer" of the second was pressed, false when a window
// was closed.
bool LanceFenetresLanceur(const std::string& dossierDonnees, Langue langue);

// One launcher window (1: Form2, 2: Form22) until its "Jouer" is pressed (true) or it is closed
// (false).
bool MontreFenetreLanceur(int numero, const std::string& dossierDonnees, Langue langue);

// Draws the picture of launcher window `numero` with `rendu` (its size: TailleLanceur).
void DessineLanceur(SDL_Renderer* rendu, int numero, const std::string& dossierDonnees,
                    Langue langue);
SDL_Rect TailleLanceur();

// The labels' texts of window `numero`, top to bottom as laid out.
std::vector<std::string> TextesLanceur(int numero, Langue langue);
// The labels of window `numero` whose text, wrapped to its width, runs into the label or the
// button below it, or out of the window.
std::vector<std::string> EtiquettesQuiDebordent(int numero, const std::string& dossierDonnees,
                                                Langue langue);

}  // namespace vash
