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

}  // namespace
