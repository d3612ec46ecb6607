// The drawing of the character screen (the last steps of AfficherDIAL).
#pragma once

namespace vash {

struct Jeu;

void DessinePersonnage(Jeu& jeu);

}  // namespace vash
