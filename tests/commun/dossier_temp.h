// A fresh folder for a test's files, removed at the end.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace vash {

class DossierTemp {
 public:
  DossierTemp() {
    std::string modele = (std::filesystem::temp_directory_path() / "vash-XXXXXX").string();
    if (!mkdtemp(modele.data())) throw std::runtime_error("mkdtemp");
    chemin = modele;
  }
  ~DossierTemp() {
    std::error_code ec;
    std::filesystem::remove_all(chemin, ec);
  }
  DossierTemp(const DossierTemp&) = delete;
  DossierTemp& operator=(const DossierTemp&) = delete;

  std::string Fichier(const std::string& nom) const { return chemin + "/" + nom; }
  bool Existe(const std::string& nom) const { return std::filesystem::exists(Fichier(nom)); }
  std::string Lit(const std::string& nom) const {
    std::ifstream f(Fichier(nom), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  }
  void Ecrit(const std::string& nom, const std::string& octets) const {
    std::ofstream f(Fichier(nom), std::ios::binary | std::ios::trunc);
    f.write(octets.data(), std::streamsize(octets.size()));
  }

  std::string chemin;
};

}  // namespace vash
