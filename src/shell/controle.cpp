#include "shell/controle.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <istream>
#include <limits>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

#include "base/jeu.h"
#include "shell/boucle.h"
#include "shell/doigt.h"
#include "shell/etat_json.h"
#include "shell/evenements.h"
#include "shell/manette.h"
#include "shell/touches.h"

namespace vash {

using nlohmann::json;

namespace {

std::string Ok() {
  return R"({"ok":true})";
}

std::string Erreur(const std::string& message) {
  // The command is echoed in the message: bytes that are no UTF-8 must not stop the game.
  return json{{"ok", false}, {"error", message}}.dump(-1, ' ', false,
                                                      json::error_handler_t::replace);
}

// The characters of a word read as a number of type T; false unless the whole word is one.
template <class T>
bool LitChiffres(const std::string& mot, T& v) {
#ifdef __EMSCRIPTEN__
  // The browser's C++ library reads no floating point through from_chars: strtod reads the same
  // words once what from_chars refuses (blanks, a sign '+', hexadecimal) is refused first.
  if constexpr (std::is_floating_point_v<T>) {
    if (mot.empty() || mot.find_first_of(" \t\n\v\f\r+xXpP") != std::string::npos) return false;
    char* fin = nullptr;
    v = T(std::strtod(mot.c_str(), &fin));
    return fin == mot.c_str() + mot.size();
  } else
#endif
  {
    const auto [fin, err] = std::from_chars(mot.data(), mot.data() + mot.size(), v);
    return err == std::errc() && fin == mot.data() + mot.size();
  }
}

// Every number of a command: the whole word (no '+', nothing glued after it), finite.
template <class T>
bool LitNombre(const std::string& mot, T& valeur) {
  T v{};
  if (!LitChiffres(mot, v)) return false;
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(v)) return false;
  }
  valeur = v;
  return true;
}

// What follows a command's name: its words, or for a path the rest of the line as written.
struct Arguments {
  std::vector<std::string> mots;
  std::string ligne;

  // Word `i` as a number; a word not given leaves `valeur` as it is.
  template <class T>
  bool Nombre(size_t i, T& valeur) const {
    return i >= mots.size() || LitNombre(mots[i], valeur);
  }
};

constexpr size_t TOUS = std::numeric_limits<size_t>::max();

}  // namespace

ModeControle::ModeControle(Jeu& jeu, HorlogeManuelle& horloge, std::istream& entree,
                           std::ostream& sortie, Fenetre* reelle)
    : jeu_(jeu), horloge_(horloge), entree_(entree), sortie_(sortie), reelle_(reelle) {}

void ModeControle::Boucle() {
  while (!termine_ && jeu_.jeuEnCours && LitEtExecute()) {
  }
}

bool ModeControle::LitEtExecute() {
  std::string ligne;
  if (!std::getline(entree_, ligne)) {
    termine_ = true;
    jeu_.jeuEnCours = false;
    return false;
  }
  const std::string reponse = Execute(ligne);
  if (!reponse.empty()) sortie_ << reponse << '\n' << std::flush;
  return !termine_;
}

std::string ModeControle::Pas(long n, double dt) {
  for (long i = 0; i < n && !termine_; ++i) {
    horloge_.Avance(dt);
    // While the game is held or a frame is running, time passes but no frame is drawn.
    if (dansImage_ || JeuTenu(jeu_) || !jeu_.jeuEnCours) continue;
    dansImage_ = true;
    UneImage(jeu_);
    dansImage_ = false;
  }
  return json{{"ok", true}, {"frame", jeu_.frame}}.dump();
}

// A command: its name, how many words follow it (or the rest of the line), the answer to
// arguments that do not fit, and what it runs. `execute` gives nothing for arguments it refuses.
struct ModeControle::Commande {
  const char* nom;
  size_t motsMin, motsMax;
  bool ligne;
  const char* erreur;
  std::optional<std::string> (*execute)(ModeControle& m, const Arguments& a);
};

const ModeControle::Commande ModeControle::COMMANDES[] = {
    {"step", 0, 2, false, "step takes a frame count and a duration in seconds",
     [](ModeControle& m, const Arguments& a) -> std::optional<std::string> {
       long n = 1;
       double dt = 1.0 / 60.0;
       if (!a.Nombre(0, n) || !a.Nombre(1, dt) || n < 0 || n > 100000000 || dt < 0 || dt > 3600)
         return std::nullopt;
       return m.Pas(n, dt);
     }},
    {"mouse", 2, 2, false, "mouse takes two coordinates",
     [](ModeControle& m, const Arguments& a) -> std::optional<std::string> {
       double x = 0, y = 0;
       if (!a.Nombre(0, x) || !a.Nombre(1, y) || std::fabs(x) > 1e6 || std::fabs(y) > 1e6)
         return std::nullopt;
       EvenementSouris(m.jeu_, x, y);
       return Ok();
     }},
    {"click", 0, 0, false, "click takes no argument",
     [](ModeControle& m, const Arguments&) -> std::optional<std::string> {
       EvenementClic(m.jeu_);
       return Ok();
     }},
    {"focus", 1, 1, false, "focus takes 0 or 1",
     [](ModeControle& m, const Arguments& a) -> std::optional<std::string> {
       int f = 0;
       if (!a.Nombre(0, f) || (f != 0 && f != 1)) return std::nullopt;
       if (f == 1)
         EvenementFocusGagne(m.jeu_);
       else
         EvenementFocusPerdu(m.jeu_);
       return Ok();
     }},
    {"key", 1, 1, false, "key takes f12, alt+enter, escape, up, down, left, right or enter",
     [](ModeControle& m, const Arguments& a) -> std::optional<std::string> {
       const std::optional<Touche> t = ToucheDuNom(a.mots[0]);
       if (!t) return std::nullopt;
       EvenementTouche(m.jeu_, *t);
       return Ok();
     }},
    {"pad", 2, 3, false, "pad takes button NAME or axis NAME VALUE",
     [](ModeControle& m, const Arguments& a) -> std::optional<std::string> {
       // A button is pressed and released; the game acts on the press.
       if (a.mots[0] == "button" && a.mots.size() == 2) {
         if (!NomDeBouton(a.mots[1])) return std::nullopt;
         if (const std::optional<BoutonManette> b = BoutonDuNom(a.mots[1]))
           EvenementBouton(m.jeu_, *b);
         return Ok();
       }
       double v = 0;
       if (a.mots[0] != "axis" || a.mots.size() != 3 || !NomDAxe(a.mots[1]) || !a.Nombre(2, v) ||
           std::fabs(v) > 1)
         return std::nullopt;
       if (const std::optional<AxeManette> axe = AxeDuNom(a.mots[1])) EvenementAxe(m.jeu_, *axe, v);
       return Ok();
     }},
    {"touch", 1, 3, false, "touch takes down X Y, move X Y or up",
     [](ModeControle& m, const Arguments& a) -> std::optional<std::string> {
       if (a.mots[0] == "up" && a.mots.size() == 1) {
         EvenementDoigtLeve(m.jeu_);
         return Ok();
       }
       double x = 0, y = 0;
       if (a.mots.size() != 3 || !a.Nombre(1, x) || !a.Nombre(2, y) || std::fabs(x) > 1e6 ||
           std::fabs(y) > 1e6)
         return std::nullopt;
       if (a.mots[0] == "down")
         EvenementDoigtPose(m.jeu_, x, y);
       else if (a.mots[0] == "move")
         EvenementDoigtBouge(m.jeu_, x, y);
       else
         return std::nullopt;
       return Ok();
     }},
    {"state", 0, 0, false, "state takes no argument",
     [](ModeControle& m, const Arguments&) -> std::optional<std::string> {
       return EtatJson(m.jeu_).dump(-1, ' ', false, json::error_handler_t::replace);
     }},
    {"shot", 0, 0, true, "shot takes a file path",
     [](ModeControle& m, const Arguments& a) -> std::optional<std::string> {
       if (a.ligne.empty()) return std::nullopt;
       if (!m.jeu_.affichage->Capture(a.ligne)) return Erreur("no frame could be written");
       return Ok();
     }},
    // Whatever follows is not looked at.
    {"quit", 0, TOUS, false, nullptr,
     [](ModeControle& m, const Arguments&) -> std::optional<std::string> {
       m.termine_ = true;
       m.jeu_.jeuEnCours = false;
       return Ok();
     }},
};

std::string ModeControle::Execute(const std::string& ligne) {
  // A comment (the head of a recorded session) is read and not answered.
  if (!ligne.empty() && ligne[0] == '#') return {};
  std::istringstream in(ligne);
  std::string nom;
  in >> nom;
  if (nom.empty()) return Erreur("empty command");
  for (const Commande& c : COMMANDES) {
    if (nom != c.nom) continue;
    Arguments a;
    if (c.ligne) {
      std::getline(in >> std::ws, a.ligne);
    } else {
      for (std::string mot; a.mots.size() <= c.motsMax && in >> mot;) a.mots.push_back(mot);
      if (a.mots.size() < c.motsMin || a.mots.size() > c.motsMax) return Erreur(c.erreur);
    }
    const std::optional<std::string> reponse = c.execute(*this, a);
    return reponse ? *reponse : Erreur(c.erreur);
  }
  return Erreur("unknown command: " + nom);
}

void ModeControle::TraiteEvenements(Jeu&) {}

void ModeControle::AttendEvenement(Jeu&) {
  if (!LitEtExecute()) jeu_.jeuEnCours = false;
}

void ModeControle::MessageErreur(const std::string& texte) {
  // Standard output carries only the answers: messages go to the error stream.
  std::cerr << "vashmire: " << texte << '\n';
}

void ModeControle::Montre(bool visible) {
  if (reelle_) reelle_->Montre(visible);
}

}  // namespace vash
