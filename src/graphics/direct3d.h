// Display set-up and the frame cycle.
#pragma once

#include "base/affichage.h"

namespace vash {

struct Jeu;

bool InitGraphique(Jeu& jeu);
bool CreeEcran(Jeu& jeu, int largeur, int hauteur, int profondeur, bool changeMode);
void DefProjection(Jeu& jeu, float proche, float loin, float angle);
bool DebutScene(Jeu& jeu);
void FinScene(Jeu& jeu);
void MontreImage(Jeu& jeu);
void RestaureSurfaces(Jeu& jeu);

}  // namespace vash
