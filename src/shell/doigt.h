// A finger on a touch screen, as the game takes it: a tap moves the pointer there, lets the game
// see it hover for a frame, then clicks; a finger held and dragged moves the pointer (and so
// turns the view in the world band, as the mouse does); when the finger lifts, the pointer is
// parked where the view does not turn and no line is lit.
#pragma once

namespace vash {

struct Jeu;

// (x, y): pixels of the window, as a mouse's are.
void EvenementDoigtPose(Jeu& jeu, double x, double y);
void EvenementDoigtBouge(Jeu& jeu, double x, double y);
void EvenementDoigtLeve(Jeu& jeu);
// At the start of a frame, before its click is taken: a tap's next step.
void AvanceDoigt(Jeu& jeu);

}  // namespace vash
