// The widgets of the bottom band: where each sits and what it links to.
#pragma once

namespace vash {

struct Jeu;

void CreeMenus(Jeu& jeu);
// One frame of every widget.
void GereMenus(Jeu& jeu);

}  // namespace vash
