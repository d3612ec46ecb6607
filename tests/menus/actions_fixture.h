// A game exploring room (2, 3) of zone 7, with the action list at hand.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/affichage_enregistreur.h"
#include "base/audio_enregistreur.h"
#include "base/jeu.h"
#include "commun/jeu_enregistre.h"
#include "menus/actions.h"
#include "menus/catalogue_actions.h"
#include "menus/construit_actions.h"

namespace vash {

struct Actions : JeuEnregistre {
  Actions() {
    jeu->modeJeu = 3;
    jeu->sousMode = 0;
    jeu->transition.luminosite = 1;
    jeu->volumeInterface = 90;
    jeu->volumeMonde = 100;
    jeu->joueur.zoneCourante = 7;
    jeu->joueur.salleX = 2;
    jeu->joueur.salleY = 3;
    for (int s = 0; s < 15; ++s) jeu->especes[size_t(s)].masque = "Masque " + std::to_string(s);
    for (int d = 0; d < 101; ++d) jeu->drogues[size_t(d)].nom = "Drogue" + std::to_string(d);
  }
  Salle& SalleCourante() { return jeu->zones[7].salle(2, 3); }
  std::vector<Long> Ids() const {
    std::vector<Long> t;
    for (Long i = 0; i < jeu->nbActions; ++i) t.push_back(jeu->listeActions[size_t(i)].id);
    return t;
  }
  // The four lines as shown this frame.
  std::vector<std::string> Lignes() {
    ChoisitLignesActions(*jeu);
    std::vector<std::string> t;
    for (int k = 0; k < 4; ++k) t.push_back(jeu->lignesActions[size_t(k)].texte);
    return t;
  }
  // Shows the list from its start and runs the action of the entry with this text.
  void Choisit(const std::string& texte) {
    for (Long i = 0; i < jeu->nbActions; ++i) {
      if (jeu->listeActions[size_t(i)].texte != texte) continue;
      jeu->premiereAction = Integer(i);
      ChoisitLignesActions(*jeu);
      ExecuteAction(*jeu, 0);
      return;
    }
    ADD_FAILURE() << "no action " << texte;
  }
  void Reconstruit(Integer mode, Long sousMode) {
    jeu->modeJeu = mode;
    jeu->sousMode = sousMode;
    ConstruitActions(*jeu);
  }
};

}  // namespace vash
