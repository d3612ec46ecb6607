// The action list and the widgets of the bottom band, as the game holds them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/menu.h"
#include "base/types.h"

namespace vash {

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

}  // namespace vash
