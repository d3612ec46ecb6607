/*
 * Carries audio between memory and disk as WAV files. EcritWav turns floats into 16-bit integers
 * and builds the header field by field through the little-endian writers. LitWav goes the other
 * way: it loads the whole file, steps from chunk to chunk until it meets the PCM data, and scales
 * the integers back to floats. The two functions share no state, and both report failure by
 * throwing. Their scales differ slightly, 32767 when writing and 32768 when reading, so a
 * full-scale sample comes back just below 1.
 */
#include "son.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace vash::assetgen {

namespace {
// Shifts out the lowest byte first, so the file is little-endian, as RIFF requires, whatever the
// byte order of the host. For example 22050, which is 0x5622, is written as 22 56 00 00.
void Ecrit32(std::ofstream& f, uint32_t v) {
  for (int i = 0; i < 4; ++i) f.put(static_cast<char>((v >> (8 * i)) & 255));
}
// Same byte order as Ecrit32, for the two-byte fields and for the samples themselves.
void Ecrit16(std::ofstream& f, uint16_t v) {
  f.put(static_cast<char>(v & 255)).put(static_cast<char>(v >> 8));
}
// Copies the bytes instead of casting the pointer, because a chunk size can sit at an unaligned
// address. The value takes the host's byte order, so it matches the file's on a little-endian
// machine. The caller must have four readable bytes at p.
uint32_t Lit32(const char* p) {
  uint32_t v = 0;
  std::memcpy(&v, p, 4);
  return v;
}
}  // namespace

// Replaces a file already at this path; its folder must exist beforehand. An empty signal gives a
// file of 44 bytes that is all header, with a data size of 0.
void EcritWav(const Signal& s, const std::string& chemin) {
  std::ofstream f(chemin, std::ios::binary);
  if (!f) throw std::runtime_error("cannot write " + chemin);
  // Two bytes per sample: one second is 22050 samples, hence 44100 bytes.
  const uint32_t donnees = static_cast<uint32_t>(s.size() * 2);
  f.write("RIFF", 4);
  // The RIFF size leaves out the 8 bytes of its own tag and size field. What remains is 4 for
  // "WAVE", 24 for the format chunk, 8 for the data chunk's header and then the samples: 36 +
  // 44100 = 44136 for one second.
  Ecrit32(f, 36 + donnees);
  // The blank after "fmt" belongs to the chunk's name, which must be four characters long.
  f.write("WAVEfmt ", 8);
  // Length of the format fields that follow, up to the "data" tag: 2 + 2 + 4 + 4 + 2 + 2 = 16.
  // Adding a field there would change this number and the 36 above.
  Ecrit32(f, 16);
  // Format tag 1 means uncompressed PCM.
  Ecrit16(f, 1);
  // One channel, so a Signal is written straight through without interleaving.
  Ecrit16(f, 1);
  Ecrit32(f, FREQUENCE);
  // Bytes per second: the rate times the 2 bytes of a mono sample, 44100.
  Ecrit32(f, FREQUENCE * 2);
  // Bytes per sample frame, then, on the next line, bits per sample; both must agree with the
  // 16-bit writes in the loop below.
  Ecrit16(f, 2);
  Ecrit16(f, 16);
  f.write("data", 4);
  // The size is even by construction, so the data chunk needs no padding byte after it.
  Ecrit32(f, donnees);
  for (float v : s) {
    // The clamp comes before the scaling so that a peak beyond full scale flattens instead of
    // wrapping round to the opposite sign in the 16-bit cast. 1.0 gives 32767, -1.0 gives -32767,
    // and 0.5 gives 16383.5, which lround takes away from zero to 16384.
    long e = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
    // Going through int16_t and then uint16_t keeps the two's complement bits: -1 is written as FF
    // FF.
    Ecrit16(f, static_cast<uint16_t>(static_cast<int16_t>(e)));
  }
}

// Takes the samples to be 16-bit mono without consulting the format chunk, which is stepped over
// like any chunk that is not "data". The rate is not returned either: if the input is not at
// FREQUENCE, its pitch and length change once EcritWav stamps the result with that rate.
Signal LitWav(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  // A file that cannot be opened reads as empty, so the size test below turns it into an exception
  // too.
  std::vector<char> o((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // The size is tested first so that the comparison stays inside the buffer. Twelve bytes are the
  // "RIFF" tag, the overall size and the form type.
  if (o.size() < 12 || std::memcmp(o.data(), "RIFF", 4) != 0)
    throw std::runtime_error("bad wav " + chemin);
  // The first chunk starts right after those twelve bytes.
  size_t p = 12;
  // Going on needs a complete chunk header, a four-character name and a four-byte size; a shorter
  // tail ends the search.
  while (p + 8 <= o.size()) {
    uint32_t taille = Lit32(&o[p + 4]);
    if (std::memcmp(&o[p], "data", 4) == 0) {
      // espeak-ng writes a streaming header whose data size may be 0 or too large.
      size_t fin = (taille == 0 || p + 8 + taille > o.size()) ? o.size() : p + 8 + taille;
      Signal s;
      // Testing i + 1 keeps both bytes of a sample inside the range and drops a lone last byte: a
      // body of 5 bytes gives 2 samples.
      for (size_t i = p + 8; i + 1 < fin; i += 2) {
        int16_t v;
        std::memcpy(&v, &o[i], 2);
        // Dividing by 32768 keeps the lowest value, -32768, at exactly -1.0; the highest, 32767,
        // lands just under 1.0.
        s.push_back(v / 32768.0f);
      }
      // Stops at the first data chunk; whatever follows it is ignored. The signal is empty when
      // the chunk has no bytes.
      return s;
    }
    // RIFF chunks start at even offsets, and the padding byte after an odd-sized body is not
    // counted in its size. A chunk of 5 bytes therefore advances p by 8 + 5 + 1 = 14.
    p += 8 + taille + (taille & 1);
  }
  // Reached when the chunks run out without a "data" one, so a caller can tell a file without
  // sound data from one whose sound is empty.
  throw std::runtime_error("no data in " + chemin);
}

}  // namespace vash::assetgen
