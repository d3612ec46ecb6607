// One generated zone: room names, what each room holds, the clue inscriptions, the panoramas
// and the maze of passages.
#include "world/generation_zone.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "base/arrondi.h"
#include "base/cp1252.h"
#include "base/jeu.h"
#include "world/quete.h"
#include "world/texte_jeu.h"
#include "world/tirages.h"
#include "world/vocabulaire.h"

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
  if (z < 1 || z > NB_ZONES_GENEREES) return EspecesZone{{0, 0, 0}};
  for (const Tranche& t : tranches)
    if (z <= t.jusqua) return EspecesZone{t.espece};
  return EspecesZone{{0, 0, 0}};
}

// The clue of kind k (0..17) about the zone's species and drugs.
std::string TexteIndice(Jeu& jeu, const EspecesZone& ez, int k) {
  const std::string debut = VocabulaireDe(jeu.langue).debutIndice;
  if (k <= 8) {
    const Espece& e = jeu.especes[size_t(ez.espece[size_t(k % 3)])];
    if (k <= 2) return debut + e.nom + PhraseFaiblesse(*jeu.alea, e.faiblesse, jeu.langue);
    if (k <= 5) return debut + e.nom + PhraseForce(*jeu.alea, e.force, jeu.langue);
    return debut + e.nom + PhraseCrainte(*jeu.alea, jeu.langue) + e.masque;
  }
  if (k <= 12) {
    const Drogue& d = jeu.drogues[size_t(ez.premiereDrogue() + k - 9)];
    return debut + d.nom + PhraseSansEffet(d.voieNeutre, jeu.langue);
  }
  if (k <= 16) {
    const Drogue& d = jeu.drogues[size_t(ez.premiereDrogue() + k - 13)];
    return debut + d.nom + PhraseAugmente(d.voieMax, jeu.langue);
  }
  return Prophetie(*jeu.alea, jeu.langue);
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

// The passages dug in a zone's sixteen rooms: for each direction (0 west, 1 east, 2 north,
// 3 south) a mask of the rooms whose passage that way is open, room (x, y) at bit 4(x-1) + y-1.
// The zone's rooms are written once, when the maze holds.
class Labyrinthe {
 public:
  // Opens the passage from (x, y) in direction d; a draw towards the border opens nothing.
  // True when that passage was closed before.
  bool Ouvre(int x, int y, int d) {
    const int piece = 4 * (x - 1) + (y - 1);
    const unsigned bit = 1u << piece;
    if (!(INTERIEUR[size_t(d)] & bit & ~ouverts[size_t(d)])) return false;
    ouverts[size_t(d)] |= bit;
    ouverts[size_t(d ^ 1)] |= 1u << (piece + PAS[size_t(d)]);  // seen from the other side
    return true;
  }

  // Every room reached from (1, 1): the rooms reached spread through the open passages until
  // they stop growing.
  bool ToutAccessible() const {
    unsigned atteintes = 1, avant = 0;
    while (atteintes != avant) {
      avant = atteintes;
      atteintes |= (atteintes & ouverts[0]) >> 4 | (atteintes & ouverts[1]) << 4 |
                   (atteintes & ouverts[2]) >> 1 | (atteintes & ouverts[3]) << 1;
    }
    return atteintes == 0xFFFF;
  }

  void Pose(Zone& zone) const {
    constexpr std::array<Integer Salle::*, 4> passage = {&Salle::passageOuest, &Salle::passageEst,
                                                         &Salle::passageNord, &Salle::passageSud};
    for (int x = 1; x <= 4; ++x)
      for (int y = 1; y <= 4; ++y)
        for (size_t d = 0; d < 4; ++d)
          zone.salle(x, y).*passage[d] = Booleen(ouverts[d] >> (4 * (x - 1) + (y - 1)) & 1);
  }

 private:
  // The rooms that have a neighbour that way, and the step to it.
  static constexpr std::array<unsigned, 4> INTERIEUR = {0xFFF0, 0x0FFF, 0xEEEE, 0x7777};
  static constexpr std::array<int, 4> PAS = {-4, 4, -1, 1};
  std::array<unsigned, 4> ouverts{};
};

void MarqueToutAccessible(Jeu& jeu) {
  for (int x = 1; x <= 4; ++x)
    for (int y = 1; y <= 4; ++y) jeu.accessible[size_t(x)][size_t(y)] = VRAI;
}

// Opens random passages until every room is reached from (1, 1); after sixteen openings that
// still leave a room cut off, starts again from closed walls. Sixteen rooms cannot all be joined
// by fewer than fifteen passages, so the rooms reached are sought only after the fifteenth and
// the sixteenth opening. A new game makes about a hundred thousand draws here.
void CreuseLabyrinthe(Jeu& jeu, Zone& zone) {
  Aleatoire& alea = *jeu.alea;
  for (;;) {
    Labyrinthe l;
    for (int ouverts = 0; ouverts < 16;) {
      const int x = ArrondiRapide(alea.Tirage() * 2.999 + 1);
      const int y = ArrondiRapide(alea.Tirage() * 2.999 + 1);
      const int d = ArrondiRapide(alea.Tirage() * 2.9999);
      if (!l.Ouvre(x, y, d)) continue;
      if (++ouverts >= 15 && l.ToutAccessible()) {
        l.Pose(zone);
        MarqueToutAccessible(jeu);
        return;
      }
    }
  }
}

}  // namespace

void GenereZone(Jeu& jeu, int z) {
  const EspecesZone ez = EspecesDeLaZone(z);
  Zone& zone = jeu.zones[size_t(z)];
  Compteurs compteurs;
  for (int x = 1; x <= 4; ++x) {
    for (int y = 1; y <= 4; ++y) {
      Salle& s = zone.salle(x, y);
      s.nom = NomZone(*jeu.alea, jeu.langue);
      if (s.contenu != Contenu::Rien) continue;  // a mask safe laid before
      RemplitSalle(jeu, s, ez, compteurs);
    }
  }
  ChoisitPanoramas(jeu, zone);
  CreuseLabyrinthe(jeu, zone);
  if (z == ZONE_FINALE) zone.salle(4, 4).espece = ESPECE_ENTITE;
}

}  // namespace vash
