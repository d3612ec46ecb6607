/*
 * Loads the settings file into a Reglages and writes one back. The ini parser hands each name and
 * value to Gestionnaire, which passes them to Applique, and that picks the reader for the key. A
 * reader changes its field only when it accepts the text, so a refused value leaves what was
 * there, at first the default. Aspect and render are matched against the same functions that write
 * them, so the words written can be read back.
 */
#include "base/reglages.h"

#include <ini.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string_view>

#include "base/ecriture_sure.h"
#include "base/fichiers.h"

namespace vash {

namespace {

// The stream and the file name are references, so both must outlive the parse.
struct Lecture {
  Reglages r;
  std::ostream& erreurs;
  const std::string& fichier;
};

bool LitBooleen(std::string_view v, bool& b) {
  if (v == "true" || v == "1" || v == "yes" || v == "on") return b = true, true;
  if (v == "false" || v == "0" || v == "no" || v == "off") return b = false, true;
  return false;
}

// The whole text must be a number from 0 to 100: "70" passes, while "70%" stops before the end and
// "101" is out of range.
bool LitVolume(std::string_view v, int& volume) {
  int x = 0;
  const auto [fin, err] = std::from_chars(v.data(), v.data() + v.size(), x);
  if (err != std::errc() || fin != v.data() + v.size() || x < 0 || x > 100) return false;
  volume = x;
  return true;
}

bool LitAspect(std::string_view v, Aspect& a) {
  for (const Aspect x : {Aspect::Etire, Aspect::Ajuste})
    if (v == CodeAspect(x)) return a = x, true;
  return false;
}

bool LitRendu(std::string_view v, Rendu& r) {
  for (const Rendu x : {Rendu::Auto, Rendu::Natif, Rendu::Dessin})
    if (v == CodeRendu(x)) return r = x, true;
  return false;
}

// "auto" clears the choice and counts as a success. Only two-character text is looked up, and an
// unknown code keeps the earlier choice.
bool LitLangue(std::string_view v, std::optional<Langue>& langue) {
  if (v == "auto") return langue.reset(), true;
  const std::optional<Langue> l = v.size() == 2 ? LangueDuCode(v) : std::nullopt;
  if (l) langue = l;
  return l.has_value();
}

// A bad value and an unknown key both return false; connue tells them apart. A new setting needs a
// line here and one in EcritReglages.
bool Applique(Reglages& r, std::string_view cle, std::string_view valeur, bool& connue) {
  connue = true;
  if (cle == "fullscreen") return LitBooleen(valeur, r.pleinEcran);
  if (cle == "aspect") return LitAspect(valeur, r.aspect);
  if (cle == "volume_interface") return LitVolume(valeur, r.volumeInterface);
  if (cle == "volume_world") return LitVolume(valeur, r.volumeMonde);
  if (cle == "volume_voices") return LitVolume(valeur, r.volumeVoix);
  if (cle == "volume_music") return LitVolume(valeur, r.volumeMusique);
  if (cle == "mute_when_unfocused") return LitBooleen(valeur, r.muetSansFocus);
  if (cle == "language") return LitLangue(valeur, r.langue);
  if (cle == "render") return LitRendu(valeur, r.rendu);
  connue = false;
  return false;
}

int Gestionnaire(void* user, const char* section, const char* nom, const char* valeur) {
  auto& l = *static_cast<Lecture*>(user);
  (void)section;  // the settings need no sections; any section is read the same way
  bool connue = false;
  if (!Applique(l.r, nom, valeur, connue)) {
    if (connue)
      l.erreurs << "vashmire: " << l.fichier << ": bad value for " << nom << ": \"" << valeur
                << "\"; the default is used\n";
    else
      l.erreurs << "vashmire: " << l.fichier << ": unknown setting " << nom << "\n";
  }
  // Nonzero tells the parser the line was handled, so a bad value is not reported again as a line
  // not understood.
  return 1;
}

}  // namespace

const char* CodeAspect(Aspect a) {
  return a == Aspect::Ajuste ? "fit" : "stretch";
}

const char* CodeLangueReglee(std::optional<Langue> l) {
  return l ? CodeLangue(*l) : "auto";
}

const char* CodeRendu(Rendu r) {
  switch (r) {
    case Rendu::Natif:
      return "native";
    case Rendu::Dessin:
      return "design";
    case Rendu::Auto:
      break;
  }
  return "auto";
}

Reglages LitReglages(const std::string& fichier, std::ostream& erreurs) {
  Lecture l{{}, erreurs, fichier};
  FILE* f = Ouvre(fichier, "r");
  if (!f) return {};
  const int ligne = ini_parse_file(f, Gestionnaire, &l);
  std::fclose(f);
  // A positive result is the number of the first bad line; the settings already read are still
  // returned.
  if (ligne > 0) erreurs << "vashmire: " << fichier << ":" << ligne << ": line not understood\n";
  return l.r;
}

bool EcritReglages(const std::string& fichier, const Reglages& r) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // A failure here is ignored; the result comes from the write below.
  fs::create_directories(Chemin(fichier).parent_path(), ec);
  std::ostringstream f;
  f << "# Vashmire settings\n"
    << "fullscreen = " << (r.pleinEcran ? "true" : "false") << "\n"
    << "aspect = " << CodeAspect(r.aspect) << "\n"
    << "volume_interface = " << r.volumeInterface << "\n"
    << "volume_world = " << r.volumeMonde << "\n"
    << "volume_voices = " << r.volumeVoix << "\n"
    << "volume_music = " << r.volumeMusique << "\n"
    << "mute_when_unfocused = " << (r.muetSansFocus ? "true" : "false") << "\n"
    << "language = " << CodeLangueReglee(r.langue) << "\n"
    << "render = " << CodeRendu(r.rendu) << "\n";
  return EcritFichierSur(fichier, f.str());
}

}  // namespace vash
