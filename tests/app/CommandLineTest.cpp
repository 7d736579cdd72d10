#include <gtest/gtest.h>

#include <fstream>

#include "RunWopple.h"
#include "testing/TempDir.h"

namespace {

using Result = wopple::testing::WoppleResult;
using wopple::testing::RunWopple;

struct Case {
  const char* arguments;
  int code;
  const char* says;
};

TEST(CommandLine, ExitCodesAndWhatItSays) {
  const std::vector<Case> cases{
      {"--help", 0, "--check-content"},
      {"--version", 0, "wopple 0."},
      {"--frobnicate", 2, "Usage: wopple"},
      {"--seed -3", 2, "Usage: wopple"},
      {"--seconds zero", 2, "Usage: wopple"},
      {"--window 540", 2, "expected WxH"},
      {"--content /nonexistent-folder-of-wopple", 2, "Usage: wopple"},
      {"--headless --screenshot a.png", 2, "--offscreen"},
      {"--results-screenshot a.png", 2, "--autoplay"},
      {"--headless --autoplay --results-screenshot a.png", 2, "drawing"},
      {"--fps 0", 2, "Usage: wopple"},
      {"--fps -30", 2, "Usage: wopple"},
      {"--fps 1001", 2, "Usage: wopple"},
      {"--fps sixty", 2, "Usage: wopple"},
      {"--fps 59.94", 2, "Usage: wopple"},
      {"--fps", 2, "Usage: wopple"},
      {"--headless --fps 30", 2, "--fps paces drawn frames"},
  };
  for (const Case& c : cases) {
    const Result r = RunWopple(c.arguments);
    EXPECT_EQ(r.code, c.code) << c.arguments << "\n" << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << c.arguments << "\n" << r.output;
  }
}

TEST(CommandLine, CheckContentPassesOnTheGamesContentAndNamesTheFaultInBrokenContent) {
  const Result good = RunWopple("--check-content");
  EXPECT_EQ(good.code, 0) << good.output;

  wopple::testing::TempDir dir;
  std::filesystem::create_directories(dir / "templates");
  std::ofstream(dir / "templates" / "Broken.json") << R"({"object": {"name": "B", "components": [{"type": "NoSuchThing"}]}})";
  const Result bad = RunWopple("--check-content --content " + dir.path().string());
  EXPECT_EQ(bad.code, 1);
  EXPECT_NE(bad.output.find("templates/Broken.json: B: unknown component \"NoSuchThing\""), std::string::npos)
      << bad.output;
}

TEST(CommandLine, OffscreenWithAFrameRateStepsFramesOfThatLength) {
  wopple::testing::TempDir dir;
  const Result r = RunWopple("--offscreen --fps 30 --seconds 0.5 --scene Demo --report - --data-dir " + dir.path().string());
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_NE(r.output.find("\"frames\": 15,"), std::string::npos) << r.output;
}

TEST(CommandLine, HeadlessRunStopsAfterTheGameSecondsAndKeepsItsStore) {
  wopple::testing::TempDir dir;
  const Result r = RunWopple("--headless --seed 3 --seconds 1.5 --data-dir " + dir.path().string());
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_NE(r.output.find("after 90 frames"), std::string::npos) << r.output;
  EXPECT_TRUE(std::filesystem::exists(dir / "prefs.sqlite3"));
}

}  // namespace
