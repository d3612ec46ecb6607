// The fixed quest laid over the world: drugs, chests, priests, elevators, links between zones,
// clues.
#pragma once

#include <array>
#include <vector>

#include "base/types.h"

namespace vash {

struct Jeu;

// The elevators join the zones in groups (1..5, 6..30, 31..58, 59..71, 72..99); the quest's
// events carry the player from one group to the next. The first zone of each group:
constexpr int ZONE_GROUPE_ASTRAL = 6;     // the astral drugs
constexpr int ZONE_GROUPE_GARDIENS = 31;  // the three guardians
constexpr int ZONE_GROUPE_CLEFS = 59;     // the two keys
constexpr int ZONE_GROUPE_PRETRES = 72;   // the three black priests
constexpr int ZONE_FINALE = 100;          // the entity; the closing once its guide has spoken
// Zone 5's black priest carries the player off to the first vestibule instead of striking.
constexpr int ZONE_ENLEVEMENT = 5;
// The two vestibules, where a guide speaks and every room leads on to a group: the first to the
// astral group, the second, where the fourth astral drug carries the player, to the guardians'.
constexpr int ZONE_VESTIBULE_ASTRAL = 101;
constexpr int ZONE_VESTIBULE_GARDIENS = 102;
// The guardians' zones: the third conversation ended in them leads to the keys' group.
constexpr std::array<int, 3> ZONES_GARDIENS = {40, 49, 58};
// The key zones, every room a safe: the second key found leads to the priests' group.
constexpr int ZONE_CLEF_1 = 65;
constexpr int ZONE_CLEF_2 = 71;
// The black priests' zones: the third priest beaten leads to the last zone.
constexpr std::array<int, 3> ZONES_PRETRES = {81, 90, 99};

// Every zone 1..102 once, in the order a player in `zone` is likely to go through them: that
// zone, the rest of its group (the zones after it first), the groups ahead in the quest's order,
// then the groups behind, the nearest first. Zone 0 (no game yet) counts as the first zone.
std::vector<int> OrdreDesZones(int zone);

// Fixed layout and quest placement.
void GenereDrogues(Jeu& jeu);
void PoseCoffre(Jeu& jeu, int zone, Integer genre, Integer numero);
void PoseCoffresMasques(Jeu& jeu);
void ParametreZones(Jeu& jeu);
void RelieZones(Jeu& jeu, int a, int b);
void PoseAscenseurs(Jeu& jeu);
void PoseIndices(Jeu& jeu);

}  // namespace vash
