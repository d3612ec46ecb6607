// The game state as the control mode and the session recorder report it.
#pragma once

#include <nlohmann/json.hpp>

namespace vash {

struct Jeu;

nlohmann::json EtatJson(Jeu& jeu);

}  // namespace vash
