#include <gtest/gtest.h>

#include <set>

#include "shared/MissionManager.h"
#include "platform/engine/World.h"

using namespace wopple;

namespace {

// The diamonds and the ball count only during their missions; the table says which those are.
TEST(MissionKinds, DiamondAndJumperMissionsComeFromTheTable) {
  World world;
  MissionManager& missions = world.CreateObject("Missions").AddComponent<MissionManager>();
  std::set<int> diamonds, jumpers;
  for (int m = 0; m <= 30; ++m) {
    missions.CurrentMissionNumber(m);
    if (missions.IsDiamondMission()) diamonds.insert(m);
    if (missions.IsJumperMission()) jumpers.insert(m);
  }
  EXPECT_EQ(diamonds, (std::set<int>{2, 5, 9, 13, 18, 22, 26}));
  EXPECT_EQ(jumpers, (std::set<int>{3, 6, 11, 19, 23, 27}));
}

}  // namespace
