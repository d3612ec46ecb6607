/*
 * Builds repeatable noise from a hash alone, with no tables or global state, so the same point and
 * seed give the same value. Hachage gives lattice points their values, Bruit blends the four
 * around a point, and Fbm and Crete add up octaves of Bruit. Alea chains the same hash into a
 * sequence.
 */
#include "bruit.h"

#include <cmath>

namespace vash::assetgen {

uint64_t Hache64(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

float Hachage(int x, int y, uint32_t graine) {
  uint64_t k = (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) ^ static_cast<uint32_t>(y) ^
               (static_cast<uint64_t>(graine) << 17);
  // Keeps the top 24 bits, which a float holds exactly, so the result cannot round up to 1.
  return static_cast<float>(Hache64(k) >> 40) / static_cast<float>(1 << 24);
}

static int Enroule(int v, int periode) {
  if (periode <= 0) return v;
  // C++ remainders keep the sign: -1 % 8 is -1, which must become 7.
  v %= periode;
  return v < 0 ? v + periode : v;
}

float Bruit(float x, float y, uint32_t graine, int periode, int periodeY) {
  if (periodeY < 0) periodeY = periode;
  float fx = std::floor(x), fy = std::floor(y);
  int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  float tx = x - fx, ty = y - fy;
  // Smoothstep weights have zero slope at lattice lines, hiding the cell edges.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  int x0 = Enroule(ix, periode), x1 = Enroule(ix + 1, periode);
  int y0 = Enroule(iy, periodeY), y1 = Enroule(iy + 1, periodeY);
  float a = Hachage(x0, y0, graine), b = Hachage(x1, y0, graine);
  float c = Hachage(x0, y1, graine), d = Hachage(x1, y1, graine);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float Fbm(float x, float y, uint32_t graine, int octaves, int periode, int periodeY) {
  if (periodeY < 0) periodeY = periode;
  float somme = 0, poids = 1, total = 0;
  for (int o = 0; o < octaves; ++o) {
    somme += Bruit(x, y, graine + o * 1013u, periode, periodeY) * poids;
    total += poids;
    x *= 2;
    y *= 2;
    // Periods double along with the coordinates, or the finer octaves would stop tiling.
    periode *= 2;
    periodeY *= 2;
    poids *= 0.5f;
  }
  return somme / total;
}

float Crete(float x, float y, uint32_t graine, int octaves, int periode) {
  float somme = 0, poids = 1, total = 0;
  for (int o = 0; o < octaves; ++o) {
    // Peaks at 1 where the noise is 0.5 and falls to 0 at both extremes; squaring thins the ridge.
    float n = 1 - std::fabs(Bruit(x, y, graine + o * 7919u, periode) * 2 - 1);
    somme += n * n * poids;
    total += poids;
    x *= 2;
    y *= 2;
    periode *= 2;
    poids *= 0.5f;
  }
  return somme / total;
}

float Alea::operator()() {
  etat_ = Hache64(etat_);
  return static_cast<float>(etat_ >> 40) / static_cast<float>(1 << 24);
}

}  // namespace vash::assetgen
