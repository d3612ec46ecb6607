// The knobs that the long tests read from the environment.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace vash {

// The value of `nom`, or `defaut` when it is not set or empty.
inline std::string Env(const char* nom, const std::string& defaut) {
  const char* v = std::getenv(nom);
  return v && *v ? v : defaut;
}

// The seeds listed in `nom`, comma-separated (those of `defaut` when it is not set or empty).
inline std::vector<uint64_t> Graines(const char* nom, const std::string& defaut) {
  std::vector<uint64_t> graines;
  std::stringstream liste(Env(nom, defaut));
  for (std::string g; std::getline(liste, g, ',');) graines.push_back(std::stoull(g));
  return graines;
}

}  // namespace vash
