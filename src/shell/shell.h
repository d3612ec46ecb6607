// The run, its frame loop and the screen transitions; the game state's shared operations.
#pragma once

#include <string>

#include "shell/types.h"

namespace vash {

struct Jeu;

// Set-up of a run (steps 1 to 11 of the start); false when the display could not be set up.
bool DemarreJeu(Jeu& jeu);
// One pass of the frame loop.
void UneImage(Jeu& jeu);
// The end of a run: the display and the window go.
void TermineJeu(Jeu& jeu);
// The whole life of a run: set-up, frames while jeuEnCours, end.
void LanceJeu(Jeu& jeu);

void LanceTransition(Jeu& jeu, Long kind);
void GereTransition(Jeu& jeu);
void PrepareSalle(Jeu& jeu);

void RetireObjet(Jeu& jeu, int index);
void AjouteFlash(Jeu& jeu, double r, double g, double b);
// A BMP path for a picture given without extension; GIF and JPEG go through TempFile.Bmp.
std::string TrouveImage(Jeu& jeu, const std::string& base);

// The clock in seconds.
double Temps(Jeu& jeu);

// Window events.
void EvenementClic(Jeu& jeu);
void EvenementSouris(Jeu& jeu, double x, double y);
void EvenementFocusGagne(Jeu& jeu);
void EvenementFocusPerdu(Jeu& jeu);

}  // namespace vash
