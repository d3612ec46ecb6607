#include <cmath>

#include "base/jeu.h"
#include "shell/shell.h"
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
}

// The loop is held here until the focus comes back: nothing is drawn and nothing moves, but
// the clock runs on, so the first frame afterwards has a long deltaTemps.
void EvenementFocusPerdu(Jeu& jeu) {
  jeu.fenetreActive = false;
  if (jeu.attenteFocus) return;
  if (jeu.reglages.muetSansFocus)
    StopMP3(*jeu.musique);  // a second loss inside the wait: the same wait goes on
  jeu.attenteFocus = true;
  jeu.fenetre->TraiteEvenements(jeu);
  while (!jeu.fenetreActive && jeu.jeuEnCours) jeu.fenetre->AttendEvenement(jeu);
  jeu.attenteFocus = false;
}

}  // namespace vash
