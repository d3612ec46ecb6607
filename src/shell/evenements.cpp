#include "shell/evenements.h"

#include "base/arrondi.h"
#include "base/jeu.h"
#include "sound/musique.h"

namespace vash {

void EvenementClic(Jeu& jeu) {
  jeu.clicRecu = true;
}

// (x, y) are pixels of the window; the game's screen may sit inside it between bars, and be
// shown larger than it is drawn.
void EvenementSouris(Jeu& jeu, double x, double y) {
  const Affichage& a = *jeu.affichage;
  jeu.sourisX = Arrondi((x - a.DecalageX()) * a.EchelleX());
  jeu.sourisY = Arrondi((y - a.DecalageY()) * a.EchelleY());
}

bool JeuTenu(const Jeu& jeu) {
  return !jeu.fenetreActive;
}

void EvenementFocusGagne(Jeu& jeu) {
  jeu.fenetreActive = true;
  jeu.focusPerduDemarrage = false;
  if (jeu.musiqueTenue && jeu.jeuEnCours) PlayMP3(*jeu.musique);
  jeu.musiqueTenue = false;
}

// Nothing is drawn and nothing moves until the focus comes back, but the clock runs on, so the
// first frame afterwards has a long deltaTemps. A second loss changes nothing.
void EvenementFocusPerdu(Jeu& jeu) {
  jeu.fenetreActive = false;
  // While the game sets up there is nothing to hold yet: it starts held.
  if (!jeu.jeuEnCours) {
    jeu.focusPerduDemarrage = true;
    return;
  }
  if (jeu.reglages.muetSansFocus && !jeu.musiqueTenue) {
    StopMP3(*jeu.musique);
    jeu.musiqueTenue = true;
  }
}

}  // namespace vash
