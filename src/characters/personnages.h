// Loading the current character (`Jeu::personnageCourant`).
#pragma once

namespace vash {

struct Jeu;

// Its pictures, from its folder; a picture missing keeps the previous character's.
void Charger(Jeu& jeu);

}  // namespace vash
