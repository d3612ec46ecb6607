// Sounds of the generator: mono float samples at the game's rate, and the WAV writer.
#pragma once

#include <string>
#include <vector>

namespace vash::assetgen {

constexpr int FREQUENCE = 22050;

using Signal = std::vector<float>;

// 22050 Hz, 16-bit mono PCM with a plain 44-byte header: the game reads the chunk size at byte
// 4 to time the voice lines, so no other chunk may follow.
void EcritWav(const Signal& s, const std::string& chemin);
// Reads the PCM data of a 16-bit mono WAV (the output of espeak-ng).
Signal LitWav(const std::string& chemin);

}  // namespace vash::assetgen
