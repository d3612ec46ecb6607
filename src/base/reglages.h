// The player's settings (vashmire.ini): what a player of today may choose. Every default keeps
// the game as it was designed.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "base/langue.h"

namespace vash {

enum class Aspect { Etire, Ajuste };  // "stretch": the design fills the screen; "fit": 4:3 kept
// The drawing size: "native" draws at the screen's size; "design" draws the 1024 x 768 frame and
// scales it to the screen in one pass; "auto" chooses "design" on a software renderer larger
// than the design, "native" elsewhere.
enum class Rendu { Auto, Natif, Dessin };

struct Reglages {
  bool pleinEcran = true;
  Aspect aspect = Aspect::Etire;
  int volumeInterface = 90;
  int volumeMonde = 100;
  int volumeVoix = 100;
  int volumeMusique = 70;
  bool muetSansFocus = false;
  std::optional<Langue> langue;  // none: the system's ("auto")
  Rendu rendu = Rendu::Auto;
  bool operator==(const Reglages&) const = default;
};

// The values of `aspect`, `render` and `language` in the file.
const char* CodeAspect(Aspect a);
const char* CodeRendu(Rendu r);
const char* CodeLangueReglee(std::optional<Langue> l);

// Reads the file; a missing file gives the defaults, a bad value is reported on `erreurs` and
// replaced by its default.
Reglages LitReglages(const std::string& fichier, std::ostream& erreurs);
// Writes the whole file (through a temporary file, so a failure leaves the old one whole).
bool EcritReglages(const std::string& fichier, const Reglages& r);

}  // namespace vash
