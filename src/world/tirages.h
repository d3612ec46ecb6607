// The world's random draws: the floor or the rounding of a scaled draw, and a random room of a
// zone.
#pragma once

#include <cmath>
#include <utility>

#include "base/jeu.h"

namespace vash {

inline int Int(double v) {
  return int(std::floor(v));
}

// x first, then y, each 1..4.
inline std::pair<int, int> SalleAuHasard(Jeu& jeu) {
  const int x = Int(jeu.r() * 3.9999) + 1;
  const int y = Int(jeu.r() * 3.9999) + 1;
  return {x, y};
}

}  // namespace vash
