#include "shell/touches.h"

#include <iostream>

#include "base/jeu.h"
#include "base/reglages.h"
#include "graphics/direct3d.h"
#include "menus/cree_menus.h"
#include "shell/captures.h"
#include "shell/reglages_jeu.h"

namespace vash {

namespace {

struct NomDeTouche {
  Touche touche;
  const char* nom;
};

constexpr NomDeTouche NOMS[] = {
    {Touche::Capture, "f12"},     {Touche::PleinEcran, "alt+enter"},
    {Touche::Reglages, "escape"}, {Touche::Haut, "up"},
    {Touche::Bas, "down"},        {Touche::Gauche, "left"},
    {Touche::Droite, "right"},    {Touche::Entree, "enter"},
};

}  // namespace

const char* NomTouche(Touche touche) {
  for (const NomDeTouche& n : NOMS)
    if (n.touche == touche) return n.nom;
  return "";
}

std::optional<Touche> ToucheDuNom(std::string_view nom) {
  for (const NomDeTouche& n : NOMS)
    if (nom == n.nom) return n.touche;
  return std::nullopt;
}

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
  EnregistreReglages(jeu);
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
    case Touche::Reglages:
      if (jeu.jeuEnCours) BasculeReglages(jeu);
      break;
    default:
      // The arrows and Enter move through the settings screen; the game has no use for them.
      if (jeu.ecranReglages.ouvert) ToucheReglages(jeu, touche);
      break;
  }
}

}  // namespace vash
