#include "base/menu.h"

#include <algorithm>

#include "base/codes.h"
#include "base/jeu.h"
#include "graphics/direct3d.h"
#include "menus/actions.h"
#include "sound/son.h"
#include "world/univers.h"

namespace vash {

void menu::cree(Integer numeroimage1, bool imageduhaut1, bool alwaysallume1, Long posX1, Long posY1,
                Long X11, Long Y11, Long X21, Long Y21, Long lien1) {
  numeroimage = numeroimage1;
  imageduhaut = imageduhaut1;
  alwaysallume = alwaysallume1;
  posX = posX1;
  posY = posY1;
  X1 = X11;
  Y1 = Y11;
  X2 = X21;
  Y2 = Y21;
  lien = lien1;
}

void menu::gere(Jeu& jeu) {
  // The hot area's edges count as outside.
  const bool dedans = posX + X1 < jeu.sourisX && jeu.sourisX < posX + X2 &&
                      posY + Y1 < jeu.sourisY && jeu.sourisY < posY + Y2;
  if (!dedans && !alwaysallume) {
    eclatCible = 0;
    survole = false;
  } else {
    if (jeu.clicEnCours) ExecuteLien(jeu);
    if (!survole && !alwaysallume) {
      JoueSon(jeu, 8, jeu.volumeInterface, false);
      survole = true;
    }
    eclatCible = jeu.luminositeTexte;
  }
  // Lights up in half a second, fades out in two and a half.
  if (eclat > eclatCible)
    eclat = std::max(eclatCible, eclat - jeu.deltaTemps / 5);
  else if (eclat < eclatCible)
    eclat = std::min(eclatCible, eclat + jeu.deltaTemps);
  if (eclat <= 0) return;

  const float t = imageduhaut ? 0.0f : 0.5f;
  const float x2 = float(posX) + 256 * jeu.echelleX;
  const float y2 = float(posY) + 128 * jeu.echelleY;
  Affichage& a = *jeu.affichage;
  a.SetTexture(jeu.textures[size_t(std::clamp<Integer>(numeroimage, 0, 400))].get());
  a.SetRenderState(EtatRendu::AlphaBlendEnable, 1);
  a.SetRenderState(EtatRendu::SrcBlend, uint32_t(Melange::One));
  a.SetRenderState(EtatRendu::DestBlend, uint32_t(Melange::One));
  // Not tinted by the transition: a lit widget stays visible during fades.
  a.DrawPrimitive(Quad(float(posX), float(posY), x2, y2, Gris(eclat), 0, 0, t, 1, t + 0.5f));
  a.SetRenderState(EtatRendu::AlphaBlendEnable, 0);
}

void menu::ExecuteLien(Jeu& jeu) {
  if (lien > 0) JoueSon(jeu, 10, jeu.volumeInterface, false);
  const bool explore = jeu.modeJeu == Mode::Exploration;
  switch (lien) {
    case Lien::Nord:
      if (explore) AllerNord(jeu);
      break;
    case Lien::Sud:
      if (explore) AllerSud(jeu);
      break;
    case Lien::Est:
      if (explore) AllerEst(jeu);
      break;
    case Lien::Ouest:
      if (explore) AllerOuest(jeu);
      break;
    case Lien::DefileBas:
      DefileActionsBas(jeu);
      break;
    case Lien::DefileHaut:
      DefileActionsHaut(jeu);
      break;
    default:
      if (Lien::Ligne0 <= lien && lien <= Lien::Ligne3)
        ExecuteAction(jeu, int(lien - Lien::Ligne0));
      break;
  }
}

}  // namespace vash
