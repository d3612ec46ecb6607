// The current character's voice lines, and one frame of the character screen.
#pragma once

namespace vash {

struct Jeu;

// The character's next line, each time a conversation starts or the player asks for more.
void DIAL_Interroger(Jeu& jeu);

// One frame of the character screen: strike cycle, animation, drawing.
void AfficherDIAL(Jeu& jeu);
// The animation step of AfficherDIAL (pictures, expressions).
void AnimeImage(Jeu& jeu);

}  // namespace vash
