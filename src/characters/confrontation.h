// The fight with the current character: the player's four attacks and its strike cycle.
#pragma once

namespace vash {

struct Jeu;

void ataque_intellect(Jeu& jeu);
void ataque_moral(Jeu& jeu);
void ataque_confiance(Jeu& jeu);
void ataque_courage(Jeu& jeu);
// Starts the first strike of a creature just met.
void PrepareAtaque(Jeu& jeu);
// One frame of the strike cycle: the wind-up, the blow, the attacks back.
void PasCycleAttaque(Jeu& jeu);

}  // namespace vash
