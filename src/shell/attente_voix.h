// A voice line waiting for its bytes (a page's download), looked at after each frame: played
// once it has arrived, forgotten when the conversation that asked for it is over.
#pragma once

#include <string>

#include "sound/voix_attendues.h"

namespace vash {

struct Jeu;

// What to do now with the line `fichier`, waiting, whose bytes are there when `arrivee`: forget it
// when its character no longer speaks (face to face, the line one of the character's own
// category); keep it while the game is held or the settings screen is open; else play it as
// soon as it has arrived.
SortVoix DecideVoixAttendue(const Jeu& jeu, const std::string& fichier, bool arrivee);
// That decision carried out on the line waiting in `voix`, if any, at today's voice volume.
void SuitVoixAttendue(const Jeu& jeu, VoixAttendues& voix);

}  // namespace vash
