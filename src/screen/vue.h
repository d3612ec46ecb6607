// The world view of the current mode and the light around the pointer.
#pragma once

namespace vash {

struct Jeu;

void AfficheJeu(Jeu& jeu);
void AfficheCurseur(Jeu& jeu);

}  // namespace vash
