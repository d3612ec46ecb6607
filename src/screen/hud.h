// The HUD, the flash and the face-to-face overlay.
#pragma once

namespace vash {

struct Jeu;

void AfficheInterface(Jeu& jeu);
void AfficheFlash(Jeu& jeu);
void AfficheEffetsFace(Jeu& jeu);

}  // namespace vash
