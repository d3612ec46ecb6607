// A controller in the player's hands, as the game takes it: the left stick moves the game's own
// pointer, the D-pad jumps it to the next place one can click in its direction, A clicks, B
// clicks the line that goes back, Start opens the settings. Nothing here changes what a click
// does: the controller only moves the pointer and clicks, as the mouse does.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vash {

struct Jeu;

// The buttons the game uses, by SDL's names ("a", "b", "start", "dpup", "dpdown", "dpleft",
// "dpright"); the others do nothing.
enum class BoutonManette : uint8_t { A, B, Start, Haut, Bas, Gauche, Droite };
// The left stick's two axes ("leftx", "lefty").
enum class AxeManette : uint8_t { X, Y };

std::optional<BoutonManette> BoutonDuNom(std::string_view nom);
std::optional<AxeManette> AxeDuNom(std::string_view nom);
// Whether SDL names a button or an axis so (the game uses only some of them).
bool NomDeBouton(std::string_view nom);
bool NomDAxe(std::string_view nom);

// A button pressed.
void EvenementBouton(Jeu& jeu, BoutonManette bouton);
// An axis of the left stick now at `valeur`, -1..1, held until the next one.
void EvenementAxe(Jeu& jeu, AxeManette axe, double valeur);
// A frame's move of the pointer by the stick, `dt` seconds long.
void PousseManette(Jeu& jeu, double dt);

// The pointer's speed, in the design's pixels a second, for a stick tilted by `inclinaison`
// (0..1): nothing inside the dead zone, then slow and precise near the centre, and across the
// screen in about a second at full tilt.
double VitesseManette(double inclinaison);

// A point of the game's screen (its pixels).
struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
};
// The places one can click on the screen now: the action lines that say something, the scroll
// rows, the compass's arrows; on the settings screen its controls.
std::vector<Point> PlacesCliquables(const Jeu& jeu);
// The place the D-pad's `direction` leads to from `depuis`: the nearest one in that direction,
// a place straight ahead counting as nearer than one aside; none when nothing lies that way.
std::optional<Point> PlaceVers(const std::vector<Point>& places, Point depuis,
                               BoutonManette direction);

}  // namespace vash
