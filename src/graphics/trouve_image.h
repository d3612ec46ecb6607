// Where a picture named without its extension is.
#pragma once

#include <string>

namespace vash {

struct Jeu;

// A BMP path for a picture given without extension; GIF and JPEG go through TempFile.Bmp.
std::string TrouveImage(Jeu& jeu, const std::string& base);

}  // namespace vash
