#include "sound/musique.h"

#include "shell/jeu.h"

namespace vash {

// Filled in by its own change; empty until then so that the frame loop runs.
bool TerminateEngine(Jeu&) {
  return true;
}
bool LoadMP3(Jeu&, const std::string&) {
  return false;
}
bool SetPlayBackVolume(Jeu&, Long) {
  return true;
}
bool PlayMP3(Jeu&) {
  return false;
}
bool StopMP3(Jeu&) {
  return false;
}
void BoucleMusique(Jeu&) {}

}  // namespace vash
