// Text on the game screen: one quad per character from the font texture.
#pragma once

#include <string>

#include "base/types.h"

namespace vash {

struct Jeu;

void EcritTexte(Jeu& jeu, Integer x, Integer y, Integer largeurCase, Integer hauteurCase,
                const std::string& texte, Integer colonnesMax, Integer lignesMax);
void AfficheLettre(Jeu& jeu, double x, double y, Integer numeroTexture, Integer largeurCase,
                   Integer hauteurCase, Integer colonnes, Integer code, Integer additif);

}  // namespace vash
