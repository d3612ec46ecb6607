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

// Scrolls the action panel until the line shows, then clicks it; false when it never shows.
inline bool ClicLigne(Binaire& jeu, const std::string& texte) {
  for (int essai = 0; essai < 12; ++essai) {
    jeu.Pas(1);  // the lines shown are those of the list as the last frame began
    const nlohmann::json lignes = jeu.Etat()["lignes"];
    for (int k = 0; k < 4; ++k) {
      if (lignes[size_t(k)] != texte) continue;
      jeu.Clic(ecran::Ligne(k));
      return true;
    }
    jeu.Clic(ecran::DEFILE_BAS);
  }
  return false;
}

// Walks the current zone depth first until a character stops the player or a room with an
// elevator to `ascenseur` is reached. Returns the state at that moment.
inline nlohmann::json Explore(Binaire& jeu, int ascenseur) {
  nlohmann::json e = jeu.AttendTransition();
  std::set<std::pair<int, int>> vues;
  std::vector<int> chemin;  // indices into ecran::FLECHES
  for (int pas = 0; pas < 80; ++pas) {
    const std::pair<int, int> ici{e["joueur"]["salleX"], e["joueur"]["salleY"]};
    vues.insert(ici);
    if (e["modeJeu"] == 4 || e["salle"]["ascenseur"] == ascenseur) return e;
    int choix = -1;
    for (int d = 0; d < 4 && choix < 0; ++d) {
      if (e["salle"][ecran::FLECHES[d].passage] != 0 && !vues.count(ecran::Voisine(ici, d)))
        choix = d;
    }
    if (choix >= 0) {
      chemin.push_back(choix);
    } else {
      if (chemin.empty()) return e;
      choix = (chemin.back() + 2) % 4;  // back the way we came
      chemin.pop_back();
    }
    jeu.Clic(ecran::FLECHES[choix].cible);
    e = jeu.AttendTransition();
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
