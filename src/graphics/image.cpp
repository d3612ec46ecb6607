#include "graphics/image.h"

#include <stb_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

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
  std::ifstream f(fichier, std::ios::binary);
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
  const auto taille = std::filesystem::file_size(fichier, ec);
  return !ec && taille < attendu;
}

}  // namespace

unsigned char* DecodeRgb(const std::string& fichier, int& largeur, int& hauteur) {
  int l = 0, h = 0, n = 0;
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
