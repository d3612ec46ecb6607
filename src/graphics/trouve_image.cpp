#include "graphics/trouve_image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <filesystem>

#include "base/catalogue.h"
#include "base/fichiers.h"
#include "base/jeu.h"
#include "base/journal.h"
#include "graphics/image.h"

namespace vash {

namespace {

// A name that is there but is no file (a folder) is named once, and looked past.
bool Existe(Jeu& jeu, const std::string& chemin) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status s = fs::status(Chemin(chemin), ec);
  if (fs::is_regular_file(s)) return true;
  if (fs::exists(s)) SignaleFichier(jeu, chemin, N_("l'image"));
  return false;
}

// Decodes a GIF or JPEG picture and writes it as the temporary bitmap; its path, or "". Where
// the bitmap cannot be written (a read-only or full folder), the picture is read straight from
// its own file, which the decoder reads as well.
std::string Convertit(Jeu& jeu, const std::string& source) {
  int l = 0, h = 0;
  unsigned char* pixels = DecodeRgb(source, l, h);
  if (!pixels) {
    SignaleFichier(jeu, source, N_("l'image"));
    return {};
  }
  const std::string cible = jeu.dossierSauvegarde + "/TempFile.Bmp";
  const bool ok = stbi_write_bmp(cible.c_str(), l, h, 3, pixels) != 0;
  stbi_image_free(pixels);
  return ok ? cible : source;
}

}  // namespace

std::string TrouveImage(Jeu& jeu, const std::string& base) {
  if (Existe(jeu, base + ".bmp")) return base + ".bmp";
  if (Existe(jeu, base + ".gif")) return Convertit(jeu, base + ".gif");
  if (Existe(jeu, base + ".jpg")) return Convertit(jeu, base + ".jpg");
  return {};
}

}  // namespace vash
