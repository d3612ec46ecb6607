// The game's texts are Windows-1252 bytes; what the program prints is UTF-8.
#pragma once

#include <string>

namespace vash {

std::string Utf8DepuisCp1252(const std::string& texte);
// Characters with no Windows-1252 code become '?'.
std::string Cp1252DepuisUtf8(const std::string& texte);
// Upper case of ASCII letters only, whatever the locale.
std::string MajusculesAscii(std::string texte);

}  // namespace vash
