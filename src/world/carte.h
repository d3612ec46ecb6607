// The small map of the current zone.
#pragma once

namespace vash {

struct Jeu;

// Marks the player's room visited; false when the current zone is not one of the world's.
bool MarqueSalleCourante(Jeu& jeu);
// The texture number of room (x, y)'s tile on the map of the current zone.
int NumeroTuileCarte(const Jeu& jeu, int x, int y);

}  // namespace vash
