// The player's settings (vashmire.ini): what a player of today may choose. Every default keeps
// the game as it was designed.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "base/langue.h"

namespace vash {

enum class Aspect { Etire, Ajuste };  // "stretch": the design fills the screen; "fit": 4:3 kept

struct Reglages {
  bool pleinEcran = true;
  Aspect aspect = Aspect::Etire;
  int volumeInterface = 90;
  int volumeMonde = 100;
  int volumeVoix = 100;
  int volumeMusique = 70;
  bool muetSansFocus = false;
  std::optional<Langue> langue;  // none: the system's ("auto")
  bool operator==(const Reglages&) const = default;
};

// Reads the file; a missing file gives the defaults, a bad value is reported on `erreurs` and
// replaced by its default.
Reglages LitReglages(const std::string& fichier, std::ostream& erreurs);
// Writes the whole file (through a temporary file, so a failure leaves the old one whole).
bool EcritReglages(const std::string& fichier, const Reglages& r);

}  // namespace vash
