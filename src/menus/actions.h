// The context action list and its scrolling; the four lines the panel shows.
#pragma once

#include <string>

#include "base/etat_actions.h"
#include "base/types.h"

namespace vash {

struct Jeu;

void VideActions(Jeu& jeu);
Long AjouteAction(Jeu& jeu, const std::string& texte, Long id);
void DefileActionsHaut(Jeu& jeu);
void DefileActionsBas(Jeu& jeu);
// The four lines shown, and so what a click on each runs: the list from its first line, round.
void ChoisitLignesActions(Jeu& jeu);

}  // namespace vash
