// The action list of each situation, rebuilt whenever the situation changes.
#pragma once

namespace vash {

struct Jeu;

void ConstruitActions(Jeu& jeu);

}  // namespace vash
