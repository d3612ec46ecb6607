// Any picture file, as the game looks pictures up (a BMP first, else a GIF or a JPEG through
// the temporary bitmap), decoded and turned into the game's 16-bit pixels: refused, or a
// texture whose pixels match its size. The input's first byte chooses the extension.
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "base/jeu.h"
#include "fuzz/fichier_fuzz.h"
#include "graphics/image.h"
#include "graphics/textures.h"
#include "graphics/trouve_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  if (taille < 1) return 0;
  static const char* const EXTENSIONS[] = {".bmp", ".gif", ".jpg"};
  const std::string ext = EXTENSIONS[donnees[0] % 3];
  for (const char* e : EXTENSIONS) std::filesystem::remove(vash::fuzz::Dossier() + "/s001" + e);
  vash::fuzz::Ecrit("s001" + ext, donnees + 1, taille - 1);
  vash::Jeu jeu;
  jeu.dossierSauvegarde = vash::fuzz::Dossier();
  std::ostringstream erreurs;
  jeu.journal.erreurs = &erreurs;
  const std::string chemin = vash::TrouveImage(jeu, vash::fuzz::Dossier() + "/s001");
  const vash::TextureP t = vash::ChargeTexture(jeu, chemin);
  if (!t) return 0;
  if (t->largeur <= 0 || t->hauteur <= 0 || t->largeur > vash::COTE_MAX_IMAGE ||
      t->hauteur > vash::COTE_MAX_IMAGE ||
      t->pixels.size() != size_t(t->largeur) * size_t(t->hauteur))
    std::abort();
  return 0;
}
