/*
 * Adds an echo to a signal, sets its peak and fades its ends, in place. Caverne feeds the dry
 * signal to four delays side by side, sums them in a separate buffer, then runs that through two
 * all-passes in turn before mixing. The length stays the same, so echoes past the end are cut.
 */
#include "dsp.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace vash::assetgen {

void Caverne(Signal& s, float taille, float mouille, float amorti) {
  const int retards[4] = {1557, 1617, 1491, 1422};
  const int passes[2] = {225, 556};
  Signal sortie(s.size(), 0.0f);
  for (int r : retards) {
    // The extra element keeps the line from being empty when r * taille truncates to 0, where the
    // modulo below would divide by zero.
    std::vector<float> ligne(static_cast<size_t>(r * taille) + 1, 0.0f);
    size_t p = 0;
    float filtre = 0;
    for (size_t i = 0; i < s.size(); ++i) {
      float y = ligne[p];
      filtre = y * (1 - amorti) + filtre * amorti;
      ligne[p] = s[i] + filtre * 0.84f;
      sortie[i] += y * 0.25f;
      p = (p + 1) % ligne.size();
    }
  }
  for (int r : passes) {
    std::vector<float> ligne(static_cast<size_t>(r * taille) + 1, 0.0f);
    size_t p = 0;
    for (size_t i = 0; i < sortie.size(); ++i) {
      float b = ligne[p];
      float x = sortie[i];
      ligne[p] = x + b * 0.5f;
      sortie[i] = b - x * 0.5f;
      p = (p + 1) % ligne.size();
    }
  }
  for (size_t i = 0; i < s.size(); ++i) s[i] = s[i] * (1 - mouille) + sortie[i] * mouille;
}

void Normalise(Signal& s, float crete) {
  float m = 0;
  for (float v : s) {
    // std::max would pass over a NaN without a trace, so it has to be caught before the peak is
    // used.
    if (!std::isfinite(v)) throw std::runtime_error("a sound diverged");
    m = std::max(m, std::fabs(v));
  }
  if (m > 0)
    for (float& v : s) v *= crete / m;
}

void Fondu(Signal& s, float debut, float fin) {
  size_t a = static_cast<size_t>(debut * FREQUENCE), b = static_cast<size_t>(fin * FREQUENCE);
  for (size_t i = 0; i < a && i < s.size(); ++i) s[i] *= static_cast<float>(i) / a;
  for (size_t i = 0; i < b && i < s.size(); ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / b;
}

}  // namespace vash::assetgen
