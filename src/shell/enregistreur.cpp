/*
 * Turns the player's input and the frames of the game into text lines, written in the order they
 * happen. Image sets the game's clock for a whole frame and writes the time elapsed, so an input
 * stands before the step of the frame that follows it. The head and the expected state start with
 * #, which the control mode skips.
 */
#include "shell/enregistreur.h"

#include <cstdio>
#include <ostream>

#include "shell/etat_json.h"

namespace vash {

namespace {

// Seventeen digits give back the very same double when the replay reads them.
std::string Nombre(double v) {
  char tampon[40];
  std::snprintf(tampon, sizeof tampon, "%.17g", v);
  return tampon;
}

}  // namespace

// Time is counted from here, so the game's clock starts at 0 whatever the source reads.
Enregistreur::Enregistreur(std::ostream& sortie, Horloge& source)
    : sortie_(sortie), source_(source), depart_(source.Millisecondes()) {}

void Enregistreur::Entete(const EnteteEnregistrement& e) {
  Ligne("# vashmire " + e.version + " session recording");
  Ligne("# seed " + std::to_string(e.graine));
  Ligne("# data " + e.dossierDonnees);
  Ligne("# data identity " + e.identiteDonnees);
  Ligne("# replay: vashmire --control --skip-launcher --seed " + std::to_string(e.graine) +
        " --lang " + e.langue + (e.fenetre ? " --windowed" : "") +
        " --data DATA_FOLDER < THIS_FILE");
}

void Enregistreur::Image() {
  const uint64_t maintenant = source_.Millisecondes() - depart_;
  // With the game's clock at 1000 and 2016 ms gone since the start, ms is 1016 and the line reads
  // "step 1 1.016"; a source that steps back gives 0.
  const uint64_t ms = maintenant > horloge_.ms ? maintenant - horloge_.ms : 0;
  horloge_.ms += ms;
  char tampon[48];
  std::snprintf(tampon, sizeof tampon, "step 1 %llu.%03llu",
                static_cast<unsigned long long>(ms / 1000),
                static_cast<unsigned long long>(ms % 1000));
  Ligne(tampon);
}

void Enregistreur::Souris(double x, double y) {
  Ligne("mouse " + Nombre(x) + " " + Nombre(y));
}

void Enregistreur::Clic() {
  Ligne("click");
}

void Enregistreur::Focus(bool gagne) {
  Ligne(gagne ? "focus 1" : "focus 0");
}

void Enregistreur::Appuie(Touche t) {
  Ligne(std::string("key ") + NomTouche(t));
}

void Enregistreur::Bouton(const char* nom) {
  Ligne(std::string("pad button ") + nom);
}

void Enregistreur::Axe(const char* nom, double valeur) {
  Ligne(std::string("pad axis ") + nom + " " + Nombre(valeur));
}

void Enregistreur::Doigt(const char* quoi, double x, double y) {
  Ligne(std::string("touch ") + quoi + " " + Nombre(x) + " " + Nombre(y));
}

void Enregistreur::DoigtLeve() {
  Ligne("touch up");
}

void Enregistreur::Ferme(Jeu& jeu) {
  // This call empties the list of recent sounds, so the state is taken once; a replay answers the
  // "state" below with its own, to compare.
  Ligne("# expected state: " +
        EtatJson(jeu).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  Ligne("state");
  Ligne("quit");
}

void Enregistreur::Ligne(const std::string& texte) {
  // Flushed at once: a session that ends in a crash keeps everything up to it.
  sortie_ << texte << '\n' << std::flush;
}

}  // namespace vash
