// The header of a sound file as the game reads its sounds and voice lines.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace vash {

// The 44 bytes that open a 16-bit mono PCM WAV file of `frequence` samples a second, whose RIFF
// size (the file's length less 8 bytes) is `tailleRiff`: the sound that follows is
// `tailleRiff - 36` bytes long.
inline std::string EnteteWav(uint32_t tailleRiff, uint32_t frequence) {
  std::string s;
  const auto mot = [&](uint32_t v, int octets) {
    for (int i = 0; i < octets; ++i) s += char((v >> (8 * i)) & 0xFF);
  };
  s += "RIFF";
  mot(tailleRiff, 4);
  s += "WAVEfmt ";
  mot(16, 4);  // the format block's size
  mot(1, 2);   // PCM
  mot(1, 2);   // one channel
  mot(frequence, 4);
  mot(frequence * 2, 4);  // bytes a second
  mot(2, 2);              // bytes a sample
  mot(16, 2);             // bits a sample
  s += "data";
  mot(tailleRiff - 36, 4);
  return s;
}

// `secondes` of a 440 Hz tone, 8000 high, as a whole WAV file in that format at 22 050 Hz.
inline std::string WavLa(double secondes) {
  const int frequence = 22050, n = int(secondes * frequence);
  std::vector<int16_t> echantillons(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i)
    echantillons[size_t(i)] = int16_t(8000 * std::sin(2 * std::numbers::pi * 440 * i / frequence));
  const uint32_t taille = uint32_t(n * 2);
  return EnteteWav(36 + taille, frequence)
      .append(reinterpret_cast<const char*>(echantillons.data()), taille);
}

}  // namespace vash
