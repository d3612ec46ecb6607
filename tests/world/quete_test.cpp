// The zones in the order a player is likely to go through them from where they stand.
#include "world/quete.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <initializer_list>
#include <numeric>
#include <utility>
#include <vector>

#include "base/monde.h"

namespace vash {
namespace {

// The zones of the ranges, in their order.
std::vector<int> Zones(std::initializer_list<std::pair<int, int>> plages) {
  std::vector<int> z;
  for (const auto& [de, a] : plages)
    for (int i = de; i <= a; ++i) z.push_back(i);
  return z;
}

TEST(OrdreDesZones, FromWhereThePlayerStandsOnThroughTheQuestThenBack) {
  const struct {
    int zone;
    std::vector<int> ordre;
  } cas[] = {
      {1,
       Zones({{1, 5}, {101, 101}, {6, 30}, {102, 102}, {31, 58}, {59, 71}, {72, 99}, {100, 100}})},
      {0, Zones({{1, 5},
                 {101, 101},
                 {6, 30},
                 {102, 102},
                 {31, 58},
                 {59, 71},
                 {72, 99},
                 {100, 100}})},  // no game yet
      {101,
       Zones({{101, 101}, {6, 30}, {102, 102}, {31, 58}, {59, 71}, {72, 99}, {100, 100}, {1, 5}})},
      {40, Zones({{40, 58},
                  {31, 39},
                  {59, 71},
                  {72, 99},
                  {100, 100},
                  {102, 102},
                  {6, 30},
                  {101, 101},
                  {1, 5}})},
      {100,
       Zones({{100, 100}, {72, 99}, {59, 71}, {31, 58}, {102, 102}, {6, 30}, {101, 101}, {1, 5}})},
      {102,
       Zones({{102, 102}, {31, 58}, {59, 71}, {72, 99}, {100, 100}, {6, 30}, {101, 101}, {1, 5}})},
      {5, Zones({{5, 5},
                 {1, 4},
                 {101, 101},
                 {6, 30},
                 {102, 102},
                 {31, 58},
                 {59, 71},
                 {72, 99},
                 {100, 100}})},
  };
  for (const auto& c : cas) EXPECT_EQ(OrdreDesZones(c.zone), c.ordre) << c.zone;
}

TEST(OrdreDesZones, EveryZoneComesOnceFromAnywhere) {
  std::vector<int> toutes(NB_ZONES);
  std::iota(toutes.begin(), toutes.end(), 1);
  for (int zone = 0; zone <= NB_ZONES; ++zone) {
    std::vector<int> ordre = OrdreDesZones(zone);
    EXPECT_EQ(ordre.front(), std::max(zone, 1));
    std::sort(ordre.begin(), ordre.end());
    EXPECT_EQ(ordre, toutes) << zone;
  }
}

}  // namespace
}  // namespace vash
