// Any .mo file in the data's locale folder: the reader never reads outside the bytes it is
// given, and what it returns is a catalogue the lookup can use (no empty key, no empty text).
#include <cstdlib>
#include <string_view>

#include "base/catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  const auto c =
      vash::LitCatalogue(std::string_view(reinterpret_cast<const char*>(donnees), taille));
  if (!c) return 0;
  for (const auto& [francais, traduit] : *c)
    if (francais.empty() || traduit.empty() || francais.size() > taille) std::abort();
  return 0;
}
