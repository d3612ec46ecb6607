// The context action list shown in the action panel, and the widgets of the bottom band.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "menus/menu.h"
#include "shell/types.h"

namespace vash {

struct Jeu;

struct LigneAction {
  std::string texte;
  Long id = 0;
};

struct EtatActions {
  std::vector<LigneAction> listeActions;
  Long nbActions = 0;
  Integer premiereAction = 0;
  std::array<LigneAction, 5> lignesActions{};
  Long objetChoisi = 0;
  std::array<menu, 21> menus{};
};

void VideActions(Jeu& jeu);
Long AjouteAction(Jeu& jeu, const std::string& texte, Long id);
void DefileActionsHaut(Jeu& jeu);
void DefileActionsBas(Jeu& jeu);
void ConstruitActions(Jeu& jeu);
void AfficheActions(Jeu& jeu);
void ExecuteAction(Jeu& jeu, int ligne);

void CreeMenus(Jeu& jeu);
void GereMenus(Jeu& jeu);

}  // namespace vash
