// Display set-up and the frame cycle.
#pragma once

#include "base/affichage.h"

namespace vash {

struct Jeu;

bool InitGraphique(Jeu& jeu);
bool CreeEcran(Jeu& jeu, int largeur, int hauteur, int profondeur, bool changeMode);
void DefProjection(Jeu& jeu, float proche, float loin, float angle);
// False when the display is lost: nothing can be drawn until its surfaces are restored.
bool DebutScene(Jeu& jeu);
void FinScene(Jeu& jeu);
// False when the flip kept failing: the display was lost.
bool MontreImage(Jeu& jeu);
// True when the display's surfaces are back.
bool RestaureSurfaces(Jeu& jeu);

}  // namespace vash
