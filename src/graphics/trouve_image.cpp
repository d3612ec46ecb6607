#include "graphics/trouve_image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <filesystem>

#include "base/fichiers.h"
#include "base/jeu.h"

namespace vash {

namespace {

bool Existe(const std::string& chemin) {
  std::error_code ec;
  return std::filesystem::is_regular_file(Chemin(chemin), ec);
}

// Decodes a GIF or JPEG picture and writes it as the temporary bitmap; its path, or "".
std::string Convertit(Jeu& jeu, const std::string& source) {
  int l = 0, h = 0, n = 0;
  unsigned char* pixels = stbi_load(source.c_str(), &l, &h, &n, 3);
  if (!pixels) return {};
  const std::string cible = jeu.dossierSauvegarde + "/TempFile.Bmp";
  const bool ok = stbi_write_bmp(cible.c_str(), l, h, 3, pixels) != 0;
  stbi_image_free(pixels);
  return ok ? cible : std::string{};
}

}  // namespace

std::string TrouveImage(Jeu& jeu, const std::string& base) {
  if (Existe(base + ".bmp")) return base + ".bmp";
  if (Existe(base + ".gif")) return Convertit(jeu, base + ".gif");
  if (Existe(base + ".jpg")) return Convertit(jeu, base + ".jpg");
  return {};
}

}  // namespace vash
