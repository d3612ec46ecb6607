// Generated worlds over many seeds: the maze, the panoramas, the room kinds, the clues, the
// species and drugs, the elevators and every fixed placement of the quest.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>

#include "base/cp1252.h"
#include "world/generation_zone.h"
#include "world/monde_fixture.h"
#include "world/quete.h"
#include "world/sauvegarde_fichier.h"
#include "world/texte_jeu.h"

namespace vash {
namespace {

// Builds worlds from seeds and compares them with tables written out here: species by zone,
// elevator pairs, guides, quest rooms. EspecesZone says which species a zone may hold, Textes
// gathers the wordings of a phrase, and IndicesPossibles joins both into the set of clues allowed
// there. Rooms are addressed from 1 to 4 both ways, with a closed border at 0 and 5. Most tests go
// through the seeds 1 to NB_GRAINES; the last two use their own, one comparing digests of the
// saved world, the other comparing raw draws with the standard generator.
constexpr int NB_GRAINES = 25;

// The clue phrases drawn from a list: a species' strength or weakness in an attribute, what
// kills it, a prophecy.
enum class Phrase { Force, Faiblesse, Crainte, Prophetie };

std::string Tire(Aleatoire& a, Phrase p, Integer attribut) {
  // Calls the game's own phrase functions, so a reworded phrase needs no change here. The
  // attribute matters only for strengths and weaknesses.
  switch (p) {
    case Phrase::Force:
      return PhraseForce(a, attribut);
    case Phrase::Faiblesse:
      return PhraseFaiblesse(a, attribut);
    case Phrase::Crainte:
      return PhraseCrainte(a);
    default:
      return Prophetie(a);
  }
}

// Every text a phrase can be, found once by sweeping its draw over [0, 1).
const std::set<std::string>& Textes(Phrase p, Integer attribut = 0) {
  // Kept for the whole run, since the phrases depend on the kind and attribute but not on the
  // seed. References handed out stay valid because a std::map does not move its entries when it
  // grows.
  static std::map<std::pair<Phrase, Integer>, std::set<std::string>> connus;
  // Inserts an empty set only when the key is new, so the sweep below runs once per kind and
  // attribute.
  auto [it, nouveau] = connus.try_emplace({p, attribut});
  if (nouveau) {
    for (int i = 0; i < 1000; ++i) {
      // The draws go 0, 0.001, up to 0.999. A wording is found if its share of the range is at
      // least a thousandth; the set drops the repeats.
      AleatoireScript a({i / 1000.0});
      it->second.insert(Tire(a, p, attribut));
    }
  }
  return it->second;
}

// The zone's low, middle and high species, -1 when absent.
std::array<int, 3> EspecesZone(int z) {
  if (z == 1 || z == 100) return {-1, -1, -1};
  // Zones 2 and 3 have no low species yet: species 0 is the middle one and 1 the high one.
  if (z <= 3) return {-1, 0, 1};
  // Each entry gives the last zone of a band and its species. The first bound not below z wins, so
  // the bounds must stay in ascending order: zone 12 passes 10, stops at 15 and gets {1, 2, 3}.
  const std::array<std::pair<int, std::array<int, 3>>, 13> t = {{{10, {0, 1, 2}},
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
                                                                 {99, {11, 12, 1}}}};
  for (const auto& [jusqua, e] : t)
    if (z <= jusqua) return e;
  return {-1, -1, -1};
}

// Every clue text the zone may hold, from its species and its four drugs.
std::set<std::string> IndicesPossibles(const Jeu& jeu, int z) {
  // A copy, so the additions below do not leak into the cached set shared by other zones.
  std::set<std::string> ok = Textes(Phrase::Prophetie);
  const auto especes = EspecesZone(z);
  for (int s : especes) {
    // An absent species is -1, which would turn into a huge index.
    if (s < 0) continue;
    const Espece& e = jeu.especes[size_t(s)];
    // A weakness or strength clue is the name followed by the phrase for that species' own
    // attribute; the fear clue also ends with the name of its mask.
    for (const auto& p : Textes(Phrase::Faiblesse, e.faiblesse)) ok.insert(e.nom + p);
    for (const auto& p : Textes(Phrase::Force, e.force)) ok.insert(e.nom + p);
    for (const auto& p : Textes(Phrase::Crainte)) ok.insert(e.nom + p + e.masque);
  }
  // Drugs go four by four with the species, and a zone takes those of its low one: zone 12 has low
  // species 1, hence drugs 4 to 7. Without a low species it takes 0 to 3.
  const int premiere = especes[0] < 0 ? 0 : 4 * especes[0];
  for (int k = 0; k < 4; ++k) {
    const Drogue& d = jeu.drogues[size_t(premiere + k)];
    ok.insert(d.nom + PhraseSansEffet(d.voieNeutre));
    ok.insert(d.nom + PhraseAugmente(d.voieMax));
  }
  // Compared in capitals, as the generated inscriptions are written. The conversion comes last so
  // that names, phrases and masks all go through it.
  std::set<std::string> majuscules;
  for (const auto& t : ok) majuscules.insert(MajusculesAscii(t));
  return majuscules;
}

// Checks the closed border, then the passages and panoramas of the 16 inner rooms, then that all
// of them can be reached. The zone number only serves the failure messages.
void VerifieLabyrinthe(const Zone& zone, int z) {
  for (int x = 0; x <= 5; ++x) {
    for (int y = 0; y <= 5; ++y) {
      const Salle& s = zone.salle(x, y);
      // The border rooms exist so that an inner room can look at any neighbour without a bounds
      // test. They must stay closed and empty, with 255 as their panorama.
      if (x == 0 || y == 0 || x == 5 || y == 5) {
        EXPECT_EQ(s.panorama, 255) << z;
        EXPECT_EQ(s.contenu, 0) << z;
        EXPECT_FALSE(Vrai(s.passageEst) || Vrai(s.passageOuest) || Vrai(s.passageNord) ||
                     Vrai(s.passageSud))
            << z;
        continue;
      }
      // Passages must agree from both sides. Looking east and south is enough: the west and north
      // sides of a room are compared when the loop visits the neighbour there.
      EXPECT_EQ(Vrai(s.passageEst), x < 5 && Vrai(zone.salle(x + 1, y).passageOuest)) << z;
      EXPECT_EQ(Vrai(s.passageSud), y < 5 && Vrai(zone.salle(x, y + 1).passageNord)) << z;
      if (x == 4) {
        EXPECT_FALSE(Vrai(s.passageEst));
      }
      if (x == 1) {
        EXPECT_FALSE(Vrai(s.passageOuest));
      }
      if (y == 1) {
        EXPECT_FALSE(Vrai(s.passageNord));
      }
      if (y == 4) {
        EXPECT_FALSE(Vrai(s.passageSud));
      }
      EXPECT_NE(s.panorama, 13) << z;
      EXPECT_LT(s.panorama, 30) << z;
      // Touching rooms must not share a panorama. Comparing with the next room east and south
      // covers each pair once; the last column and row have only the border after them.
      EXPECT_TRUE(x == 4 || s.panorama != zone.salle(x + 1, y).panorama) << z;
      EXPECT_TRUE(y == 4 || s.panorama != zone.salle(x, y + 1).panorama) << z;
      EXPECT_FALSE(s.nom.empty()) << z;
    }
  }
  // Every room reached from (1, 1), by a fill of our own.
  std::set<std::pair<int, int>> vus{{1, 1}};
  // A room is marked when it is pushed, not when it is popped, so it enters the stack once and the
  // loop ends even when passages form a ring.
  std::vector<std::pair<int, int>> pile{{1, 1}};
  while (!pile.empty()) {
    auto [x, y] = pile.back();
    pile.pop_back();
    const Salle& s = zone.salle(x, y);
    // North lowers y and south raises it, the same directions as in the passage checks above.
    const std::array<std::tuple<bool, int, int>, 4> voisins = {{{Vrai(s.passageEst), x + 1, y},
                                                                {Vrai(s.passageOuest), x - 1, y},
                                                                {Vrai(s.passageNord), x, y - 1},
                                                                {Vrai(s.passageSud), x, y + 1}}};
    for (auto [ouvert, nx, ny] : voisins)
      if (ouvert && vus.insert({nx, ny}).second) pile.push_back({nx, ny});
  }
  // The whole 4 by 4 grid: fewer means a cut-off room, more means a passage into the border.
  EXPECT_EQ(vus.size(), 16u) << "zone " << z;
}

TEST(Monde, EveryGeneratedZoneHasASoundMazeAndPanoramas) {
  for (uint64_t g = 1; g <= NB_GRAINES; ++g) {
    auto jeu = MondeGraine(g);
    for (int z = 1; z <= 100; ++z) VerifieLabyrinthe(jeu->zones[size_t(z)], z);
    // The last two zones are not mazes: their rooms keep panorama 0 and no contents.
    for (int z : {101, 102})
      for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 4; ++y) {
          EXPECT_EQ(jeu->zones[size_t(z)].salle(x, y).panorama, 0);
          EXPECT_EQ(jeu->zones[size_t(z)].salle(x, y).contenu, 0);
        }
    EXPECT_EQ(jeu->zones[100].salle(4, 4).espece, 14);
  }
}

// The rooms as generation leaves them, before the quest's own placements.
TEST(Monde, RoomKindsAreCappedAndCluesSpeakOfTheZone) {
  for (uint64_t g = 1; g <= NB_GRAINES; ++g) {
    auto jeu = MondeGraine(g);
    // Only the zones are emptied. Species and drugs stay, because the clues and drug numbers below
    // are checked against them.
    for (int z = 1; z <= 100; ++z) jeu->zones[size_t(z)] = Zone{};
    // The mask safes are placed before the zones are generated; the counts below leave them out.
    PoseCoffresMasques(*jeu);
    for (int z = 1; z <= 100; ++z) GenereZone(*jeu, z);
    for (int z = 1; z <= 100; ++z) {
      const auto especes = EspecesZone(z);
      const auto indices = IndicesPossibles(*jeu, z);
      std::map<int, int> nb;
      std::vector<int> drogues;
      for (int x = 1; x <= 4; ++x) {
        for (int y = 1; y <= 4; ++y) {
          const Salle& s = jeu->zones[size_t(z)].salle(x, y);
          if (s.contenu == 2 && s.coffre.genre == 1) continue;  // the mask safe
          ++nb[s.contenu];
          if (s.contenu == 1) {
            EXPECT_TRUE(indices.count(s.inscription)) << z << ": " << s.inscription;
            EXPECT_TRUE(s.imageInscription >= 1 && s.imageInscription <= 12);
          }
          if (s.contenu == 2) {
            // Gathered in the order of the scan, x first and then y, on which the numbering check
            // below depends.
            drogues.push_back(s.coffre.numero);
            EXPECT_TRUE(s.imageCoffre >= 1 && s.imageCoffre <= 13);
          }
          if (s.contenu == 3) {
            EXPECT_TRUE(std::count(especes.begin(), especes.end(), s.espece)) << z;
          }
          if (s.espece == -1) {
            EXPECT_EQ(s.contenu, 0);
          }
        }
      }
      // A kind missing from the zone reads as 0, since the map creates the entry when asked. Kinds
      // 1, 2 and 3 are inscriptions, safes and species.
      for (int k = 1; k <= 3; ++k) EXPECT_LE(nb[k], 4) << "zone " << z << " kind " << k;
      const int premiere = especes[0] < 0 ? 0 : 4 * especes[0];
      // Drug safes are numbered in scan order from the zone's first drug: three safes in zone 12
      // must hold 4, 5 and 6.
      for (size_t i = 0; i < drogues.size(); ++i) EXPECT_EQ(drogues[i], premiere + int(i)) << z;
      if (z == 1 || z == 100) {
        EXPECT_EQ(nb[3], 0);
      }
    }
  }
}

TEST(Monde, SpeciesAndDrugs) {
  const std::array<int, 15> niveaux = {2, 4, 5, 8, 10, 12, 15, 18, 20, 22, 25, 28, 30, 32, 75};
  for (uint64_t g = 1; g <= NB_GRAINES; ++g) {
    auto jeu = MondeGraine(g);
    std::set<std::string> noms, masques;
    for (int i = 0; i <= 14; ++i) {
      const Espece& e = jeu->especes[size_t(i)];
      EXPECT_EQ(e.niveau, niveaux[size_t(i)]);
      // A strength equal to the weakness would make the clues about a species contradict each
      // other.
      EXPECT_NE(e.force, e.faiblesse);
      EXPECT_TRUE(e.force >= 0 && e.force <= 3 && e.faiblesse >= 0 && e.faiblesse <= 3);
      // Only the first 13 species have drawn names and masks; the last two are fixed and checked
      // by their text below.
      if (i <= 12) {
        noms.insert(e.nom);
        masques.insert(e.masque);
      }
    }
    // A set drops repeats, so the full count proves that no two names are the same.
    EXPECT_EQ(noms.size(), 13u);
    EXPECT_EQ(masques.size(), 13u);
    EXPECT_EQ(jeu->especes[13].nom, "PRETRE NOIR RENEGAT");
    EXPECT_EQ(jeu->especes[13].masque, "");
    EXPECT_EQ(jeu->especes[14].nom, "ENTITE SUPREME DE LA DECADENCE HUMAINE");
    EXPECT_EQ(jeu->especes[14].masque, "Masque de pretre noir");

    std::set<std::string> nomsDrogues;
    for (int i = 0; i <= 55; ++i) {
      const Drogue& d = jeu->drogues[size_t(i)];
      // The drug's group of four and its place there: drug 9 is in group 2 at place 1, so its dose
      // is 30, its attribute 1 and its attributMax 2.
      const int g4 = i / 4, k = i % 4;
      EXPECT_EQ(d.dose, 10 * (g4 + 1));
      EXPECT_EQ(d.attribut, k);
      EXPECT_EQ(d.attributMax, (k + 1) % 4);
      EXPECT_FALSE(Vrai(d.astrale));
      // The four routes are one rotation starting from the good one, so they all differ: if the
      // good one is 3, the bad is 0, the neutral 1 and the max 2.
      EXPECT_EQ(d.voieMauvaise, (d.voieBonne + 1) % 4);
      EXPECT_EQ(d.voieNeutre, (d.voieBonne + 2) % 4);
      EXPECT_EQ(d.voieMax, (d.voieBonne + 3) % 4);
    }
    // Goes up to 59, further than the loop above: drugs 56 to 59 do not follow its dose and
    // attribute rules but still need names of their own.
    for (int i = 0; i <= 59; ++i) nomsDrogues.insert(jeu->drogues[size_t(i)].nom);
    EXPECT_EQ(nomsDrogues.size(), 60u);
    // Listed in the order they are taken, which must agree with the inscriptions of the quest:
    // BETA first, ALPHA second, DELTA third, GAMMA fourth.
    const std::array<std::pair<const char*, int>, 4> astrales = {
        {{"ASTRAL BETA", 3}, {"ASTRAL ALPHA", 3}, {"ASTRAL DELTA", 2}, {"ASTRAL GAMMA", 2}}};
    for (int k = 0; k < 4; ++k) {
      const Drogue& d = jeu->drogues[size_t(60 + k)];
      EXPECT_EQ(d.nom, astrales[size_t(k)].first);
      EXPECT_EQ(d.voieMax, astrales[size_t(k)].second);
      EXPECT_EQ(d.ordreAstral, k);
      EXPECT_TRUE(Vrai(d.astrale));
    }
    EXPECT_EQ(jeu->drogues[64], Drogue{});
  }
}

// Each pair has the lower zone first, as the search below stores it. The pairs split the zones
// into five groups with no elevator between them: 1 to 5, 6 to 30, 31 to 58, 59 to 71 and 72 to
// 99. That makes 4 + 24 + 27 + 12 + 27 = 94.
constexpr std::array<std::pair<int, int>, 94> PAIRES = {{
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

TEST(Monde, ElevatorsAreThe94PairsAndNothingElse) {
  for (uint64_t g = 1; g <= NB_GRAINES; ++g) {
    auto jeu = MondeGraine(g);
    std::set<std::pair<int, int>> trouvees;
    int salles = 0;
    for (int z = 1; z <= 102; ++z) {
      for (int x = 0; x <= 5; ++x) {
        for (int y = 0; y <= 5; ++y) {
          // Holds the zone at the other end, or 0 for no elevator.
          const int b = jeu->zones[size_t(z)].salle(x, y).ascenseur;
          if (b == 0) continue;
          ++salles;
          // Stops the test here, before the position is used to look into the other zone.
          ASSERT_TRUE(x >= 1 && x <= 4 && y >= 1 && y <= 4);
          // An elevator keeps its position: the room at the same x and y in the other zone must
          // lead back.
          EXPECT_EQ(jeu->zones[size_t(b)].salle(x, y).ascenseur, z) << z << " -> " << b;
          // Both ends give the same pair once sorted, so each elevator is stored once.
          trouvees.insert({std::min(z, b), std::max(z, b)});
        }
      }
    }
    // Two rooms for each of the 94 pairs. The set alone would hide a second elevator between the
    // same two zones.
    EXPECT_EQ(salles, 188);
    const std::set<std::pair<int, int>> attendues(PAIRES.begin(), PAIRES.end());
    EXPECT_EQ(trouvees, attendues);
  }
}

// The rooms of zone z that satisfy `p`.
std::vector<const Salle*> Salles(const Jeu& jeu, int z,
                                 const std::function<bool(const Salle&)>& p) {
  // The pointers lead into the game passed in, so they last only as long as it does and its zones
  // are not replaced.
  std::vector<const Salle*> r;
  for (int x = 1; x <= 4; ++x)
    for (int y = 1; y <= 4; ++y)
      if (p(jeu.zones[size_t(z)].salle(x, y))) r.push_back(&jeu.zones[size_t(z)].salle(x, y));
  return r;
}

// For a zone where every room holds a safe and every inner passage is open: only the safe at (cx,
// cy) has the given kind, all the others have kind 4.
void VerifieCoffresDesClefs(const Jeu& jeu, int z, int cx, int cy, int genre) {
  for (int x = 1; x <= 4; ++x) {
    for (int y = 1; y <= 4; ++y) {
      const Salle& s = jeu.zones[size_t(z)].salle(x, y);
      EXPECT_EQ(s.contenu, 2);
      EXPECT_EQ(s.coffre.genre, (x == cx && y == cy) ? genre : 4) << z << " " << x << "," << y;
      EXPECT_EQ(Vrai(s.passageEst), x < 4);
      EXPECT_EQ(Vrai(s.passageOuest), x > 1);
      EXPECT_EQ(Vrai(s.passageNord), y > 1);
      EXPECT_EQ(Vrai(s.passageSud), y < 4);
    }
  }
}

TEST(Monde, FixedPlacementsOfTheQuest) {
  // The place in the list is the mask's number: mask 4 lies in zone 16.
  const std::array<int, 14> zonesMasques = {1, 2, 4, 10, 16, 26, 33, 39, 46, 53, 59, 66, 73, 87};
  // Written by guide, then turned round into guideDe to look up by zone. A zone missing from the
  // lists must have no welcome and guide 0.
  const std::map<int, std::vector<int>> guides = {{1, {2, 9, 17, 30, 41, 60, 71, 99}},
                                                  {2, {7, 13, 15, 19, 23, 25, 31, 65, 66}},
                                                  {3, {1, 6, 12, 21, 29, 50, 81}},
                                                  {4, {5, 18, 27}},
                                                  {5, {40, 49, 58, 59}},
                                                  {6, {3, 11, 24, 32, 72, 90, 100}},
                                                  {7, {101, 102}}};
  // Compared byte for byte, so spelling, case and the single-byte accent all count. A zone's text
  // must appear there exactly once, in a room without an elevator.
  const std::vector<std::pair<int, std::string>> textes = {
      {9, "ASTRAL ALPHA SE PREND EN SECOND"},
      {15, "ASTRAL BETA SE PREND EN PREMIER"},
      {21, "ASTRAL GAMMA SE PREND EN QUATRIEME"},
      {27, "ASTRAL DELTA SE PREND EN TROISIEME"},
      {11, "ASTRAL ALPHA SE PREND EN PICURE"},
      {17, "ASTRAL BETA SE PREND EN PICURE"},
      {23, "ASTRAL GAMMA SE PREND EN SNIFETTE"},
      {29, "ASTRAL DELTA SE PREND EN SNIFETTE"},
      {62, "DOGME 1: il y a 3 coffres a cote du bon coffre"},
      {63,
       "DOGME 2: le bon coffre est au nord dun coffre a cote duquel il y a aussi un seul "
       "autre coffre"},
      {64,
       "DOGME 3: Il y a deux coffres obeissant au DOGME 1 et au DOGME 2, cest celui le plus "
       "\xE0 l'ouest qui est le bon"},
      {68, "DOGME A: le bon coffre est totalement entoure de coffres"},
      {69, "DOGME B: le bon coffre a deux coffres tout droit a l'ouest de lui"},
      {70,
       "DOGME C: il y a deux coffres obeissant au dogme A et au dogme B, cest celui le plus "
       "au nord qui est le bon"},
      {75, "Pour vaincre les pretres noir, il faut d'abord s'ataquer une fois a leur courage"},
      {86, "Pour vaincre les pretres noir, il faut s'ataquer a leur confiance la seconde fois"},
      {94, "Pour vaincre les pretres noir, il faut s'ataquer a leur moral la derniere fois"},
  };
  for (uint64_t g = 1; g <= NB_GRAINES; ++g) {
    auto jeu = MondeGraine(g);
    const Jeu& j = *jeu;
    for (size_t k = 0; k < zonesMasques.size(); ++k) {
      // The mask safe may be covered by a later placement only in the fixed safe zones.
      auto m = Salles(j, zonesMasques[k], [&](const Salle& s) {
        return s.contenu == 2 && s.coffre.genre == 1 && s.coffre.numero == int(k);
      });
      EXPECT_EQ(m.size(), 1u) << "mask " << k;
    }
    std::map<int, int> guideDe;
    for (const auto& [gd, zs] : guides)
      for (int z : zs) guideDe[z] = gd;
    for (int z = 1; z <= 102; ++z) {
      const Zone& zone = j.zones[size_t(z)];
      EXPECT_EQ(Vrai(zone.accueil), guideDe.count(z) == 1) << z;
      // Tests count first because reading an absent zone with [] would add it to the map.
      EXPECT_EQ(zone.guide, guideDe.count(z) ? guideDe[z] : 0) << z;
    }
    auto pretre = [](int dest) {
      // The destination is captured by value, as the inner predicate is used after the outer call
      // has returned.
      return [dest](const Salle& s) {
        return s.contenu == 3 && s.espece == 13 && s.destinationForcee == dest && s.ascenseur == 0;
      };
    };
    EXPECT_EQ(Salles(j, 5, pretre(101)).size(), 1u);
    // These zones end the three elevator branches that leave zone 72, and the priest in each sends
    // on to zone 100.
    for (int z : {81, 90, 99}) EXPECT_EQ(Salles(j, z, pretre(100)).size(), 1u) << z;
    // All 16 rooms lead out to the same zone, so it does not matter which one the player is in:
    // 101 leads to 6 and 102 to 31.
    EXPECT_EQ(Salles(j, 101, [](const Salle& s) { return s.destinationForcee == 6; }).size(), 16u);
    EXPECT_EQ(Salles(j, 102, [](const Salle& s) { return s.destinationForcee == 31; }).size(), 16u);
    // Zones 12, 18, 24 and 30 end the four elevator branches from zone 6. Each holds one astral
    // drug, 60 to 63 in order, in a room that leads to zone 102.
    const std::array<std::pair<int, int>, 4> astrales = {{{12, 60}, {18, 61}, {24, 62}, {30, 63}}};
    for (auto [z, d] : astrales) {
      auto s = Salles(j, z, [d](const Salle& s) {
        return s.contenu == 2 && s.coffre.genre == 0 && s.coffre.numero == d &&
               s.destinationForcee == 102 && s.ascenseur == 0;
      });
      EXPECT_EQ(s.size(), 1u) << z;
    }
    for (const auto& [z, t] : textes) {
      auto s = Salles(j, z, [&t](const Salle& s) {
        return s.contenu == 1 && s.inscription == t && s.ascenseur == 0;
      });
      EXPECT_EQ(s.size(), 1u) << z << " " << t;
    }
    // Follows from the texts of zones 62 to 64. Three neighbours means an edge room that is not a
    // corner; being just north of a safe with only one other neighbour means standing above a
    // bottom corner, so (1, 3) or (4, 3); the westernmost is (1, 3).
    VerifieCoffresDesClefs(j, 65, 1, 3, 2);
    // Follows from the texts of zones 68 to 70. A safe surrounded on all sides with two others
    // straight to its west is at x = 3 with y = 2 or 3, and the northernmost of the two is (3, 2).
    VerifieCoffresDesClefs(j, 71, 3, 2, 3);
    // Forced destinations only where the quest puts them.
    int forcees = 0;
    // Stops at 100 because every room of 101 and 102 has a forced destination.
    for (int z = 1; z <= 100; ++z)
      forcees += int(Salles(j, z, [](const Salle& s) { return s.destinationForcee != 0; }).size());
    // One priest in zone 5, four astral drugs and three priests leading to zone 100.
    EXPECT_EQ(forcees, 1 + 4 + 3);
  }
}

// FNV-1a over the bytes: a fixed digest, the same on every system and every build.
uint64_t Empreinte(const std::string& octets) {
  uint64_t h = 0xcbf29ce484222325;
  // Bytes are read as unsigned: a signed char would extend the sign of 0xE0 and change the digest
  // from one platform to another. The product wraps modulo 2^64, which is well defined for this
  // type.
  for (unsigned char c : octets) h = (h ^ c) * 0x100000001b3;
  return h;
}

// A seed makes the same world on every build: a shared seed, a bug report and the bot's runs
// all name a world by its seed. The save's bytes hold the whole world.
TEST(Monde, ASeedAlwaysMakesTheSameWorld) {
  // The digests cover the order of the draws, the word lists and the layout of the save alike, so
  // a wanted change to any bytes of these saves needs new values here, and seeds already shared
  // will then name other worlds.
  constexpr std::array<std::pair<uint64_t, uint64_t>, 3> empreintes = {{
      {1, 0xd65ebcb350a76b5d},
      {7, 0x776d9d51903d0a0c},
      {1234567, 0x8a5136d402719859},
  }};
  for (auto [graine, empreinte] : empreintes) {
    auto jeu = MondeGraine(graine);
    const std::optional<std::string> octets = EcritSauvegarde(*jeu);
    // Stops before the empty result would be read.
    ASSERT_TRUE(octets) << "seed " << graine;
    EXPECT_EQ(Empreinte(*octets), empreinte) << "seed " << graine;
  }
}

// The game's random source is the seeded 64-bit Mersenne Twister, handed out a block at a time:
// across the blocks' ends the draws stay in order, as 53-bit fractions of the words.
TEST(Monde, TheRandomSourceIsTheSeededMersenneTwister) {
  // Includes the extremes, 0 and all bits set, next to ordinary seeds.
  for (uint64_t graine : {0ull, 1ull, 7ull, 0xdeadbeefull, ~0ull}) {
    std::mt19937_64 reference(graine);
    AleatoireStd alea(graine);
    // The twister refills its state every 312 words, so 1000 draws cross three refills. Shifting
    // by 11 keeps the top 53 bits, and dividing by 2^53 gives a value from 0 up to but not
    // including 1. A double holds such a fraction exactly, so equality needs no tolerance.
    for (int i = 0; i < 1000; ++i)
      ASSERT_EQ(alea.Tirage(), double(reference() >> 11) / 9007199254740992.0)
          << "seed " << graine << ", draw " << i;
  }
}

}  // namespace
}  // namespace vash
