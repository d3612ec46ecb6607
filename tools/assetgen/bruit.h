// Deterministic randomness of the generator: hashed lattices, value noise, a small generator.
#pragma once

#include <cstdint>

namespace vash::assetgen {

uint64_t Hache64(uint64_t x);
// Uniform in [0, 1) for an integer lattice point and a seed.
float Hachage(int x, int y, uint32_t graine);
// Smooth value noise in [0, 1); with periode > 0 the lattice wraps (tileable pictures);
// periodeY, when given, is the period across rows.
float Bruit(float x, float y, uint32_t graine, int periode = 0, int periodeY = -1);
// Sum of octaves, normalised to [0, 1).
float Fbm(float x, float y, uint32_t graine, int octaves, int periode = 0, int periodeY = -1);
// Ridged noise: bright thin lines where the noise crosses its middle.
float Crete(float x, float y, uint32_t graine, int octaves, int periode = 0);

class Alea {
 public:
  explicit Alea(uint64_t graine) : etat_(Hache64(graine + 0x9E3779B97F4A7C15ull)) {}
  float operator()();  // [0, 1)
  float Entre(float a, float b) { return a + (b - a) * (*this)(); }
  int Entier(int n) { return static_cast<int>((*this)() * n) % n; }  // 0..n-1

 private:
  uint64_t etat_;
};

inline float Lisse(float a, float b, float x) {
  float t = (x - a) / (b - a);
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return t * t * (3 - 2 * t);
}
inline float Borne(float x, float a = 0, float b = 1) {
  return x < a ? a : (x > b ? b : x);
}

}  // namespace vash::assetgen
