// The music: one piece, repeated without end.
#pragma once

#include <string>

#include "base/types.h"

namespace vash {

class Musique;

// The music's volume, 0..100, in hundredths of a decibel: 0.4 dB a step, from 0 dB at 100 down
// to -40 dB at 0 (a scale of its own, gentler than the effects').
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
