// What the guides say: for each guide zone, its face (the `guide` number) and its lines, in
// order, each in every language the game speaks (UTF-8 here, Windows-1252 once written).
#pragma once

#include <string>
#include <vector>

namespace vash::assetgen {

// One line in French, the game's own language, and its English twin: one entry holds both, so
// a language can never gain or lose a line, and both say the same thing with the same hints.
struct Replique {
  std::string fr;
  std::string en;  // plain ASCII
};

struct Repliques {
  int zone;
  int visage;  // 1..7
  std::vector<Replique> lignes;
};

const std::vector<Repliques>& TextesDesGuides();

}  // namespace vash::assetgen
