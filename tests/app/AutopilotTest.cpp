#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/autopilot/Autopilot.h"
#include "shared/DataStorage.h"
#include "testing/Harness.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

// The whole game from its first scene, played by the autopilot through touches alone.
TEST(Autopilot, PlaysARunToTheResultsPanelRetriesAndScores) {
  Harness::Options options;
  options.seed = 3;
  options.scene = "Loading";
  Harness h(options);
  // It lets go of each run after half a minute, so the run ends soon.
  Autopilot autopilot(h.world(), Autopilot::Settings{30});
  std::vector<Screen> seen;
  const int frames = 5 * 60 * 60;  // five minutes of game time at most
  for (int i = 0; i < frames; ++i) {
    autopilot.Act();
    h.Step();
    if (seen.empty() || seen.back() != autopilot.screen()) seen.push_back(autopilot.screen());
    const bool retried = !autopilot.scores().empty() && autopilot.screen() == Screen::Run &&
                         std::find(seen.begin(), seen.end(), Screen::Results) != seen.end();
    if (retried) break;
  }
  std::string path;
  for (Screen s : seen) path += std::string(ScreenName(s)) + " > ";
  ASSERT_FALSE(autopilot.scores().empty()) << path;
  EXPECT_GT(autopilot.scores().front(), 0);
  // Splash, the menu's tap, the run, the results panel, its retry and the next run.
  const auto at = [&](Screen s) { return std::find(seen.begin(), seen.end(), s) - seen.begin(); };
  EXPECT_LT(at(Screen::MainMenu), at(Screen::Run)) << path;
  EXPECT_LT(at(Screen::Run), at(Screen::Results)) << path;
  EXPECT_EQ(seen.back(), Screen::Run) << path;
  // The results panel stored the first run's score as the best.
  EXPECT_EQ(DataStorage::RetrieveBestScore(), autopilot.scores().front());
}

// On the mission "continue a lost run" the continue dialog comes after the first crash: the
// autopilot takes the video, finds the overlay's close button once the reward is earned, and the
// run goes on.
TEST(Autopilot, WatchesTheVideoToItsEndClosesItAndTheRunGoesOn) {
  Harness h;
  DataStorage::StoreCurrentMissionNumber(12);
  ASSERT_TRUE(h.runtime().LoadScene("Loading"));
  Autopilot autopilot(h.world(), Autopilot::Settings{20});
  std::vector<Screen> seen;
  for (int i = 0; i < 4 * 60 * 60; ++i) {
    autopilot.Act();
    h.Step();
    if (seen.empty() || seen.back() != autopilot.screen()) seen.push_back(autopilot.screen());
    const auto video = std::find(seen.begin(), seen.end(), Screen::Video);
    if (video != seen.end() && std::find(video, seen.end(), Screen::Run) != seen.end()) break;
  }
  std::string path;
  for (Screen s : seen) path += std::string(ScreenName(s)) + " > ";
  const auto video = std::find(seen.begin(), seen.end(), Screen::Video);
  ASSERT_NE(video, seen.end()) << path;
  const auto run = std::find(video, seen.end(), Screen::Run);
  ASSERT_NE(run, seen.end()) << "the overlay stayed up: " << path;
  EXPECT_EQ(std::find(video, run, Screen::Results), run) << "the reward continues the run: " << path;
  EXPECT_EQ(h.Find("RewardedVideoOverlay"), nullptr);
}

}  // namespace
