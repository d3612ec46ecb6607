// The small map of the current zone in the HUD's bottom strip.
#include "base/jeu.h"
#include "graphics/direct3d.h"
#include "world/univers.h"

namespace vash {

namespace {

// The tile of room (x, y): its passages east and south once seen, its elevator once visited.
int TuileCarte(const Jeu& jeu, const Zone& zone, int x, int y) {
  const Salle& s = zone.salle(x, y);
  const bool visitee = Vrai(s.visitee);
  const bool est = Vrai(s.passageEst) && (visitee || Vrai(zone.salle(x + 1, y).visitee));
  const bool sud = Vrai(s.passageSud) && (visitee || Vrai(zone.salle(x, y + 1).visitee));
  const bool sudOuvert = Vrai(s.passageSud);
  int t = 0;
  if (s.ascenseur != 0 && visitee)
    t = est ? (sudOuvert ? 103 : 102) : (sud ? 107 : 101);
  else
    t = est ? (sudOuvert ? 106 : 105) : (sud ? 104 : 100);
  if (x == jeu.joueur.salleX && y == jeu.joueur.salleY) return t + 20;
  return visitee ? t + 10 : t;
}

}  // namespace

int NumeroTuileCarte(const Jeu& jeu, int x, int y) {
  return TuileCarte(jeu, jeu.zones[size_t(jeu.joueur.zoneCourante)], x, y);
}

void AfficheCarte(Jeu& jeu) {
  const int z = jeu.joueur.zoneCourante;
  if (z < 1 || z > NB_ZONES) return;
  Zone& zone = jeu.zones[size_t(z)];
  const int sx = jeu.joueur.salleX, sy = jeu.joueur.salleY;
  // Only a room of the grid is marked: a position outside it (a damaged game) marks nothing.
  if (sx >= 1 && sx <= 4 && sy >= 1 && sy <= 4) zone.salle(sx, sy).visitee = VRAI;
  const float ex = jeu.echelleX, ey = jeu.echelleY;
  const uint32_t gris = Gris(0.5);
  Affichage& a = *jeu.affichage;
  a.SetTexture(jeu.textures[21].get());
  a.DrawPrimitive(Quad(576 * ex, 640 * ey, 704 * ex, 768 * ey, gris, 0, 0, 0, 1, 1));
  a.SetRenderState(EtatRendu::AlphaBlendEnable, 1);
  a.SetRenderState(EtatRendu::SrcBlend, uint32_t(Melange::One));
  a.SetRenderState(EtatRendu::DestBlend, uint32_t(Melange::One));
  for (int x = 1; x <= 4; ++x) {
    for (int y = 1; y <= 4; ++y) {
      const float x1 = float(771 + 32 * (x - 1)), y1 = float(643 + 32 * (y - 1));
      a.SetTexture(jeu.textures[size_t(TuileCarte(jeu, zone, x, y))].get());
      a.DrawPrimitive(Quad(x1 * ex, y1 * ey, (x1 + 32) * ex, (y1 + 32) * ey, gris, 0, 0, 0, 1, 1));
    }
  }
  a.SetRenderState(EtatRendu::AlphaBlendEnable, 0);
}

}  // namespace vash
