// Screenshots taken by the player (F12).
#pragma once

#include <ctime>
#include <string>

namespace vash {

struct Jeu;

// The file name of a screenshot taken at `t`: vashmire-YYYYMMDD-HHMMSS.png.
std::string NomCapture(std::time_t t);
// Writes the presented frame into the screenshots folder; its path, or "" on failure.
std::string CaptureEcran(Jeu& jeu);

}  // namespace vash
