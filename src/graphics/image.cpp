#include "graphics/image.h"

#include <stb_image.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <limits>
#include <vector>

#include "base/fichiers.h"

namespace vash {

namespace {

uint32_t Lit(const unsigned char* o, int octets) {
  uint32_t v = 0;
  for (int i = octets - 1; i >= 0; --i) v = v << 8 | o[i];
  return v;
}

using Octets = std::vector<unsigned char>;

// The whole file, read once: every check below and the decoder work on these bytes.
bool LitFichier(const std::string& fichier, Octets& o) {
  std::ifstream f(Chemin(fichier), std::ios::binary);
  if (!f) return false;
  f.seekg(0, std::ios::end);
  const std::streamoff taille = f.tellg();
  if (taille <= 0 || taille > std::streamoff(std::numeric_limits<int>::max())) return false;
  o.resize(size_t(taille));
  f.seekg(0);
  return bool(f.read(reinterpret_cast<char*>(o.data()), taille));
}

// An uncompressed bitmap cut short: the decoder would fill the missing rows with black and call
// it whole. The header says how long the pixels are; the file must hold them.
bool BitmapCoupe(const Octets& o) {
  if (o.size() < 34 || o[0] != 'B' || o[1] != 'M') return false;
  const unsigned char* e = o.data();
  const uint64_t debut = Lit(e + 10, 4), largeur = Lit(e + 18, 4), bits = Lit(e + 28, 2);
  const auto hauteur = int32_t(Lit(e + 22, 4));
  // An old header of 12 bytes lays its fields out otherwise; compressed pixels have no length
  // the header tells.
  if (Lit(e + 14, 4) < 40 || Lit(e + 30, 4) != 0) return false;
  const uint64_t ligne = (largeur * bits + 31) / 32 * 4;
  const uint64_t attendu = debut + ligne * uint64_t(hauteur < 0 ? -int64_t(hauteur) : hauteur);
  return o.size() < attendu;
}

// The decoder of this system's version writes past a table when a JPEG's Huffman table counts
// more than 256 codes. It takes a table wherever the bytes FF C4 stand where it looks for a
// marker, so every FF C4 of the file is read as it would read it (bytes past the end read as 0,
// as it reads them); a single table over 256 codes and the file is refused.
bool JpegTablesSaines(const Octets& o) {
  if (o.size() < 2 || o[0] != 0xFF || o[1] != 0xD8) return true;
  const auto octet = [&o](size_t i) { return i < o.size() ? int(o[i]) : 0; };
  const unsigned char marque[2] = {0xFF, 0xC4};
  for (auto p = std::search(o.begin(), o.end(), marque, marque + 2); p != o.end();
       p = std::search(p + 1, o.end(), marque, marque + 2)) {
    size_t i = size_t(p - o.begin()) + 2;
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
  Octets o;
  if (!LitFichier(fichier, o)) return nullptr;
  if (!JpegTablesSaines(o)) return nullptr;
  int l = 0, h = 0, n = 0;
  const int taille = int(o.size());
  if (!stbi_info_from_memory(o.data(), taille, &l, &h, &n)) return nullptr;
  if (l <= 0 || h <= 0 || l > COTE_MAX_IMAGE || h > COTE_MAX_IMAGE) return nullptr;
  if (BitmapCoupe(o)) return nullptr;
  unsigned char* pixels = stbi_load_from_memory(o.data(), taille, &l, &h, &n, 3);
  if (!pixels) return nullptr;
  largeur = l;
  hauteur = h;
  return pixels;
}

}  // namespace vash
