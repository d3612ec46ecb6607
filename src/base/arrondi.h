// How the game rounds a number to a whole one: to the nearest, halves to the even neighbour
// (2.5 gives 2, 3.5 gives 4), as the processor does in its default rounding mode. Draws, damage,
// drug doses, screen positions and volumes all round this way; a seed replays only if they do.
#pragma once

#include <cmath>

#include "base/types.h"

namespace vash {

inline Long Arrondi(double v) {
  return Long(std::nearbyint(v));
}

// The same rounding without a library call, for the loops that round millions of times (the
// maze's draws, the effects' pixels): adding and taking away 1.5 × 2^52 leaves no bits below
// the unit, so the processor rounds the sum as nearbyint would. For |v| < 2^51.
inline int ArrondiRapide(double v) {
  constexpr double MAGIQUE = 6755399441055744.0;
  return int((v + MAGIQUE) - MAGIQUE);
}

// The same in single precision, with 1.5 × 2^23, for |v| < 2^22.
inline int ArrondiRapide(float v) {
  constexpr float MAGIQUE = 12582912.0f;
  return int((v + MAGIQUE) - MAGIQUE);
}

}  // namespace vash
