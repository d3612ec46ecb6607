// The action list: its entries, its scrolling and the four lines the action panel shows.
#include "menus/actions.h"

#include "base/jeu.h"
#include "menus/catalogue_actions.h"

namespace vash {

namespace {

// A true modulo: the index stays in 0..m-1 however far the list was scrolled.
Long Modulo(Long n, Long m) {
  return ((n % m) + m) % m;
}

}  // namespace

void VideActions(Jeu& jeu) {
  jeu.nbActions = 0;
  jeu.premiereAction = 0;
}

Long AjouteAction(Jeu& jeu, const std::string& texte, Long id) {
  if (jeu.listeActions.size() <= size_t(jeu.nbActions))
    jeu.listeActions.resize(size_t(jeu.nbActions) + 1);
  jeu.listeActions[size_t(jeu.nbActions)] = {texte, id};
  return ++jeu.nbActions;
}

void DefileActionsHaut(Jeu& jeu) {
  jeu.premiereAction = Integer(jeu.premiereAction - 1);
}

void DefileActionsBas(Jeu& jeu) {
  jeu.premiereAction = Integer(jeu.premiereAction + 1);
}

void ChoisitLignesActions(Jeu& jeu) {
  const Long c = jeu.nbActions;
  for (int k = 0; k < 4; ++k) {
    // A long list scrolls round; a short one turns inside four lines with blanks.
    const Long n = Modulo(jeu.premiereAction + k, c > 4 ? c : 4);
    jeu.lignesActions[size_t(k)] = n < c ? jeu.listeActions[size_t(n)] : LigneAction{" ", 0};
  }
}

}  // namespace vash
