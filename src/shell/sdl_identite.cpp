#include "shell/sdl_identite.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "base/fichiers.h"

namespace vash {

namespace fs = std::filesystem;

namespace {

// Texts and small pictures are read whole; the large pictures, sounds and music count by their
// size, which is what a different build of them changes, so that a recording starts at once.
constexpr uintmax_t PETIT = 64 * 1024;

}  // namespace

std::string IdentiteDossier(const std::string& dossier) {
  std::error_code ec;
  const fs::path racine = Chemin(dossier);
  std::vector<fs::path> fichiers;
  for (fs::recursive_directory_iterator it(racine, ec), fin; !ec && it != fin; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    // Beside the data may stand the program and its libraries: only the music counts there.
    if (it.depth() == 0 && it->path().extension() != ".mp3") continue;
    fichiers.push_back(it->path().lexically_relative(racine));
  }
  if (ec) return "absent";
  std::sort(fichiers.begin(), fichiers.end());
  Uint32 crc = 0;
  uintmax_t octets = 0;
  std::vector<char> tampon(PETIT);
  for (const fs::path& f : fichiers) {
    const std::u8string u8 = f.generic_u8string();  // '/' between folders on every system
    const std::string nom(u8.begin(), u8.end());
    const uintmax_t taille = fs::file_size(racine / f, ec);
    const std::string ligne = nom + '\n' + std::to_string(taille) + '\n';
    crc = SDL_crc32(crc, ligne.data(), ligne.size());
    octets += taille;
    if (ec || taille > PETIT) continue;
    std::ifstream in(racine / f, std::ios::binary);
    in.read(tampon.data(), std::streamsize(tampon.size()));
    crc = SDL_crc32(crc, tampon.data(), size_t(in.gcount()));
  }
  char texte[96];
  std::snprintf(texte, sizeof texte, "%zu files, %ju bytes, crc32 %08x", fichiers.size(), octets,
                unsigned(crc));
  return texte;
}

}  // namespace vash
