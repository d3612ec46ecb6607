// The generator's jobs: independent pieces of work run on a few threads, each with its own seeds
// so that the result does not depend on the order they run in.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vash::assetgen {

namespace fs = std::filesystem;

class Taches {
 public:
  void Ajoute(std::function<void()> tache) { liste_.push_back(std::move(tache)); }
  // Runs every job on `fils` threads; rethrows the first failure.
  void Execute(int fils);

 private:
  std::vector<std::function<void()>> liste_;
};

// Runs an external program with fixed arguments (no shell) and waits for it; throws on failure.
void Lance(const std::vector<std::string>& argv);

}  // namespace vash::assetgen
