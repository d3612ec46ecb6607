#include "menus/actions.h"
#include "shell/jeu.h"
#include "shell/shell.h"
#include "world/univers.h"

namespace vash {

namespace {

// Speed of each kind; the kinds that the game does not list keep the previous speed.
bool VitesseDuType(Long kind, double& vitesse) {
  switch (kind) {
    case 0:
      vitesse = 2.0;
      return true;
    case 1:
      vitesse = 0.5;
      return true;
    case 3:
      vitesse = 1.0;
      return true;
    case 4:
      vitesse = 0.5;
      return true;
    case 6:
      vitesse = 2.0;
      return true;
    case 10:
      vitesse = 0.1;
      return true;
    default:
      return false;
  }
}

void ActionDuType(Jeu& jeu, Long kind) {
  switch (kind) {
    case 0:
      PrepareSalle(jeu);
      ConstruitActions(jeu);
      break;
    case 1:
      PrendreAscenseur(jeu);
      ConstruitActions(jeu);
      break;
    case 3:
      jeu.modeJeu = 3;
      jeu.sousMode = 0;
      PrepareSalle(jeu);
      ConstruitActions(jeu);
      break;
    case 4:
      jeu.jeuEnCours = FAUX;
      break;
    case 6:
      jeu.modeJeu = 3;
      jeu.sousMode = 0;
      ConstruitActions(jeu);
      break;
    case 9:
      EntrerZone(jeu);
      ConstruitActions(jeu);
      break;
    case 10:
      NouvellePartie(jeu);
      break;
    default:
      break;
  }
}

}  // namespace

void LanceTransition(Jeu& jeu, Long kind) {
  EtatTransition& t = jeu.transition;
  t.transitionAction = VRAI;
  t.transitionRetour = FAUX;
  t.typeTransition = kind;
  VitesseDuType(kind, t.vitesseTransition);
}

void GereTransition(Jeu& jeu) {
  EtatTransition& t = jeu.transition;
  if (Vrai(t.transitionAction) && !Vrai(t.transitionRetour)) {
    t.luminosite -= t.vitesseTransition * jeu.deltaTemps;
    if (!(t.luminosite > 0)) {
      t.luminosite = 0;
      t.transitionRetour = VRAI;
    }
    return;
  }
  if (!Vrai(t.transitionRetour)) return;
  t.luminosite += t.vitesseTransition * jeu.deltaTemps;
  if (Vrai(t.transitionAction)) {
    // Cleared first: an action that starts a new transition (a new game after a death starts
    // a kind-1 transition) must keep it, or the screen would stay black.
    t.transitionAction = FAUX;
    const Long kind = t.typeTransition;
    ActionDuType(jeu, kind);
    if (kind == 10) return;
  }
  if (t.luminosite >= 1) {
    t.luminosite = 1;
    t.transitionRetour = FAUX;
  }
}

void PrepareSalle(Jeu& jeu) {
  jeu.anglePanorama = 0;
  EntrerSalle(jeu);
  jeu.tempsPrecedent = Temps(jeu);
}

}  // namespace vash
