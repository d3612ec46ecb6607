/*
 * Saves the presented frame as a PNG named after the local time, in a folder made on demand.
 */
#include "shell/captures.h"

#include <filesystem>

#include "base/fichiers.h"
#include "base/jeu.h"

namespace vash {

namespace fs = std::filesystem;

std::string NomCapture(std::time_t t) {
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &t);
#else
  localtime_r(&t, &local);
#endif
  char nom[64];
  std::strftime(nom, sizeof nom, "vashmire-%Y%m%d-%H%M%S.png", &local);
  return nom;
}

std::string CaptureEcran(Jeu& jeu) {
  std::error_code ec;
  // The error code keeps a failure here from throwing; the result of Capture then decides.
  fs::create_directories(Chemin(jeu.dossierCaptures), ec);
  const std::string nom = NomCapture(std::time(nullptr));
  // The four characters cut below are ".png": a second shot ends in "-2.png", a third in "-3.png".
  fs::path chemin = Chemin(jeu.dossierCaptures) / nom;
  // Two screenshots in the same second keep both.
  for (int n = 2; fs::exists(chemin, ec); ++n)
    chemin = Chemin(jeu.dossierCaptures) /
             (nom.substr(0, nom.size() - 4) + "-" + std::to_string(n) + ".png");
  return jeu.affichage->Capture(Utf8(chemin)) ? Utf8(chemin) : std::string{};
}

}  // namespace vash
