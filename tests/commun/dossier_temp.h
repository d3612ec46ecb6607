// A fresh folder for a test's files, removed at the end.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>

namespace vash {

class DossierTemp {
 public:
  // A name nobody holds yet, made here since Windows has no mkdtemp: create_directory is false
  // for a folder that already exists.
  DossierTemp() {
    std::random_device alea;
    const auto temp = std::filesystem::temp_directory_path();
    for (int essai = 0; essai < 100 && chemin.empty(); ++essai) {
      const auto d = temp / ("vash-" + std::to_string(alea()));
      if (std::filesystem::create_directory(d)) chemin = d.string();
    }
    if (chemin.empty()) throw std::runtime_error("no temporary folder could be made");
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
