// WAV files in the mixer's format.
#pragma once

#include <SDL.h>

#include <string>

namespace vash {

// The samples of a WAV file in the format the mixer was opened with, converted a piece at a
// time into a buffer of their own length (freed with SDL_free); null when the file is no WAV,
// does not convert, or the mixer is not open.
Uint8* ConvertitWav(const std::string& fichier, Uint32& longueur);

}  // namespace vash
