#include "shell/evenements.h"

#include <cmath>

#include "base/jeu.h"
#include "sound/musique.h"

namespace vash {

void EvenementClic(Jeu& jeu) {
  jeu.clicRecu = true;
}

// (x, y) are pixels of the window; the game's screen may sit inside it between bars.
void EvenementSouris(Jeu& jeu, double x, double y) {
  jeu.sourisX = Long(std::nearbyint(x - jeu.affichage->DecalageX()));
  jeu.sourisY = Long(std::nearbyint(y - jeu.affichage->DecalageY()));
}

void EvenementFocusGagne(Jeu& jeu) {
  jeu.fenetreActive = true;
  jeu.focusPerduDemarrage = false;
}

// The loop is held here until the focus comes back: nothing is drawn and nothing moves, but
// the clock runs on, so the first frame afterwards has a long deltaTemps. A second loss inside
// the wait leaves the same wait going on.
void EvenementFocusPerdu(Jeu& jeu) {
  jeu.fenetreActive = false;
  if (jeu.attenteFocus) return;
  // Before the loop runs there is nothing to hold yet: the first frame will wait.
  if (!jeu.jeuEnCours) {
    jeu.focusPerduDemarrage = true;
    return;
  }
  const bool muet = jeu.reglages.muetSansFocus;
  if (muet) StopMP3(*jeu.musique);
  jeu.attenteFocus = true;
  jeu.fenetre->TraiteEvenements(jeu);
  while (!jeu.fenetreActive && jeu.jeuEnCours) jeu.fenetre->AttendEvenement(jeu);
  jeu.attenteFocus = false;
  if (muet && jeu.jeuEnCours) PlayMP3(*jeu.musique);
}

}  // namespace vash
