// Any lines on the control mode's standard input: every answer is one line of JSON and the
// game goes on. One game is set up per process and driven by every input in turn, as a long
// session would drive it. Frame counts above 20 are cut to 20, so that an input cannot hold the
// fuzzer for minutes; the parser still sees the number as written.
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "base/jeu.h"
#include "fuzz/fichier_fuzz.h"
#include "shell/boucle.h"
#include "shell/controle.h"
#include "shell/evenements.h"

namespace {

vash::Jeu& Partie() {
  static std::unique_ptr<vash::Jeu> jeu = [] {
    auto j = std::make_unique<vash::Jeu>();
    j->dossierDonnees = vash::fuzz::Dossier();  // no data: empty slots
    j->dossierSauvegarde = vash::fuzz::Dossier();
    j->dossierCaptures = vash::fuzz::Dossier();
    if (!vash::DemarreJeu(*j)) std::abort();
    return j;
  }();
  return *jeu;
}

std::string Borne(const std::string& ligne) {
  if (ligne.rfind("step", 0) != 0) return ligne;
  std::istringstream in(ligne);
  std::string mot, n, reste;
  in >> mot >> n;
  std::getline(in, reste);
  long v = 0;
  if (mot == "step" && !n.empty() && std::sscanf(n.c_str(), "%ld", &v) == 1 && v > 20)
    return mot + " 20" + reste;
  return ligne;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  vash::Jeu& jeu = Partie();
  std::istringstream brut(std::string(reinterpret_cast<const char*>(donnees), taille));
  std::string lignes;
  for (std::string ligne; std::getline(brut, ligne);) lignes += Borne(ligne) + "\n";
  std::istringstream entree(lignes);
  std::ostringstream sortie;
  vash::ModeControle controle(jeu, *jeu.horlogeManuelle, entree, sortie, nullptr);
  // As in the real control mode, the commands are the window's events (a lost focus waits on
  // them).
  jeu.fenetre = &controle;
  controle.Boucle();
  jeu.fenetre = jeu.fenetreNulle.get();
  jeu.jeuEnCours = true;  // the end of input or "quit" ends a session, not the fuzzer's game
  vash::EvenementFocusGagne(jeu);  // a session left held leaves the next one held too
  std::istringstream reponses(sortie.str());
  for (std::string r; std::getline(reponses, r);) {
    const auto j = nlohmann::json::parse(r, nullptr, false);
    if (j.is_discarded() || !j.is_object()) std::abort();
  }
  return 0;
}
