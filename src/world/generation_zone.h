// One zone's rooms: the maze, the panoramas, what each room holds, the inscriptions.
#pragma once

namespace vash {

struct Jeu;

void GenereZone(Jeu& jeu, int zone);

}  // namespace vash
