// Small signal tools shared by the sound effects, the voices and the music.
#pragma once

#include <cmath>

#include "bruit.h"
#include "son.h"

namespace vash::assetgen {

constexpr float PI = 3.14159265f;

inline Signal Silence(float secondes) {
  return Signal(static_cast<size_t>(secondes * FREQUENCE), 0.0f);
}
inline float Temps(size_t i) {
  return static_cast<float>(i) / FREQUENCE;
}

// Two-pole resonant band-pass (a formant, a ringing body).
class Bande {
 public:
  Bande(float centre, float q) { Regle(centre, q); }
  void Regle(float centre, float q) {
    float w = 2 * PI * centre / FREQUENCE, alpha = std::sin(w) / (2 * q);
    float a0 = 1 + alpha;
    b0_ = alpha / a0, b2_ = -alpha / a0, a1_ = -2 * std::cos(w) / a0, a2_ = (1 - alpha) / a0;
  }
  float operator()(float x) {
    float y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
    return y;
  }

 private:
  float b0_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// One-pole low-pass.
class Passebas {
 public:
  explicit Passebas(float coupure) { Regle(coupure); }
  void Regle(float coupure) { k_ = 1 - std::exp(-2 * PI * coupure / FREQUENCE); }
  float operator()(float x) { return y_ += k_ * (x - y_); }

 private:
  float k_ = 0, y_ = 0;
};

// A stone room: a few feedback delays in parallel, then two all-passes. `mouille` is the part
// of the echo in the result.
void Caverne(Signal& s, float taille, float mouille, float amorti = 0.5f);
// Brings the peak to `crete` (silence stays silence).
void Normalise(Signal& s, float crete);
// Short fades at both ends, so no click.
void Fondu(Signal& s, float debut, float fin);

}  // namespace vash::assetgen
