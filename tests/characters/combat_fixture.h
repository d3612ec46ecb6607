// A game standing face to face with a creature in room (1, 1) of zone 3.
#pragma once

#include <memory>

#include "base/affichage_enregistreur.h"
#include "base/audio_enregistreur.h"
#include "base/jeu.h"
#include "characters/confrontation.h"
#include "commun/jeu_enregistre.h"

namespace vash {

struct Combat : JeuEnregistre {
  AleatoireScript* alea = nullptr;
  std::unique_ptr<AleatoireScript> aleaPropre = std::make_unique<AleatoireScript>();
  Personnages& p = jeu->personnageCourant;

  Combat() {
    jeu->alea = aleaPropre.get();
    alea = aleaPropre.get();
    jeu->volumeMonde = 100;
    jeu->volumeInterface = 90;
    jeu->transition.luminosite = 1;
    for (int s = 0; s < 15; ++s) jeu->especes[size_t(s)].nom = "ESPECE" + std::to_string(s);
    Place(3, 4);
  }
  Salle& SalleCourante() { return jeu->zones[size_t(jeu->joueur.zoneCourante)].salle(1, 1); }
  // Puts a creature of species `espece` in the current room of `zone` and starts the fight.
  void Place(Integer zone, Integer espece, double defense = 5) {
    jeu->joueur.zoneCourante = zone;
    jeu->joueur.salleX = jeu->joueur.salleY = 1;
    SalleCourante().contenu = 3;
    SalleCourante().espece = espece;
    p.cree({.repertoire = "e" + std::to_string(espece),
            .repertoireVOIX = "M" + std::to_string(espece + 1),
            .defense_moral = defense,
            .defense_intellect = defense,
            .defense_confiance = defense,
            .defense_courage = defense,
            .ataque_moral = 7,
            .ataque_intellect = 8,
            .ataque_confiance = 9,
            .ataque_courage = 10});
    jeu->modeJeu = 4;
  }
  void Pas(double dt) {
    jeu->deltaTemps = dt;
    PasCycleAttaque(*jeu);
  }
};

}  // namespace vash
