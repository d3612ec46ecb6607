// One generated zone: room names, what each room holds, the clue inscriptions, the panoramas
// and the maze of passages.
#include <array>
#include <cmath>
#include <cstdint>

#include "base/cp1252.h"
#include "base/jeu.h"
#include "world/texte_jeu.h"
#include "world/tirages.h"
#include "world/univers.h"

namespace vash {

namespace {

constexpr int AUCUNE = -1;

// The zone's low, middle and high species (AUCUNE when absent).
struct EspecesZone {
  std::array<int, 3> espece{AUCUNE, AUCUNE, AUCUNE};
  int premiereDrogue() const { return espece[0] == AUCUNE ? 0 : 4 * espece[0]; }
};

EspecesZone EspecesDeLaZone(int z) {
  struct Tranche {
    int jusqua;
    std::array<int, 3> espece;
  };
  constexpr std::array<Tranche, 16> tranches = {{
      {1, {AUCUNE, AUCUNE, AUCUNE}},
      {3, {AUCUNE, 0, 1}},
      {10, {0, 1, 2}},
      {15, {1, 2, 3}},
      {25, {2, 3, 4}},
      {32, {3, 4, 5}},
      {38, {4, 5, 6}},
      {45, {5, 6, 7}},
      {53, {6, 7, 8}},
      {59, {7, 8, 9}},
      {65, {8, 9, 10}},
      {72, {9, 10, 11}},
      {86, {10, 11, 12}},
      {93, {11, 12, 0}},
      {99, {11, 12, 1}},
      {100, {AUCUNE, AUCUNE, AUCUNE}},
  }};
  if (z < 1 || z > 100) return EspecesZone{{0, 0, 0}};
  for (const Tranche& t : tranches)
    if (z <= t.jusqua) return EspecesZone{t.espece};
  return EspecesZone{{0, 0, 0}};
}

std::string PhraseFaiblesse(Jeu& jeu, Integer attribut) {
  switch (attribut) {
    case 0:
      return IndiceTriste(*jeu.alea);
    case 1:
      return IndiceStupide(*jeu.alea);
    case 2:
      return IndiceLache(*jeu.alea);
    default:
      return IndiceFragile(*jeu.alea);
  }
}

std::string PhraseForce(Jeu& jeu, Integer attribut) {
  switch (attribut) {
    case 0:
      return IndiceHeureux(*jeu.alea);
    case 1:
      return IndiceIntelligent(*jeu.alea);
    case 2:
      return IndiceCourageux(*jeu.alea);
    default:
      return IndiceConfiant(*jeu.alea);
  }
}

std::string PhraseSansEffet(Integer voie) {
  switch (voie) {
    case 0:
      return IndiceOraleSansEffet();
    case 1:
      return IndiceSuppositoireSansEffet();
    case 2:
      return IndiceRenifletteSansEffet();
    default:
      return IndicePicureSansEffet();
  }
}

std::string PhraseAugmente(Integer voie) {
  switch (voie) {
    case 0:
      return IndiceAvaleAugmente();
    case 1:
      return IndiceSuppositoireAugmente();
    case 2:
      return IndiceRenifletteAugmente();
    default:
      return IndicePicureAugmente();
  }
}

// The clue of kind k (0..17) about the zone's species and drugs.
std::string TexteIndice(Jeu& jeu, const EspecesZone& ez, int k) {
  if (k <= 8) {
    const Espece& e = jeu.especes[size_t(ez.espece[size_t(k % 3)])];
    if (k <= 2) return e.nom + PhraseFaiblesse(jeu, e.faiblesse);
    if (k <= 5) return e.nom + PhraseForce(jeu, e.force);
    return e.nom + IndiceCrainte(*jeu.alea) + e.masque;
  }
  if (k <= 12) {
    const Drogue& d = jeu.drogues[size_t(ez.premiereDrogue() + k - 9)];
    return d.nom + PhraseSansEffet(d.voieNeutre);
  }
  if (k <= 16) {
    const Drogue& d = jeu.drogues[size_t(ez.premiereDrogue() + k - 13)];
    return d.nom + PhraseAugmente(d.voieMax);
  }
  return Prophetie(*jeu.alea);
}

void EcritInscription(Jeu& jeu, Salle& s, const EspecesZone& ez) {
  int k = 0;
  do {
    k = Int(jeu.r() * 17.999);
    s.imageInscription = Integer(Int(jeu.r() * 11.9999) + 1);
  } while (k <= 8 && ez.espece[size_t(k % 3)] == AUCUNE);
  s.inscription = MajusculesAscii(TexteIndice(jeu, ez, k));
}

// Counters of the four kinds of room, each capped at four per zone.
struct Compteurs {
  int vides = 0, inscriptions = 0, coffres = 0, personnages = 0;
};

// Draws the room's kind until one whose counter is below four comes up, and fills the room.
void RemplitSalle(Jeu& jeu, Salle& s, const EspecesZone& ez, Compteurs& c) {
  for (;;) {
    const int d = Int(jeu.r() * 99);
    if (d <= 24) {
      if (c.vides >= 4) continue;
      s.contenu = Contenu::Rien;
      ++c.vides;
    } else if (d <= 49) {
      if (c.inscriptions >= 4) continue;
      ++c.inscriptions;
      s.contenu = Contenu::Inscription;
      EcritInscription(jeu, s, ez);
    } else if (d <= 74) {
      if (c.coffres >= 4) continue;
      s.contenu = Contenu::Coffre;
      s.imageCoffre = Integer(Int(jeu.r() * 12.9999999) + 1);
      s.coffre.genre = GenreObjet::Drogue;
      s.coffre.numero = Integer(ez.premiereDrogue() + c.coffres);
      ++c.coffres;
    } else {
      if (c.personnages >= 4) continue;
      ++c.personnages;
      const int espece = ez.espece[size_t(d <= 84 ? 0 : d <= 94 ? 1 : 2)];
      s.contenu = Contenu::Personnage;
      s.espece = Integer(espece);
      if (espece == AUCUNE) s.contenu = Contenu::Rien;  // counted as a character, left empty
    }
    return;
  }
}

bool PanoramaRepete(const Zone& zone, int x, int y) {
  const Byte p = zone.salle(x, y).panorama;
  return p == 13 || p == zone.salle(x + 1, y).panorama || p == zone.salle(x - 1, y).panorama ||
         p == zone.salle(x, y + 1).panorama || p == zone.salle(x, y - 1).panorama;
}

void ChoisitPanoramas(Jeu& jeu, Zone& zone) {
  for (auto& colonne : zone.salles)
    for (Salle& s : colonne) s.panorama = 255;
  for (int x = 1; x <= 4; ++x)
    for (int y = 1; y <= 4; ++y) zone.salle(x, y).panorama = Byte(Int(jeu.r() * 29.9999));
  for (int x = 1; x <= 4; ++x)
    for (int y = 1; y <= 4; ++y)
      while (PanoramaRepete(zone, x, y)) zone.salle(x, y).panorama = Byte(Int(jeu.r() * 29.9999));
}

// The passages dug in a zone's sixteen rooms, a bit for each room and direction (0 west, 1 east,
// 2 north, 3 south), and the groups of rooms they join, each room pointing towards its group's
// first room: the rooms reached are kept up to date at each opening rather than searched for
// again, and the zone's rooms are written once, when the maze holds.
class Labyrinthe {
 public:
  Labyrinthe() {
    for (int i = 0; i < 16; ++i) parent[size_t(i)] = i;
  }

  // Opens the passage from (x, y) in direction d; a draw towards the border opens nothing.
  // True when that passage was closed before.
  bool Ouvre(int x, int y, int d) {
    const int nx = x + SENS[size_t(d)].dx, ny = y + SENS[size_t(d)].dy;
    if (nx < 1 || nx > 4 || ny < 1 || ny > 4) return false;
    const uint64_t ici = Bit(x, y, d);
    if (ouverts & ici) return false;
    ouverts |= ici | Bit(nx, ny, d ^ 1);  // the same passage seen from the other side
    Joint(Piece(x, y), Piece(nx, ny));
    return true;
  }

  bool ToutAccessible() const { return nbGroupes == 1; }

  void Pose(Zone& zone) const {
    for (int x = 1; x <= 4; ++x)
      for (int y = 1; y <= 4; ++y)
        for (int d = 0; d < 4; ++d)
          zone.salle(x, y).*SENS[size_t(d)].passage = Booleen(ouverts & Bit(x, y, d));
  }

 private:
  struct Sens {
    int dx, dy;
    Integer Salle::*passage;
  };
  static constexpr std::array<Sens, 4> SENS = {{
      {-1, 0, &Salle::passageOuest},
      {1, 0, &Salle::passageEst},
      {0, -1, &Salle::passageNord},
      {0, 1, &Salle::passageSud},
  }};

  static int Piece(int x, int y) { return 4 * (x - 1) + (y - 1); }
  static uint64_t Bit(int x, int y, int d) { return uint64_t(1) << (4 * Piece(x, y) + d); }
  int Racine(int i) const {
    while (parent[size_t(i)] != i) i = parent[size_t(i)];
    return i;
  }
  void Joint(int a, int b) {
    a = Racine(a);
    b = Racine(b);
    if (a == b) return;
    parent[size_t(b)] = a;
    --nbGroupes;
  }

  uint64_t ouverts = 0;
  std::array<int, 16> parent{};
  int nbGroupes = 16;
};

void MarqueToutAccessible(Jeu& jeu) {
  for (int x = 1; x <= 4; ++x)
    for (int y = 1; y <= 4; ++y) jeu.accessible[size_t(x)][size_t(y)] = VRAI;
}

// Opens random passages until every room is reached from (1, 1); after sixteen openings that
// still leave a room cut off, starts again from closed walls. A new game makes about a hundred
// thousand draws here.
void CreuseLabyrinthe(Jeu& jeu, Zone& zone) {
  Aleatoire& alea = *jeu.alea;
  Labyrinthe l;
  while (!l.ToutAccessible()) {
    l = Labyrinthe{};
    for (int ouverts = 0; ouverts < 16 && !l.ToutAccessible();) {
      const int x = ArrondiPair(alea.Tirage() * 2.999 + 1);
      const int y = ArrondiPair(alea.Tirage() * 2.999 + 1);
      const int d = ArrondiPair(alea.Tirage() * 2.9999);
      if (l.Ouvre(x, y, d)) ++ouverts;
    }
  }
  l.Pose(zone);
  MarqueToutAccessible(jeu);
}

}  // namespace

void GenereZone(Jeu& jeu, int z) {
  const EspecesZone ez = EspecesDeLaZone(z);
  Zone& zone = jeu.zones[size_t(z)];
  Compteurs compteurs;
  for (int x = 1; x <= 4; ++x) {
    for (int y = 1; y <= 4; ++y) {
      Salle& s = zone.salle(x, y);
      s.nom = NomZone(*jeu.alea);
      if (s.contenu != Contenu::Rien) continue;  // a mask safe laid before
      RemplitSalle(jeu, s, ez, compteurs);
    }
  }
  ChoisitPanoramas(jeu, zone);
  CreuseLabyrinthe(jeu, zone);
  if (z == 100) zone.salle(4, 4).espece = 14;
}

}  // namespace vash
