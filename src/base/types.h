// Value types of the game, with the widths its save files rely on.
#pragma once

#include <cstdint>

namespace vash {

using Integer = int16_t;  // also Boolean: -1 true, 0 false
using Long = int32_t;
using Byte = uint8_t;
using Single = float;

constexpr Integer VRAI = -1;
constexpr Integer FAUX = 0;

inline Integer Booleen(bool b) {
  return b ? VRAI : FAUX;
}
inline bool Vrai(Integer b) {
  return b != 0;
}

}  // namespace vash
