// The text file beside a voice line: what the message line shows while the line plays.
#pragma once

#include <string>

namespace vash {

struct Jeu;

// Its bytes up to the first zero byte, at most 1000; empty when unreadable. A text that is there
// but gives nothing (empty, a folder) is named once on the error stream.
std::string LitTexteVoix(Jeu& jeu, const std::string& fichier);

}  // namespace vash
