// The strike overlay and the flame aura around a hostile creature.
#pragma once

namespace vash {

struct Jeu;

// Darkens the middle band while a blow is coming.
void AfficheMasque(Jeu& jeu);
// The three flame textures, from the creature's first three pictures.
void InitFlame(Jeu& jeu);
// Draws the aura of the current picture; false when this picture has none.
bool EffetFlame(Jeu& jeu);

}  // namespace vash
