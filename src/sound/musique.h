// The music: one piece, repeated without end.
#pragma once

#include <string>

#include "base/types.h"

namespace vash {

struct Jeu;

// v in 0..100 to hundredths of a decibel.
long CentibelsMusique(double volume);

bool TerminateEngine(Jeu& jeu);
bool LoadMP3(Jeu& jeu, const std::string& chemin);
bool SetPlayBackVolume(Jeu& jeu, Long v);
bool PlayMP3(Jeu& jeu);
bool StopMP3(Jeu& jeu);
// Run by the frame loop: restarts the piece at its end.
void BoucleMusique(Jeu& jeu);

}  // namespace vash
