/*
 * Packs colours into 32-bit ARGB and lays out the four corners of a flat screen rectangle.
 */
#include "graphics/quad.h"

#include <algorithm>
#include <cmath>

#include "base/arrondi.h"
#include "base/jeu.h"

namespace vash {

uint32_t CreateColorRGB(double r, double g, double b, double a) {
  // Clamping comes first, so a component cannot spill into its neighbour's byte: (2, 0, 0, 1)
  // gives 0xFFFF0000.
  auto octet = [](double v) { return uint32_t(Arrondi(std::clamp(v, 0.0, 1.0) * 255.0)); };
  return octet(a) << 24 | octet(r) << 16 | octet(g) << 8 | octet(b);
}

QuadTL Quad(float x1, float y1, float x2, float y2, uint32_t diffuse, uint32_t specular, float u1,
            float v1, float u2, float v2) {
  // Corners in strip order: top pair, then bottom pair.
  return {SommetTL{x1, y1, 0, 1, diffuse, specular, u1, v1},
          SommetTL{x2, y1, 0, 1, diffuse, specular, u2, v1},
          SommetTL{x1, y2, 0, 1, diffuse, specular, u1, v2},
          SommetTL{x2, y2, 0, 1, diffuse, specular, u2, v2}};
}

}  // namespace vash
