// A fresh folder under the system's temporary folder for one test's files, removed at the end.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace vash::e2e {

class DossierTemporaire {
 public:
  DossierTemporaire() {
    std::string modele = (std::filesystem::temp_directory_path() / "vash-XXXXXX").string();
    if (!mkdtemp(modele.data())) throw std::runtime_error("mkdtemp");
    chemin = modele;
  }
  ~DossierTemporaire() {
    std::error_code ec;
    std::filesystem::remove_all(chemin, ec);
  }
  std::string chemin;
};

}  // namespace vash::e2e
