// The settings screen at work: opened and closed over the game, its controls moved by the
// pointer and the keys, each change applied and written at once.
#pragma once

#include "screen/ecran_reglages.h"
#include "shell/touches.h"

namespace vash {

struct Jeu;

// Esc: opens the screen over the game, or closes it. While it is open no game time passes; the
// music plays on.
void BasculeReglages(Jeu& jeu);
void FermeReglages(Jeu& jeu);

// The pointer and the click of this frame on the screen, and its lights moved by `dt` seconds.
void GereReglages(Jeu& jeu, double dt);
// An arrow or Enter: up and down choose a control, left and right move its value, Enter acts.
void ToucheReglages(Jeu& jeu, Touche touche);
// Writes the settings file (safely); a failure is told on the error stream, the game goes on.
void EnregistreReglages(Jeu& jeu);
// A control's value moved back (-1) or on (+1), or a line that acts run (0); applied at once
// (the volume heard, the window switched, the texts in the new language) and written.
void ChangeReglage(Jeu& jeu, ControleReglage c, int sens);

}  // namespace vash
