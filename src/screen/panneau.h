// The bottom band's map of the zone and its four action lines.
#pragma once

namespace vash {

struct Jeu;

void AfficheCarte(Jeu& jeu);
void AfficheActions(Jeu& jeu);

}  // namespace vash
