// The fuzz targets that feed a reader through a real file: one file per process, rewritten for
// every input, in a folder of its own under the temporary folder.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace vash::fuzz {

inline const std::string& Dossier() {
  static const std::string dossier = [] {
    std::string modele = "/tmp/vash-fuzz-XXXXXX";
    if (!mkdtemp(modele.data())) abort();
    return modele;
  }();
  return dossier;
}

// Writes the input as `nom` in the folder and returns its path.
inline std::string Ecrit(const std::string& nom, const uint8_t* donnees, size_t taille) {
  const std::string chemin = Dossier() + "/" + nom;
  FILE* f = std::fopen(chemin.c_str(), "wb");
  if (!f) abort();
  if (taille) std::fwrite(donnees, 1, taille, f);
  std::fclose(f);
  return chemin;
}

}  // namespace vash::fuzz
