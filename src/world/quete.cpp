// The fixed way through the game: the drug table, the mask safes, the guides, the elevator
// links and the quest objects laid over the generated zones.
#include "world/quete.h"

#include <array>
#include <cmath>
#include <utility>

#include "base/catalogue.h"
#include "base/jeu.h"
#include "world/texte_jeu.h"
#include "world/tirages.h"

namespace vash {

namespace {

// Lays the quest's fixed route over the zones: tables say which zone receives what, and draws pick
// the room for most of it. The drug table and mask safes come before room generation, the guides,
// elevators and clues after it. A destination forced on a room wins over its elevator in
// PrendreAscenseur, so a priest or a vestibule can send the player to another group.
// PoseAscenseurs must run before PoseIndices, because a free room is one without an elevator.
struct PlaceTexte {
  int zone;
  const char* texte;
};

// The groups in the order the quest goes through them, each vestibule a group of its own
// between the groups it joins.
struct Groupe {
  int premiere, derniere;
};
constexpr std::array<Groupe, 8> GROUPES = {{
    {1, ZONE_GROUPE_ASTRAL - 1},
    {ZONE_VESTIBULE_ASTRAL, ZONE_VESTIBULE_ASTRAL},
    {ZONE_GROUPE_ASTRAL, ZONE_GROUPE_GARDIENS - 1},
    {ZONE_VESTIBULE_GARDIENS, ZONE_VESTIBULE_GARDIENS},
    {ZONE_GROUPE_GARDIENS, ZONE_GROUPE_CLEFS - 1},
    {ZONE_GROUPE_CLEFS, ZONE_GROUPE_PRETRES - 1},
    {ZONE_GROUPE_PRETRES, ZONE_FINALE - 1},
    {ZONE_FINALE, ZONE_FINALE},
}};

// A random room whose elevator is not set and that holds nothing.
Salle& SalleLibre(Jeu& jeu, int zone) {
  // Draws until a room fits, so the zone must still have one; callers fill it at once, which keeps
  // it from being returned again.
  for (;;) {
    const auto [x, y] = SalleAuHasard(jeu);
    Salle& s = jeu.zones[size_t(zone)].salle(x, y);
    if (s.ascenseur <= 0 && s.contenu == Contenu::Rien) return s;
  }
}

void PoseInscription(Jeu& jeu, int zone, const char* texte) {
  Salle& s = SalleLibre(jeu, zone);
  s.contenu = Contenu::Inscription;
  s.imageInscription = Integer(Int(jeu.r() * 11.9999) + 1);
  s.inscription = Traduit(jeu.langue, texte);
}

void PosePretre(Jeu& jeu, int zone, Integer destination) {
  Salle& s = SalleLibre(jeu, zone);
  s.contenu = Contenu::Personnage;
  s.espece = ESPECE_PRETRE_NOIR;
  s.destinationForcee = destination;
}

void PoseCoffreAstral(Jeu& jeu, int zone, Integer drogue) {
  Salle& s = SalleLibre(jeu, zone);
  s.contenu = Contenu::Coffre;
  s.imageCoffre = Integer(Int(jeu.r() * 12.9999999) + 1);
  s.coffre.genre = GenreObjet::Drogue;
  s.coffre.numero = drogue;
  s.destinationForcee = ZONE_VESTIBULE_GARDIENS;
}

// PrendreAscenseur changes the zone but keeps salleX and salleY, so the player can arrive in any
// of the sixteen rooms and each needs the destination.
void DestinationPartout(Jeu& jeu, int zone, Integer destination) {
  for (int x = 1; x <= 4; ++x)
    for (int y = 1; y <= 4; ++y)
      jeu.zones[size_t(zone)].salle(x, y).destinationForcee = destination;
}

// The key zones: every room a safe, every inner passage open, one key among fifteen traps.
void ZoneDesCoffres(Jeu& jeu, int zone, int clefX, int clefY, Integer genreClef) {
  for (int x = 1; x <= 4; ++x) {
    for (int y = 1; y <= 4; ++y) {
      Salle& s = jeu.zones[size_t(zone)].salle(x, y);
      // Passages open only towards a room of the grid, and both neighbours get their flag, since
      // Aller reads just the room being left.
      if (y < 4) s.passageSud = VRAI;
      if (y > 1) s.passageNord = VRAI;
      if (x < 4) s.passageEst = VRAI;
      if (x > 1) s.passageOuest = VRAI;
      s.contenu = Contenu::Coffre;
      s.imageCoffre = Integer(Int(jeu.r() * 12.9999999) + 1);
      s.coffre.genre = (x == clefX && y == clefY) ? genreClef : Integer(GenreObjet::Piege);
    }
  }
}

// Five separate trees: 99 zones in five groups take 99 - 5 = 94 pairs, so a single path joins two
// zones of a group. Zone 6, for one, branches to 7, 13, 19 and 25. No pair crosses groups (5 and 6
// are not joined); adding one would let the player bypass a quest event.
constexpr std::array<std::pair<int, int>, 94> PAIRES_ASCENSEURS = {{
    {1, 2},   {2, 3},   {3, 4},   {4, 5},   {6, 7},   {6, 13},  {6, 19},  {6, 25},  {7, 8},
    {8, 9},   {9, 10},  {10, 11}, {11, 12}, {13, 14}, {14, 15}, {15, 16}, {16, 17}, {17, 18},
    {19, 20}, {20, 21}, {21, 22}, {22, 23}, {23, 24}, {25, 26}, {26, 27}, {27, 28}, {28, 29},
    {29, 30}, {31, 32}, {31, 41}, {31, 50}, {32, 33}, {33, 34}, {34, 35}, {35, 36}, {36, 37},
    {37, 38}, {38, 39}, {39, 40}, {41, 42}, {42, 43}, {43, 44}, {44, 45}, {45, 46}, {46, 47},
    {47, 48}, {48, 49}, {50, 51}, {51, 52}, {52, 53}, {53, 54}, {54, 55}, {55, 56}, {56, 57},
    {57, 58}, {59, 60}, {59, 66}, {60, 61}, {61, 62}, {62, 63}, {63, 64}, {64, 65}, {66, 67},
    {67, 68}, {68, 69}, {69, 70}, {70, 71}, {72, 73}, {72, 82}, {72, 91}, {73, 74}, {74, 75},
    {75, 76}, {76, 77}, {77, 78}, {78, 79}, {79, 80}, {80, 81}, {82, 83}, {83, 84}, {84, 85},
    {85, 86}, {86, 87}, {87, 88}, {88, 89}, {89, 90}, {91, 92}, {92, 93}, {93, 94}, {94, 95},
    {95, 96}, {96, 97}, {97, 98}, {98, 99},
}};

struct Astral {
  const char* nom;
  Integer voieMax;
};
// The index is the order of taking, stored in ordreAstral from 0. The inscriptions in PoseIndices
// tell the player this order and the routes, so both must change together.
constexpr std::array<Astral, 4> ASTRALES = {{{N_("ASTRAL BETA"), 3},
                                             {N_("ASTRAL ALPHA"), 3},
                                             {N_("ASTRAL DELTA"), 2},
                                             {N_("ASTRAL GAMMA"), 2}}};

bool NomDejaPris(const Jeu& jeu, int i, const std::string& nom) {
  for (int k = 0; k < i; ++k)
    if (jeu.drogues[size_t(k)].nom == nom) return true;
  return false;
}

}  // namespace

std::vector<int> OrdreDesZones(int zone) {
  size_t g = 0;
  while (g < GROUPES.size() && (zone < GROUPES[g].premiere || zone > GROUPES[g].derniere)) ++g;
  if (g == GROUPES.size()) {  // no game yet
    g = 0;
    zone = GROUPES[0].premiere;
  }
  std::vector<int> ordre;
  ordre.reserve(NB_ZONES);
  const auto ajoute = [&](int de, int a) {
    for (int z = de; z <= a; ++z) ordre.push_back(z);
  };
  ajoute(zone, GROUPES[g].derniere);
  ajoute(GROUPES[g].premiere, zone - 1);
  for (size_t suivant = g + 1; suivant < GROUPES.size(); ++suivant)
    ajoute(GROUPES[suivant].premiere, GROUPES[suivant].derniere);
  for (size_t precedent = g; precedent-- > 0;)
    ajoute(GROUPES[precedent].premiere, GROUPES[precedent].derniere);
  return ordre;
}

void GenereDrogues(Jeu& jeu) {
  // Ordinary drugs go in fours, one per attribute: drug 7 is g = 1, k = 3, so dose 20, attribute
  // 3, and attribute 0 for the raised ceiling. Room generation finds a species' drugs by the same
  // 4 * number.
  for (int g = 0; g <= 13; ++g) {
    for (int k = 0; k <= 3; ++k) {
      Drogue& d = jeu.drogues[size_t(4 * g + k)];
      d.astrale = FAUX;
      d.dose = Integer(10 * (g + 1));
      d.attribut = Integer(k);
      d.attributMax = Integer((k + 1) % 4);
    }
  }
  for (int i = 0; i <= 55; ++i) {
    Drogue& d = jeu.drogues[size_t(i)];
    // The other routes follow from this one, so the four differ and PrendreDrogue's cases cannot
    // overlap: good 2 gives bad 3, neutral 0 and ceiling 1.
    d.voieBonne = Integer(Int(jeu.r() * 3.9999));
    d.voieMauvaise = Integer((d.voieBonne + 1) % 4);
    d.voieNeutre = Integer((d.voieBonne + 2) % 4);
    d.voieMax = Integer((d.voieBonne + 3) % 4);
  }
  for (int i = 0; i <= 60; ++i) {
    std::string nom;
    do {
      nom = NomDrogue(*jeu.alea, jeu.langue);
    } while (NomDejaPris(jeu, i, nom));
    jeu.drogues[size_t(i)].nom = nom;
  }
  for (int k = 0; k < 4; ++k) {
    Drogue& d = jeu.drogues[size_t(60 + k)];
    d.nom = Traduit(jeu.langue, ASTRALES[size_t(k)].nom);
    d.voieMax = ASTRALES[size_t(k)].voieMax;
    d.ordreAstral = Integer(k);
    d.astrale = VRAI;
  }
}

void PoseCoffre(Jeu& jeu, int zone, Integer genre, Integer numero) {
  // The room is taken whatever it holds, which suits a zone just cleared and not yet generated.
  const auto [x, y] = SalleAuHasard(jeu);
  Salle& s = jeu.zones[size_t(zone)].salle(x, y);
  s.contenu = Contenu::Coffre;
  s.coffre.genre = genre;
  s.coffre.numero = numero;
  // Fidèle : always picture 1, yet a draw is made: a seed makes the same world only with it.
  s.imageCoffre = Integer(Int(jeu.r() * 0.9999999) + 1);
}

void PoseCoffresMasques(Jeu& jeu) {
  constexpr std::array<int, 14> zones = {1, 2, 4, 10, 16, 26, 33, 39, 46, 53, 59, 66, 73, 87};
  // k is the species whose mask lies there: zone 16, fifth in the list, holds mask 4.
  for (size_t k = 0; k < zones.size(); ++k)
    PoseCoffre(jeu, zones[k], GenreObjet::Masque, Integer(k));
}

void ParametreZones(Jeu& jeu) {
  struct Guide {
    Integer guide;
    std::array<int, 9> zones;  // 0 ends a shorter list
  };
  constexpr std::array<Guide, 7> guides = {{
      {1, {2, 9, 17, 30, 41, 60, 71, 99}},
      {2, {7, 13, 15, 19, 23, 25, 31, 65, 66}},
      {3, {1, 6, 12, 21, 29, 50, 81}},
      {4, {5, 18, 27}},
      {5, {40, 49, 58, 59}},
      {6, {3, 11, 24, 32, 72, 90, 100}},
      {7, {101, 102}},
  }};
  for (const Guide& g : guides) {
    for (int z : g.zones) {
      if (z == 0) break;
      jeu.zones[size_t(z)].accueil = VRAI;
      jeu.zones[size_t(z)].guide = g.guide;
    }
  }
}

// Both ends share one (x, y), because the ride keeps the player's room: he arrives beside the
// elevator that leads back. A room holds one link, so zone 6 with its four uses four rooms, and
// the two zones must have an unlinked room in common.
void RelieZones(Jeu& jeu, int a, int b) {
  for (;;) {
    const auto [x, y] = SalleAuHasard(jeu);
    Salle& sa = jeu.zones[size_t(a)].salle(x, y);
    Salle& sb = jeu.zones[size_t(b)].salle(x, y);
    if (sa.ascenseur == 0 && sb.ascenseur == 0) {
      sa.ascenseur = Integer(b);
      sb.ascenseur = Integer(a);
      return;
    }
  }
}

void PoseAscenseurs(Jeu& jeu) {
  for (const auto& [a, b] : PAIRES_ASCENSEURS) RelieZones(jeu, a, b);
}

void PoseIndices(Jeu& jeu) {
  PosePretre(jeu, ZONE_ENLEVEMENT, ZONE_VESTIBULE_ASTRAL);
  DestinationPartout(jeu, ZONE_VESTIBULE_ASTRAL, ZONE_GROUPE_ASTRAL);
  PoseCoffreAstral(jeu, 12, 60);
  PoseCoffreAstral(jeu, 18, 61);
  PoseCoffreAstral(jeu, 24, 62);
  PoseCoffreAstral(jeu, 30, 63);

  constexpr std::array<PlaceTexte, 8> astral = {{
      {9, N_("ASTRAL ALPHA SE PREND EN SECOND")},
      {15, N_("ASTRAL BETA SE PREND EN PREMIER")},
      {21, N_("ASTRAL GAMMA SE PREND EN QUATRIEME")},
      {27, N_("ASTRAL DELTA SE PREND EN TROISIEME")},
      {11, N_("ASTRAL ALPHA SE PREND EN PICURE")},
      {17, N_("ASTRAL BETA SE PREND EN PICURE")},
      {23, N_("ASTRAL GAMMA SE PREND EN SNIFETTE")},
      {29, N_("ASTRAL DELTA SE PREND EN SNIFETTE")},
  }};
  for (const PlaceTexte& p : astral) PoseInscription(jeu, p.zone, p.texte);

  DestinationPartout(jeu, ZONE_VESTIBULE_GARDIENS, ZONE_GROUPE_GARDIENS);

  // Fidèle : the riddles' "dun", "cest" and their one accented "à" are the game's own writing.
  constexpr std::array<PlaceTexte, 6> dogmes = {{
      {62, N_("DOGME 1: il y a 3 coffres a cote du bon coffre")},
      {63,
       N_("DOGME 2: le bon coffre est au nord dun coffre a cote duquel il y a aussi un seul autre "
          "coffre")},
      {64, N_("DOGME 3: Il y a deux coffres obeissant au DOGME 1 et au DOGME 2, cest celui le plus "
              "à l'ouest qui est le bon")},
      {68, N_("DOGME A: le bon coffre est totalement entoure de coffres")},
      {69, N_("DOGME B: le bon coffre a deux coffres tout droit a l'ouest de lui")},
      {70,
       N_("DOGME C: il y a deux coffres obeissant au dogme A et au dogme B, cest celui le plus au "
          "nord qui est le bon")},
  }};
  for (const PlaceTexte& p : dogmes) PoseInscription(jeu, p.zone, p.texte);

  // Dogmas 1 to 3 lead here: three neighbours means a border room that is no corner, standing
  // north of a corner leaves (1, 3) and (4, 3), and the westernmost is (1, 3).
  ZoneDesCoffres(jeu, ZONE_CLEF_1, 1, 3, GenreObjet::Clef1);
  // Dogmas A to C: four neighbours leave x and y in 2..3, two safes to the west leave x = 3, and
  // the northernmost is (3, 2), as y grows southwards. Moving a key means rewriting its dogmas.
  ZoneDesCoffres(jeu, ZONE_CLEF_2, 3, 2, GenreObjet::Clef2);

  // Fidèle : "pretres noir" and "s'ataquer" are the game's own spellings, which players know.
  constexpr std::array<PlaceTexte, 3> pretres = {{
      {75, N_("Pour vaincre les pretres noir, il faut d'abord s'ataquer une fois a leur courage")},
      {86, N_("Pour vaincre les pretres noir, il faut s'ataquer a leur confiance la seconde fois")},
      {94, N_("Pour vaincre les pretres noir, il faut s'ataquer a leur moral la derniere fois")},
  }};
  for (const PlaceTexte& p : pretres) PoseInscription(jeu, p.zone, p.texte);

  // Each priest waits at the far end of one branch of the last group, past that branch's hint in
  // 75, 86 or 94.
  for (int z : ZONES_PRETRES) PosePretre(jeu, z, ZONE_FINALE);
}

}  // namespace vash
