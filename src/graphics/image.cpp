#include "graphics/image.h"

#include <stb_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/fichiers.h"

namespace vash {

namespace {

uint32_t Lit(const unsigned char* o, int octets) {
  uint32_t v = 0;
  for (int i = octets - 1; i >= 0; --i) v = v << 8 | o[i];
  return v;
}

// An uncompressed bitmap cut short: the decoder would fill the missing rows with black and call
// it whole. The header says how long the pixels are; the file must hold them.
bool BitmapCoupe(const std::string& fichier) {
  std::ifstream f(Chemin(fichier), std::ios::binary);
  unsigned char e[34] = {};
  if (!f.read(reinterpret_cast<char*>(e), sizeof e) || e[0] != 'B' || e[1] != 'M') return false;
  const uint64_t debut = Lit(e + 10, 4), largeur = Lit(e + 18, 4), bits = Lit(e + 28, 2);
  const auto hauteur = int32_t(Lit(e + 22, 4));
  // An old header of 12 bytes lays its fields out otherwise; compressed pixels have no length
  // the header tells.
  if (Lit(e + 14, 4) < 40 || Lit(e + 30, 4) != 0) return false;
  const uint64_t ligne = (largeur * bits + 31) / 32 * 4;
  const uint64_t attendu = debut + ligne * uint64_t(hauteur < 0 ? -int64_t(hauteur) : hauteur);
  std::error_code ec;
  const auto taille = std::filesystem::file_size(Chemin(fichier), ec);
  return !ec && taille < attendu;
}

// The decoder of this system's version writes past a table when a JPEG's Huffman table counts
// more than 256 codes. It takes a table wherever the bytes FF C4 stand where it looks for a
// marker, so every FF C4 of the file is read as it would read it (bytes past the end read as 0,
// as it reads them); a single table over 256 codes and the file is refused.
bool JpegTablesSaines(const std::string& fichier) {
  std::ifstream f(Chemin(fichier), std::ios::binary);
  const std::string o((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (o.size() < 2 || uint8_t(o[0]) != 0xFF || uint8_t(o[1]) != 0xD8) return true;
  const auto octet = [&o](size_t i) { return i < o.size() ? int(uint8_t(o[i])) : 0; };
  for (size_t p = o.find("\xFF\xC4"); p != std::string::npos; p = o.find("\xFF\xC4", p + 1)) {
    size_t i = p + 2;
    long reste = (long(octet(i)) << 8 | octet(i + 1)) - 2;
    i += 2;
    while (reste > 0 && i < o.size()) {
      int codes = 0;
      for (int k = 1; k <= 16; ++k) codes += octet(i + size_t(k));
      if (codes > 256) return false;
      i += 17 + size_t(codes);
      reste -= 17 + codes;
    }
  }
  return true;
}

}  // namespace

unsigned char* DecodeRgb(const std::string& fichier, int& largeur, int& hauteur) {
  int l = 0, h = 0, n = 0;
  if (!JpegTablesSaines(fichier)) return nullptr;
  if (!stbi_info(fichier.c_str(), &l, &h, &n)) return nullptr;
  if (l <= 0 || h <= 0 || l > COTE_MAX_IMAGE || h > COTE_MAX_IMAGE) return nullptr;
  if (BitmapCoupe(fichier)) return nullptr;
  unsigned char* pixels = stbi_load(fichier.c_str(), &l, &h, &n, 3);
  if (!pixels) return nullptr;
  largeur = l;
  hauteur = h;
  return pixels;
}

}  // namespace vash
