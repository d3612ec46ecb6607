// The small map of the current zone: which tile each room shows, and the rooms seen.
#include "world/carte.h"

#include "base/jeu.h"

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
    t = est ? (sudOuvert ? 3 : 2) : (sud ? 7 : 1);
  else
    t = est ? (sudOuvert ? 6 : 5) : (sud ? 4 : 0);
  if (x == jeu.joueur.salleX && y == jeu.joueur.salleY)
    t += 20;
  else if (visitee)
    t += 10;
  return TEXTURE_TUILES_CARTE + t;
}

}  // namespace

int NumeroTuileCarte(const Jeu& jeu, int x, int y) {
  return TuileCarte(jeu, jeu.zones[size_t(jeu.joueur.zoneCourante)], x, y);
}

bool MarqueSalleCourante(Jeu& jeu) {
  const int z = jeu.joueur.zoneCourante;
  if (z < 1 || z > NB_ZONES) return false;
  Zone& zone = jeu.zones[size_t(z)];
  const int sx = jeu.joueur.salleX, sy = jeu.joueur.salleY;
  // Only a room of the grid is marked: a position outside it (a damaged game) marks nothing.
  if (sx >= 1 && sx <= 4 && sy >= 1 && sy <= 4) zone.salle(sx, sy).visitee = VRAI;
  return true;
}

}  // namespace vash
