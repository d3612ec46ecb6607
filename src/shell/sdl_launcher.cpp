#include "shell/sdl_launcher.h"

namespace vash {

// Until the launcher windows land, the game starts at once.
bool LanceFenetresLanceur(const std::string&) {
  return true;
}

}  // namespace vash
