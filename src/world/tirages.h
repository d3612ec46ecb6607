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

// std::nearbyint for 0 <= v < 2^51, inline: the maze rounds three draws a try, and the library
// call cost more than the rest of the try. Adding 2^52 leaves no bits below the unit, so the
// sum is rounded, halves to even, in the default rounding mode as nearbyint would be.
inline int ArrondiPair(double v) {
  constexpr double DEUX_52 = 4503599627370496.0;
  return int((v + DEUX_52) - DEUX_52);
}

// x first, then y, each 1..4.
inline std::pair<int, int> SalleAuHasard(Jeu& jeu) {
  const int x = Int(jeu.r() * 3.9999) + 1;
  const int y = Int(jeu.r() * 3.9999) + 1;
  return {x, y};
}

}  // namespace vash
