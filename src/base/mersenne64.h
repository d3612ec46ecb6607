// The 64-bit Mersenne Twister: for a seed, the very words std::mt19937_64 gives, a block of 312
// at a time. The standard library's refill branches on each word's lowest bit, a coin toss the
// processor mispredicts half the time; a new game draws over a hundred thousand words, and that
// refill was a third of its time. This one masks instead of branching.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vash {

class Mersenne64 {
 public:
  static constexpr size_t N = 312;
  using Bloc = std::array<uint64_t, N>;

  explicit Mersenne64(uint64_t graine) {
    etat[0] = graine;
    for (size_t i = 1; i < N; ++i)
      etat[i] = 6364136223846793005ULL * (etat[i - 1] ^ (etat[i - 1] >> 62)) + i;
  }

  // The next N words, in order.
  void Suivants(Bloc& sortie) {
    Melange();
    for (size_t i = 0; i < N; ++i) sortie[i] = Tempere(etat[i]);
  }

 private:
  static constexpr size_t M = 156;

  static uint64_t Tord(uint64_t haut, uint64_t bas, uint64_t loin) {
    const uint64_t y = (haut & 0xFFFFFFFF80000000ULL) | (bas & 0x7FFFFFFFULL);
    return loin ^ (y >> 1) ^ ((0 - (y & 1)) & 0xB5026F5AA96619E9ULL);
  }

  static uint64_t Tempere(uint64_t z) {
    z ^= (z >> 29) & 0x5555555555555555ULL;
    z ^= (z << 17) & 0x71D67FFFEDA60000ULL;
    z ^= (z << 37) & 0xFFF7EEE000000000ULL;
    return z ^ (z >> 43);
  }

  // The whole state renewed; the loops are split where the word M ahead wraps around.
  void Melange() {
    size_t i = 0;
    for (; i < N - M; ++i) etat[i] = Tord(etat[i], etat[i + 1], etat[i + M]);
    for (; i < N - 1; ++i) etat[i] = Tord(etat[i], etat[i + 1], etat[i + M - N]);
    etat[N - 1] = Tord(etat[N - 1], etat[0], etat[M - 1]);
  }

  Bloc etat{};
};

}  // namespace vash
