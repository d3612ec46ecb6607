// The current character's voice lines, and one frame of the character screen.
#pragma once

namespace vash {

struct Jeu;

void DIAL_Parler(Jeu& jeu);
void DIAL_Interroger(Jeu& jeu);
void DIAL_Bonjour(Jeu& jeu);
void DIAL_Solliciter(Jeu& jeu);

// One frame of the character screen: strike cycle, animation, drawing.
void AfficherDIAL(Jeu& jeu);
// The animation step of AfficherDIAL (pictures, expressions).
void AnimeImage(Jeu& jeu);

}  // namespace vash
