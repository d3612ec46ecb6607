// Sound files made by the tests.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace vash::e2e {

// `secondes` of a 440 Hz tone as a WAV file's bytes: 16-bit mono at 22 050 Hz, the game's own
// sound format.
inline std::string WavLa(double secondes) {
  const int frequence = 22050, n = int(secondes * frequence);
  std::vector<int16_t> echantillons(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i)
    echantillons[size_t(i)] = int16_t(8000 * std::sin(2 * M_PI * 440 * i / frequence));
  auto mot = [](uint32_t v, int octets) {
    std::string s;
    for (int k = 0; k < octets; ++k) s += char((v >> (8 * k)) & 0xFF);
    return s;
  };
  const uint32_t taille = uint32_t(n * 2);
  std::string wav = "RIFF" + mot(36 + taille, 4) + "WAVEfmt " + mot(16, 4) + mot(1, 2) + mot(1, 2) +
                    mot(frequence, 4) + mot(frequence * 2, 4) + mot(2, 2) + mot(16, 2) + "data" +
                    mot(taille, 4);
  wav.append(reinterpret_cast<const char*>(echantillons.data()), taille);
  return wav;
}

}  // namespace vash::e2e
