#include "world/transition.h"

#include "base/codes.h"
#include "base/jeu.h"
#include "base/partage.h"
#include "menus/construit_actions.h"
#include "world/evenements_salle.h"
#include "world/nouvelle_partie.h"
#include "world/salles.h"

namespace vash {

namespace {

// Each kind's speed, what it does at black and whether the action list is rebuilt after it;
// kinds not listed keep the previous speed and do nothing.
struct Genre {
  Long type;
  double vitesse;
  void (*action)(Jeu&);
  bool reconstruitActions = true;
};

// A kind that fades at the speed of the transition before it.
constexpr double VITESSE_PRECEDENTE = 0;

void VersExploration(Jeu& jeu) {
  jeu.modeJeu = Mode::Exploration;
  jeu.sousMode = SousMode::Salle;
}

const Genre GENRES[] = {
    {TypeTransition::Salle, 2.0, PrepareSalle},
    {TypeTransition::Ascenseur, 0.5, PrendreAscenseur},
    {TypeTransition::RetourSalle, 1.0,
     [](Jeu& jeu) {
       VersExploration(jeu);
       PrepareSalle(jeu);
     }},
    {TypeTransition::Quitter, 0.5, [](Jeu& jeu) { jeu.jeuEnCours = false; }, false},
    {TypeTransition::RetourExploration, 2.0, VersExploration},
    {TypeTransition::Chargement, VITESSE_PRECEDENTE, EntrerZone},
    // A new game builds its own list.
    {TypeTransition::Mort, 0.1, NouvellePartie, false},
};

const Genre* GenreDe(Long type) {
  for (const Genre& g : GENRES)
    if (g.type == type) return &g;
  return nullptr;
}

}  // namespace

void LanceTransition(Jeu& jeu, Long kind) {
  EtatTransition& t = jeu.transition;
  t.transitionAction = VRAI;
  t.transitionRetour = FAUX;
  t.typeTransition = kind;
  const Genre* g = GenreDe(kind);
  if (g && g->vitesse != VITESSE_PRECEDENTE) t.vitesseTransition = g->vitesse;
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
    if (const Genre* g = GenreDe(kind)) {
      g->action(jeu);
      if (g->reconstruitActions) ConstruitActions(jeu);
    }
    if (kind == TypeTransition::Mort) return;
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
