#include "shell/touches.h"

#include <iostream>

#include "base/jeu.h"
#include "base/reglages.h"
#include "graphics/direct3d.h"
#include "menus/cree_menus.h"
#include "shell/captures.h"

namespace vash {

void BasculePleinEcran(Jeu& jeu) {
  const bool plein = !jeu.affichage->PleinEcran();
  if (!jeu.affichage->ChoisitPleinEcran(plein)) return;
  if (!InitGraphique(jeu)) {
    // The other size could not be had: back to the one that worked.
    jeu.affichage->ChoisitPleinEcran(!plein);
    InitGraphique(jeu);
    return;
  }
  // The widgets keep their brightness; only their places follow the new scale.
  CreeMenus(jeu);
  jeu.reglages.pleinEcran = plein;
  if (!jeu.fichierReglages.empty() && !EcritReglages(jeu.fichierReglages, jeu.reglages))
    std::cerr << "vashmire: the settings could not be written to " << jeu.fichierReglages << '\n';
}

void EvenementTouche(Jeu& jeu, Touche touche) {
  switch (touche) {
    case Touche::Capture: {
      const std::string chemin = CaptureEcran(jeu);
      std::cerr << (chemin.empty() ? "vashmire: the screenshot could not be written"
                                   : "vashmire: screenshot " + chemin)
                << '\n';
      break;
    }
    case Touche::PleinEcran:
      BasculePleinEcran(jeu);
      break;
  }
}

}  // namespace vash
