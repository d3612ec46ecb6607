// The music: one piece, repeated without end.
#pragma once

#include <string>

#include "base/types.h"

namespace vash {

class Musique;

// v in 0..100 to hundredths of a decibel.
long CentibelsMusique(double volume);

bool TerminateEngine(Musique& musique);
// Loads the piece at `volume` (0..100).
bool LoadMP3(Musique& musique, const std::string& chemin, double volume);
bool SetPlayBackVolume(Musique& musique, Long v);
bool PlayMP3(Musique& musique);
bool StopMP3(Musique& musique);
// Run by the frame loop: restarts the piece at its end.
void BoucleMusique(Musique& musique);

}  // namespace vash
