// The one character the player faces: a hostile creature or a speaking guide.
#pragma once

#include <string>

#include "base/types.h"

namespace vash {

struct Jeu;

// Personnages::etat, the strike cycle of a hostile creature.
namespace Cycle {
enum : Integer {
  Repos = 0,
  Attente = 1,  // it waits before its wind-up
  Elan = 2,     // the wind-up: the blow comes when the timer runs out
  Apres = 3,    // the blow has landed; the attacks come back when the timer runs out
};
}  // namespace Cycle

// Who a character is: its pictures' and voice's folders, its name, its defences and strikes.
// `cree` takes all of it for the next encounter.
struct Profil {
  std::string repertoire;
  std::string repertoireVOIX;
  std::string nom{};
  double defense_moral = 0, defense_intellect = 0, defense_confiance = 0, defense_courage = 0;
  double ataque_moral = 0, ataque_intellect = 0, ataque_confiance = 0, ataque_courage = 0;
};

// The character as the game keeps it: its profile and the state of its fight, voice and
// pictures. What it does is the characters' layer's: `Charger` (characters/personnages.h), the
// fight (characters/confrontation.h), the voice and the screen (characters/dialogue.h), the
// strike overlay and the flame (characters/flamme.h), all on `Jeu::personnageCourant`.
struct Personnages : Profil {
  // Starts a new character; loads nothing.
  void cree(const Profil& profil);

  bool OnPeutMeParler() const { return peutParler; }

  Integer etapePretre = 0;
  bool peutParler = false;
  Single phaseFlamme = 0;
  bool anime = false;
  double minuterie = 0;
  Integer etat = 0;
  Integer typeAttaque = 0;
  Single zoom = 0;
  std::string derniereVoix;
  Long numeroReplique = 0;
  Integer numeroImage = 0;
  Integer expression = 0;
  double tempsImage = 0;
  double dureeVoix = 0;
  double tempsClignement = 0;
  // Fidèle : nothing in the game makes a character a vassal (the player never asks), so this
  // stays false; the control mode's state still reports it, as it always has.
  bool vassal = false;
  bool agressif = false;
  // Frames of an animated character drawn as trails, and their blend (set by the animation).
  Integer p1 = 0, p2 = 0;
  double f = 0;
};

}  // namespace vash
