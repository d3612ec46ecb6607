/*
 * Draws the zone's map and the four action lines of the bottom band. AfficheActions picks the
 * visible lines before writing them, and ExecuteAction reads the same lines on a click, so the
 * text shown and the action run agree.
 */
#include "screen/panneau.h"

#include "base/jeu.h"
#include "graphics/quad.h"
#include "graphics/texte.h"
#include "menus/actions.h"
#include "world/carte.h"

namespace vash {

void AfficheCarte(Jeu& jeu) {
  // Without a marked room, neither the map's ground nor its tiles are drawn.
  if (!MarqueSalleCourante(jeu)) return;
  const float ex = jeu.echelleX, ey = jeu.echelleY;
  const uint32_t gris = Gris(0.5);
  Affichage& a = *jeu.affichage;
  a.SetTexture(jeu.textures[TEXTURE_CARTE].get());
  a.DrawPrimitive(Quad(576 * ex, 640 * ey, 704 * ex, 768 * ey, gris, 0, 0, 0, 1, 1));
  a.SetRenderState(EtatRendu::AlphaBlendEnable, 1);
  a.SetRenderState(EtatRendu::SrcBlend, uint32_t(Melange::One));
  a.SetRenderState(EtatRendu::DestBlend, uint32_t(Melange::One));
  for (int x = 1; x <= 4; ++x) {
    for (int y = 1; y <= 4; ++y) {
      // Rooms 1 to 4 each way get tiles of 32 design pixels: x = 4 starts at 867.
      const float x1 = float(771 + 32 * (x - 1)), y1 = float(643 + 32 * (y - 1));
      a.SetTexture(jeu.textures[size_t(NumeroTuileCarte(jeu, x, y))].get());
      a.DrawPrimitive(Quad(x1 * ex, y1 * ey, (x1 + 32) * ex, (y1 + 32) * ey, gris, 0, 0, 0, 1, 1));
    }
  }
  a.SetRenderState(EtatRendu::AlphaBlendEnable, 0);
}

void AfficheActions(Jeu& jeu) {
  ChoisitLignesActions(jeu);
  for (int k = 0; k < 4; ++k)
    EcritTexte(jeu, 6, Integer(662 + 21 * k), 6, 20, jeu.lignesActions[size_t(k)].texte, 40, 1);
}

}  // namespace vash
