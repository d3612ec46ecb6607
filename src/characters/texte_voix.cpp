/*
 * Reads a voice line's text as one bounded block, cut first to the bytes read.
 */
#include "characters/texte_voix.h"

#include <fstream>

#include "base/catalogue.h"
#include "base/fichiers.h"
#include "base/journal.h"

namespace vash {

namespace {

constexpr size_t MAX_TEXTE = 1000;

}  // namespace

std::string LitTexteVoix(Jeu& jeu, const std::string& fichier) {
  std::ifstream f(Chemin(fichier), std::ios::binary);
  if (!f) return "";
  std::string texte(MAX_TEXTE, '\0');
  f.read(texte.data(), std::streamsize(MAX_TEXTE));
  // A file shorter than the block fails the read, yet gcount still tells how many bytes arrived.
  texte.resize(size_t(f.gcount()));
  if (texte.empty()) SignaleFichier(jeu, fichier, N_("le texte de la réplique"));
  const size_t zero = texte.find('\0');
  if (zero != std::string::npos) texte.resize(zero);
  return texte;
}

}  // namespace vash
