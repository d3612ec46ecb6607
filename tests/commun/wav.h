// The header of a sound file as the game reads its sounds and voice lines.
#pragma once

#include <cstdint>
#include <string>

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

}  // namespace vash
