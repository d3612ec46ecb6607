// The game's texts are Windows-1252 bytes; what the program prints is UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vash {

// The code point of a Windows-1252 byte; U+FFFD for the five bytes the code page leaves unused.
uint32_t PointDeCodeCp1252(unsigned char octet);
std::string Utf8DepuisCp1252(const std::string& texte);
// Characters with no Windows-1252 code become '?'.
std::string Cp1252DepuisUtf8(const std::string& texte);
// Nothing when a character has no Windows-1252 code or the UTF-8 is malformed: for texts that
// must come through whole (the voice lines the data generator writes).
std::optional<std::string> Cp1252ExactDepuisUtf8(const std::string& texte);
// Upper case of ASCII letters only, whatever the locale.
std::string MajusculesAscii(std::string texte);

}  // namespace vash
