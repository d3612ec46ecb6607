/*
 * Runs one widget for one frame: it tests the pointer against the hot area, follows the link on a
 * click, moves the brightness towards its target and adds the picture to the screen. The click
 * flag is read but not cleared here, so that each widget of the frame sees the same click;
 * AfficheInterface clears it after the last one.
 */
#include "menus/menu.h"

#include <algorithm>

#include "base/codes.h"
#include "base/jeu.h"
#include "graphics/quad.h"
#include "menus/actions.h"
#include "menus/catalogue_actions.h"
#include "sound/son.h"
#include "world/salles.h"

namespace vash {

namespace {

// The sound comes before the mode is looked at, so a link above 0 sounds even when the compass may
// not move the player.
void ExecuteLien(Jeu& jeu, const menu& m) {
  if (m.lien > 0) JoueSon(jeu, 10, jeu.volumeInterface, false);
  const bool explore = jeu.modeJeu == Mode::Exploration;
  switch (m.lien) {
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
      if (Lien::Ligne0 <= m.lien && m.lien <= Lien::Ligne3)
        ExecuteAction(jeu, int(m.lien - Lien::Ligne0));
      break;
  }
}

}  // namespace

void gere(Jeu& jeu, menu& m) {
  // The hot area's edges count as outside.
  const bool dedans = m.posX + m.X1 < jeu.sourisX && jeu.sourisX < m.posX + m.X2 &&
                      m.posY + m.Y1 < jeu.sourisY && jeu.sourisY < m.posY + m.Y2;
  if (!dedans && !m.alwaysallume) {
    m.eclatCible = 0;
    m.survole = false;
  } else {
    // An always lit widget gets here wherever the pointer is, so a click anywhere would follow its
    // link; CreeMenus gives such widgets Lien::Aucun.
    if (jeu.clicEnCours) ExecuteLien(jeu, m);
    if (!m.survole && !m.alwaysallume) {
      // Plays once per entry, as survole stays true until the pointer leaves.
      JoueSon(jeu, 8, jeu.volumeInterface, false);
      m.survole = true;
    }
    m.eclatCible = jeu.luminositeTexte;
  }
  // Lights up in half a second, fades out in two and a half.
  if (m.eclat > m.eclatCible)
    m.eclat = std::max(m.eclatCible, m.eclat - jeu.deltaTemps / 5);
  else if (m.eclat < m.eclatCible)
    m.eclat = std::min(m.eclatCible, m.eclat + jeu.deltaTemps);
  if (m.eclat <= 0) return;

  // A texture holds two pictures, one above the other: v runs 0 to 0.5 for the upper and 0.5 to 1
  // for the lower.
  const float t = m.imageduhaut ? 0.0f : 0.5f;
  const float x2 = float(m.posX) + 256 * jeu.echelleX;
  const float y2 = float(m.posY) + 128 * jeu.echelleY;
  Affichage& a = *jeu.affichage;
  a.SetTexture(
      jeu.textures[size_t(std::clamp<Integer>(m.numeroimage, 0, Integer(NB_TEXTURES - 1)))].get());
  a.SetRenderState(EtatRendu::AlphaBlendEnable, 1);
  a.SetRenderState(EtatRendu::SrcBlend, uint32_t(Melange::One));
  a.SetRenderState(EtatRendu::DestBlend, uint32_t(Melange::One));
  // Not tinted by the transition: a lit widget stays visible during fades.
  a.DrawPrimitive(Quad(float(m.posX), float(m.posY), x2, y2, Gris(m.eclat), 0, 0, t, 1, t + 0.5f));
  a.SetRenderState(EtatRendu::AlphaBlendEnable, 0);
}

}  // namespace vash
