// Shapes by signed distance (negative inside) and the painters that put them on a picture.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>

#include "image.h"

namespace vash::assetgen {

inline float Longueur(float x, float y) {
  return std::sqrt(x * x + y * y);
}
inline float DCercle(float x, float y, float cx, float cy, float r) {
  return Longueur(x - cx, y - cy) - r;
}
inline float DEllipse(float x, float y, float cx, float cy, float rx, float ry) {
  float k = Longueur((x - cx) / rx, (y - cy) / ry);
  return (k - 1) * std::min(rx, ry);
}
// Capsule from a to b, radius ra at a and rb at b.
float DSegment(float x, float y, float ax, float ay, float bx, float by, float ra, float rb);
inline float DSegment(float x, float y, float ax, float ay, float bx, float by, float r) {
  return DSegment(x, y, ax, ay, bx, by, r, r);
}
inline float DBoite(float x, float y, float cx, float cy, float hx, float hy, float coin = 0) {
  float dx = std::fabs(x - cx) - hx + coin, dy = std::fabs(y - cy) - hy + coin;
  return Longueur(std::max(dx, 0.0f), std::max(dy, 0.0f)) + std::min(std::max(dx, dy), 0.0f) - coin;
}
// Smooth union: blends two shapes over a width k.
inline float Union(float a, float b, float k) {
  float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
  return b + (a - b) * h - k * h * (1 - h);
}

using Distance = std::function<float(float, float)>;
using Teinte = std::function<Couleur(float, float)>;

// Paints the shape (antialiased) within the box x0..x1, y0..y1; sets the coverage when
// `couvre` is true (subjects of keyed pictures).
void Peint(Image& im, int x0, int y0, int x1, int y1, const Distance& d, const Teinte& t,
           bool couvre = false, float opacite = 1);
inline void Peint(Image& im, int x0, int y0, int x1, int y1, const Distance& d, Couleur c,
                  bool couvre = false, float opacite = 1) {
  Peint(
      im, x0, y0, x1, y1, d, [c](float, float) { return c; }, couvre, opacite);
}
// Adds a soft radial light.
void Lueur(Image& im, float cx, float cy, float rayon, Couleur c, float durete = 2);
// Multiplies everything by a darkening towards the edges.
void Vignette(Image& im, float force);

}  // namespace vash::assetgen
