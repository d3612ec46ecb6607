// Decoding a picture file (BMP, GIF, JPEG) into 8-bit RGB.
#pragma once

#include <string>

namespace vash {

// The largest side the game accepts: its own pictures are at most 1024 pixels wide, and a
// damaged header must not make the decoder ask for gigabytes.
constexpr int COTE_MAX_IMAGE = 8192;

// The pixels (free them with stbi_image_free), or null when the file is no picture the game
// can use.
unsigned char* DecodeRgb(const std::string& fichier, int& largeur, int& hauteur);

}  // namespace vash
