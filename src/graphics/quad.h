// Colours and the screen quads every drawing is made of.
#pragma once

#include <cstdint>

#include "base/affichage.h"

namespace vash {

// The platform's colour builder: components in 0..1 (clamped) to a 32-bit ARGB colour.
uint32_t CreateColorRGB(double r, double g, double b, double a = 1.0);
inline uint32_t Gris(double v) {
  return CreateColorRGB(v, v, v);
}

// A pre-transformed quad over a rectangle of screen pixels, one colour, texture coordinates
// from (u1, v1) top-left to (u2, v2) bottom-right.
QuadTL Quad(float x1, float y1, float x2, float y2, uint32_t diffuse, uint32_t specular, float u1,
            float v1, float u2, float v2);

}  // namespace vash
