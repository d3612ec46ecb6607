// The two launcher windows shown before the game: advice, then the mailing-list notice.
#pragma once

#include <string>

namespace vash {

// Shows Form2, then Form22; true when "Jouer" of the second was pressed, false when a window
// was closed.
bool LanceFenetresLanceur(const std::string& dossierDonnees);

}  // namespace vash
