// A new game: the player reset, the species drawn, the world generated, the ride into zone 1.
#pragma once

namespace vash {

struct Jeu;

// New game and zone generation.
void NouvellePartie(Jeu& jeu);
// Everything of a new game but the ride into zone 1 and the first-start saves.
void GenereMonde(Jeu& jeu);

}  // namespace vash
