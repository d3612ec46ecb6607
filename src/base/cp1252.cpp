#include "base/cp1252.h"

#include <array>
#include <cstdint>
#include <optional>

namespace vash {

namespace {

// Code points of 0x80..0x9F; 0 where Windows-1252 has no character.
constexpr std::array<uint16_t, 32> PLAGE_80 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AjouteUtf8(std::string& s, uint32_t cp) {
  if (cp < 0x80) {
    s += char(cp);
  } else if (cp < 0x800) {
    s += char(0xC0 | (cp >> 6));
    s += char(0x80 | (cp & 0x3F));
  } else {
    s += char(0xE0 | (cp >> 12));
    s += char(0x80 | ((cp >> 6) & 0x3F));
    s += char(0x80 | (cp & 0x3F));
  }
}

// The byte of a code point; nothing when the code page lacks it.
std::optional<char> OctetCp1252(uint32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return char(cp);
  for (size_t i = 0; i < PLAGE_80.size(); ++i)
    if (PLAGE_80[i] == cp) return char(0x80 + i);
  return std::nullopt;
}

// What cannot be converted becomes '?' and clears `complet`. A byte that starts no character
// is taken as a code point of its own value, and clears `complet` too.
std::string Convertit(const std::string& texte, bool& complet) {
  std::string s;
  for (size_t i = 0; i < texte.size();) {
    const unsigned char c = texte[i];
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    if (n == 1 && c >= 0x80) complet = false;
    uint32_t cp = n == 1 ? c : c & (0x7F >> n);
    if (i + size_t(n) > texte.size()) n = 1, cp = '?', complet = false;
    for (int k = 1; k < n; ++k) {
      const unsigned char suite = texte[i + size_t(k)];
      if ((suite & 0xC0) != 0x80) complet = false;
      cp = (cp << 6) | (uint32_t(suite) & 0x3F);
    }
    const std::optional<char> octet = OctetCp1252(cp);
    if (!octet) complet = false;
    s += octet.value_or('?');
    i += size_t(n);
  }
  return s;
}

}  // namespace

uint32_t PointDeCodeCp1252(unsigned char c) {
  if (c >= 0x80 && c < 0xA0) return PLAGE_80[c - 0x80] ? PLAGE_80[c - 0x80] : 0xFFFD;
  return c;
}

std::string Utf8DepuisCp1252(const std::string& texte) {
  std::string s;
  s.reserve(texte.size());
  for (unsigned char c : texte) AjouteUtf8(s, PointDeCodeCp1252(c));
  return s;
}

std::string Cp1252DepuisUtf8(const std::string& texte) {
  bool complet = true;
  return Convertit(texte, complet);
}

std::optional<std::string> Cp1252ExactDepuisUtf8(const std::string& texte) {
  bool complet = true;
  std::string s = Convertit(texte, complet);
  if (!complet) return std::nullopt;
  return s;
}

std::string MajusculesAscii(std::string texte) {
  for (char& c : texte)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return texte;
}

}  // namespace vash
