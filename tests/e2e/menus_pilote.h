// Plays the real game through its widgets: action lines, scroll rows and move arrows.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "e2e/binaire.h"

namespace vash::e2e {

// Whether the action list holds an entry with this text.
inline bool Propose(const nlohmann::json& etat, const std::string& texte) {
  for (const auto& a : etat["actions"])
    if (a["texte"] == texte) return true;
  return false;
}

// How a walk clicks a place: with the mouse, or with a controller's D-pad and A.
using Clique = void (*)(Binaire& jeu, const ecran::Cible& c);
inline void ClicSouris(Binaire& jeu, const ecran::Cible& c) {
  jeu.Clic(c);
}

// Scrolls the action panel until the line shows, then clicks it; false when it never shows.
inline bool ClicLigne(Binaire& jeu, const std::string& texte, Clique clic = ClicSouris) {
  for (int essai = 0; essai < 12; ++essai) {
    jeu.Pas(1);  // the lines shown are those of the list as the last frame began
    const nlohmann::json lignes = jeu.Etat()["lignes"];
    for (int k = 0; k < 4; ++k) {
      if (lignes[size_t(k)] != texte) continue;
      clic(jeu, ecran::Ligne(k));
      return true;
    }
    clic(jeu, ecran::DEFILE_BAS);
  }
  return false;
}

// A walk through a whole zone by the arrows, depth first: into the first open side, in the
// arrows' order, that leads to a room not seen yet, else back the way it came.
class Parcours {
 public:
  // Notes the room the player stands in; true the first time the walk meets it.
  bool Entre(const nlohmann::json& e) { return vues_.insert(Salle(e)).second; }
  // The arrow to take from the player's room (an index into ecran::FLECHES), or -1 once the walk
  // is back in its first room with nothing left to see.
  int Suivante(const nlohmann::json& e) {
    const std::pair<int, int> ici = Salle(e);
    for (int d = 0; d < 4; ++d) {
      if (e["salle"][ecran::FLECHES[d].passage] == 0 || vues_.count(ecran::Voisine(ici, d)))
        continue;
      chemin_.push_back(d);
      return d;
    }
    if (chemin_.empty()) return -1;
    const int retour = (chemin_.back() + 2) % 4;  // the arrow opposite the one taken here
    chemin_.pop_back();
    return retour;
  }
  size_t Vues() const { return vues_.size(); }

 private:
  static std::pair<int, int> Salle(const nlohmann::json& e) {
    return {e["joueur"]["salleX"], e["joueur"]["salleY"]};
  }
  std::set<std::pair<int, int>> vues_;
  std::vector<int> chemin_;  // the arrows from the first room to this one
};

// Walks the current zone until a character stops the player or a room with an elevator to
// `ascenseur` is reached. Returns the state at that moment.
inline nlohmann::json Explore(Binaire& jeu, int ascenseur, Clique clic = ClicSouris) {
  nlohmann::json e = jeu.AttendTransition();
  Parcours parcours;
  for (int pas = 0; pas < 80; ++pas) {
    parcours.Entre(e);
    if (e["modeJeu"] == 4 || e["salle"]["ascenseur"] == ascenseur) return e;
    const int d = parcours.Suivante(e);
    if (d < 0) return e;
    clic(jeu, ecran::FLECHES[d].cible);
    e = jeu.AttendTransition();
  }
  return e;
}

// Steps until the creature's strike is over (or the fight has ended).
inline nlohmann::json AttendTour(Binaire& jeu) {
  nlohmann::json e = jeu.Etat();
  for (int i = 0; i < 200 && e["modeJeu"] == 4 && e["sousMode"] == 666; ++i) {
    jeu.Pas(10, 0.05);
    e = jeu.Etat();
  }
  return e;
}

// From the start of a game: ends each greeting and rides the elevators zone after zone until
// a creature attacks. Returns the state on arrival in its room.
inline nlohmann::json JusquACreature(Binaire& jeu) {
  nlohmann::json e = jeu.AttendTransition();
  for (int etape = 0; etape < 12; ++etape) {
    if (e["modeJeu"] == 4 && e["sousMode"] == 0) {
      EXPECT_TRUE(ClicLigne(jeu, "Terminer la conversation"));
      e = jeu.AttendTransition();
      continue;
    }
    const int zone = e["joueur"]["zoneCourante"];
    e = Explore(jeu, zone + 1);
    if (e["modeJeu"] == 4) return e;
    EXPECT_TRUE(ClicLigne(jeu, "Prendre ascensseur"));
    e = jeu.AttendTransition();
  }
  return e;
}

}  // namespace vash::e2e
