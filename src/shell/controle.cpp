#include "shell/controle.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <istream>
#include <ostream>
#include <sstream>

#include "base/jeu.h"
#include "shell/boucle.h"
#include "shell/evenements.h"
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

// The whole word as a number (no sign trick, no trailing characters, finite).
template <class T>
bool LitNombre(const std::string& mot, T& valeur) {
  T v{};
  const auto [fin, err] = std::from_chars(mot.data(), mot.data() + mot.size(), v);
  if (err != std::errc() || fin != mot.data() + mot.size()) return false;
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(v)) return false;
  }
  valeur = v;
  return true;
}

// Reads the whole line as numbers; false if anything is left or malformed.
template <class... T>
bool LitArguments(std::istringstream& in, T&... valeurs) {
  ((in >> valeurs), ...);
  if (in.fail()) return false;
  std::string reste;
  return !(in >> reste);
}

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
    // While the focus is lost or a frame is running, time passes but no frame is drawn.
    if (dansImage_ || jeu_.attenteFocus || !jeu_.jeuEnCours) continue;
    dansImage_ = true;
    UneImage(jeu_);
    dansImage_ = false;
  }
  return json{{"ok", true}, {"frame", jeu_.frame}}.dump();
}

std::string ModeControle::Execute(const std::string& ligne) {
  // A comment (the head of a recorded session) is read and not answered.
  if (!ligne.empty() && ligne[0] == '#') return {};
  std::istringstream in(ligne);
  std::string commande;
  in >> commande;
  if (commande == "step") {
    long n = 1;
    double dt = 1.0 / 60.0;
    std::string a, b, reste;
    in >> a >> b >> reste;
    const bool ok = reste.empty() && (a.empty() || LitNombre(a, n)) &&
                    (b.empty() || LitNombre(b, dt)) && n >= 0 && n <= 100000000 && dt >= 0 &&
                    dt <= 3600;
    if (!ok) return Erreur("step takes a frame count and a duration in seconds");
    return Pas(n, dt);
  }
  if (commande == "mouse") {
    double x = 0, y = 0;
    if (!LitArguments(in, x, y) || !std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 1e6 ||
        std::fabs(y) > 1e6)
      return Erreur("mouse takes two coordinates");
    EvenementSouris(jeu_, x, y);
    return Ok();
  }
  if (commande == "click") {
    if (!LitArguments(in)) return Erreur("click takes no argument");
    EvenementClic(jeu_);
    return Ok();
  }
  if (commande == "focus") {
    int f = 0;
    if (!LitArguments(in, f) || (f != 0 && f != 1)) return Erreur("focus takes 0 or 1");
    if (f == 1) {
      EvenementFocusGagne(jeu_);
    } else if (!jeu_.attenteFocus) {
      // The wait of a lost focus reads the next commands itself, answering each.
      sortie_ << Ok() << '\n' << std::flush;
      EvenementFocusPerdu(jeu_);
      return {};
    } else {
      jeu_.fenetreActive = false;
    }
    return Ok();
  }
  if (commande == "key") {
    std::string nom;
    if (!LitArguments(in, nom)) return Erreur("key takes f12 or alt+enter");
    if (nom == "f12")
      EvenementTouche(jeu_, Touche::Capture);
    else if (nom == "alt+enter")
      EvenementTouche(jeu_, Touche::PleinEcran);
    else
      return Erreur("key takes f12 or alt+enter");
    return Ok();
  }
  if (commande == "state") {
    if (!LitArguments(in)) return Erreur("state takes no argument");
    return EtatJson(jeu_).dump(-1, ' ', false, json::error_handler_t::replace);
  }
  if (commande == "shot") {
    std::string chemin;
    std::getline(in >> std::ws, chemin);
    if (chemin.empty()) return Erreur("shot takes a file path");
    if (!jeu_.affichage->Capture(chemin)) return Erreur("no frame could be written");
    return Ok();
  }
  if (commande == "quit") {
    termine_ = true;
    jeu_.jeuEnCours = false;
    return Ok();
  }
  if (commande.empty()) return Erreur("empty command");
  return Erreur("unknown command: " + commande);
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
