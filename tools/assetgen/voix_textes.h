// What the guides say: for each guide zone, its face (the `guide` number) and its lines, in
// order (UTF-8 here, Windows-1252 once written).
#pragma once

#include <string>
#include <vector>

namespace vash::assetgen {

struct Repliques {
  int zone;
  int visage;  // 1..7
  std::vector<std::string> lignes;
};

const std::vector<Repliques>& TextesDesGuides();

}  // namespace vash::assetgen
