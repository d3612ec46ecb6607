// The game in a browser page: the page's animation frames run its frames after main has
// returned, and the page reaches it through two entry points (vash_commande, vash_etat). The
// saves are stored in the browser by the safe write itself (base/ecriture_sure).
#pragma once

#include <memory>

namespace vash {

struct Jeu;
class ModeControle;

// Hands the started game to the page, which keeps `proprietaire` (the game and its platform)
// alive until the game ends. With `controle` the page's commands drive it and no frame runs of
// its own; otherwise its frames run on the page's animation frames.
void ConfiePartieALaPage(std::shared_ptr<void> proprietaire, Jeu& jeu, ModeControle* controle);

}  // namespace vash
