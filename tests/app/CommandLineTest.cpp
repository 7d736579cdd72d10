/*
 * Runs the program with chosen arguments and checks its exit code, what it prints on each stream
 * and the files it leaves behind. The expected codes follow one scheme: 0 for success, 2 for
 * arguments that are refused, 1 for a failure met after the arguments were accepted. Most refusals
 * are rows of one table; the longer cases set up a folder first and look into it afterwards. Each
 * test makes its own temporary folder, so stores, reports and pictures of one run cannot be
 * mistaken for those of another.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stb_image.h>

#include "testing/RunWopple.h"
#include "testing/TempDir.h"

namespace {

using Result = wopple::testing::WoppleResult;
using wopple::testing::RunWopple;

// A case that could start the game runs headless for 0.1 s, so a refusal that does not happen
// fails the case instead of hanging it.
struct Case {
  std::string arguments;  // DATA stands for a fresh data folder
  // 2 is more than a number to compare: the loop then also checks which stream carries the text.
  int code;
  // A piece of the expected text, matched exactly with its spaces, so a change to the usage text's
  // columns breaks the rows that quote it.
  std::string says;
};

// Takes the arguments by value, so the table's row stays as written. Every DATA gets the same
// folder: in "--screenshot DATA/a.png --data-dir DATA" both point into one place. The search
// restarts from the front after each replacement, so it ends only if the folder's own path does
// not contain DATA.
std::string WithDataFolder(std::string arguments, const std::filesystem::path& data) {
  for (size_t at; (at = arguments.find("DATA")) != std::string::npos;) arguments.replace(at, 4, data.string());
  return arguments;
}

TEST(CommandLine, ExitCodesAndWhatItSays) {
  // The seed rows sit on the edge of an unsigned 64-bit number: 18446744073709551615 is the
  // largest, and the row that ends in 616 is one past it. The rows for an unknown scene quote the
  // full list of scenes, so a scene added to the game's content must be added to them too.
  const std::vector<Case> cases{
      {"--help", 0, "--check-content"},
      {"--help", 0, "P                   pause and resume a run"},
      {"--help", 0, "R                   retry on the results"},
      {"--version", 0, "wopple 0."},
      {"--frobnicate", 2, "Usage: wopple"},
      {"--seed -3", 2, "--seed: expected a whole number from 0 to 18446744073709551615, got -3"},
      {"--seed 18446744073709551616 --headless --seconds 0.1 --data-dir DATA", 2, "--seed: expected a whole number from 0 to 18446744073709551615"},
      {"--seed 12abc --headless --seconds 0.1 --data-dir DATA", 2, "--seed: expected a whole number"},
      {"--seconds zero", 2, "Usage: wopple"},
      {"--headless --seconds nan --data-dir DATA", 2, "--seconds: expected a finite number, got nan"},
      {"--seconds inf", 2, "--seconds: expected a finite number, got inf"},
      {"--offscreen --seconds 0.1 --data-dir DATA --screenshot DATA/a.png --screenshot-at nan", 2, "--screenshot-at: expected a finite number"},
      {"--autoplay --autoplay-steer-seconds -nan --headless --seconds 0.1 --data-dir DATA", 2, "--autoplay-steer-seconds: expected a finite number"},
      {"--window 540", 2, "expected WxH"},
      {"--content /nonexistent-folder-of-wopple", 2, "Usage: wopple"},
      {"--headless --seconds 0.1 --data-dir ''", 2, "--data-dir: must not be empty"},
      {"--report '' --headless --seconds 0.1 --data-dir DATA", 2, "--report: must not be empty"},
      {"--scene '' --headless --seconds 0.1 --data-dir DATA", 2, "--scene: must not be empty"},
      {"--headless --screenshot a.png", 2, "--offscreen"},
      {"--offscreen --screenshot DATA/a.png --screenshot-at 5 --seconds 1", 2, "no picture would be taken"},
      {"--screenshot-at 1", 2, "--screenshot-at requires --screenshot"},
      {"--results-screenshot a.png", 2, "--autoplay"},
      {"--headless --autoplay-reaction 0.25 --seconds 0.1 --data-dir DATA", 2, "they need --autoplay"},
      {"--headless --autoplay --autoplay-reaction 3 --seconds 0.1 --data-dir DATA", 2, "--autoplay-reaction"},
      {"--headless --autoplay --autoplay-reaction nan --seconds 0.1 --data-dir DATA", 2, "--autoplay-reaction: expected a finite number"},
      {"--headless --autoplay --autoplay-noise -1 --seconds 0.1 --data-dir DATA", 2, "--autoplay-noise"},
      {"--headless --autoplay --autoplay-reaction 0.25 --autoplay-noise 0 --seconds 0.1 --data-dir DATA", 0, ""},
      {"--headless --autoplay --results-screenshot a.png", 2, "drawing"},
      {"--fps 0", 2, "Usage: wopple"},
      {"--fps -30", 2, "Usage: wopple"},
      {"--help", 0, "(default: Loading, the splash then the main menu"},
      {"--fps 1001", 2, "Usage: wopple"},
      {"--fps sixty", 2, "Usage: wopple"},
      {"--fps 59.94", 2, "Usage: wopple"},
      {"--fps", 2, "Usage: wopple"},
      {"--headless --fps 30", 2, "--fps paces drawn frames"},
      {"--help", 0, "--fullscreen"},
      {"--headless --fullscreen --seconds 0.1 --data-dir DATA", 2, "--fullscreen needs a window"},
      {"--offscreen --fullscreen --seconds 0.1 --data-dir DATA", 2, "--fullscreen needs a window"},
      {"--headless --scene Nonexistent --seconds 1 --data-dir DATA", 2,
       "--scene: no scene \"Nonexistent\" in " + std::string(WOPPLE_SOURCE_CONTENT) +
           "; the scenes are: Demo, Floor, Game, Loading, Run"},
      {"--headless --scene ../x --seconds 1 --data-dir DATA", 2, "no scene \"../x\""},
      {"--offscreen --scene Nonexistent --seconds 1 --data-dir DATA", 2, "the scenes are: Demo, Floor, Game, Loading, Run"},
  };
  for (const Case& c : cases) {
    // Made inside the loop, so each row starts with an empty store and its folder goes before the
    // next row runs.
    wopple::testing::TempDir data;
    const std::string arguments = WithDataFolder(c.arguments, data.path());
    const Result r = RunWopple(arguments);
    EXPECT_EQ(r.code, c.code) << arguments << "\n" << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << arguments << "\n" << r.output;
    // The check above does not tell the streams apart. A refusal has to keep standard output
    // empty, because a caller may be reading a report from it.
    if (c.code == 2) {
      EXPECT_NE(r.errors.find(c.says), std::string::npos) << arguments << ": the reason goes to standard error";
      EXPECT_NE(r.errors.find("Usage: wopple"), std::string::npos) << arguments << ": a refusal shows the usage";
      EXPECT_EQ(r.out, "") << arguments << ": nothing on standard output";
    }
  }
}

// The arguments are well formed here and only the store fails, hence code 1 and not the 2 of a
// refusal.
TEST(CommandLine, AStoreThatCannotBeOpenedLeavesNoReportFileAndSaysSoOnStandardError) {
  wopple::testing::TempDir dir;
  // The stream is a temporary that closes at the end of this statement, so the file is on disk
  // before the program starts.
  std::ofstream(dir / "not-a-folder") << "a file where the data folder should be";
  const Result r = RunWopple("--headless --seconds 0.1 --data-dir " + (dir / "not-a-folder").string() + " --report " +
                             (dir / "report.json").string());
  EXPECT_EQ(r.code, 1) << r.output;
  EXPECT_NE(r.errors.find("the progress store cannot be opened"), std::string::npos) << r.output;
  EXPECT_EQ(r.out, "");
  // The report's folder exists and can be written to, so the file is missing because of the failed
  // store and not because of a bad path.
  EXPECT_FALSE(std::filesystem::exists(dir / "report.json")) << "no empty report is left behind";
}

// Keeping log lines off standard output is what lets "--report -" put JSON there that parses as a
// whole. With --check-content the verdict is the result itself, so it belongs on standard output.
TEST(CommandLine, LogLinesGoToStandardErrorAndTheVerdictToStandardOutput) {
  wopple::testing::TempDir dir;
  const Result run = RunWopple("--headless --seconds 0.1 --data-dir " + dir.path().string());
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_NE(run.errors.find("headless run ended"), std::string::npos) << run.output;
  EXPECT_EQ(run.out, "");
  const Result check = RunWopple("--check-content");
  EXPECT_EQ(check.code, 0) << check.output;
  EXPECT_NE(check.out.find("content is good"), std::string::npos) << check.output;
}

// The first run names no folder and so checks the default content. The second gets a folder whose
// one template uses a component type that does not exist.
TEST(CommandLine, CheckContentPassesOnTheGamesContentAndNamesTheFaultInBrokenContent) {
  const Result good = RunWopple("--check-content");
  EXPECT_EQ(good.code, 0) << good.output;

  wopple::testing::TempDir dir;
  std::filesystem::create_directories(dir / "templates");
  std::ofstream(dir / "templates" / "Broken.json") << R"({"object": {"name": "B", "components": [{"type": "NoSuchThing"}]}})";
  const Result bad = RunWopple("--check-content --content " + dir.path().string());
  EXPECT_EQ(bad.code, 1);
  // The message has to lead to the fault: the file's path within the content folder, the name of
  // the object, then the unknown type.
  EXPECT_NE(bad.output.find("templates/Broken.json: B: unknown component \"NoSuchThing\""), std::string::npos)
      << bad.output;
}

TEST(CommandLine, OffscreenWithAFrameRateStepsFramesOfThatLength) {
  wopple::testing::TempDir dir;
  const Result r = RunWopple("--offscreen --fps 30 --seconds 0.5 --scene Demo --report - --data-dir " + dir.path().string());
  EXPECT_EQ(r.code, 0) << r.output;
  // 30 frames a second for 0.5 s is 15 frames; at 60 a second it would be 30. The comma in the
  // expected text ends the number, so 150 would not match.
  EXPECT_NE(r.output.find("\"frames\": 15,"), std::string::npos) << r.output;
}

TEST(CommandLine, HeadlessRunStopsAfterTheGameSecondsAndKeepsItsStore) {
  wopple::testing::TempDir dir;
  const Result r = RunWopple("--headless --seed 3 --seconds 1.5 --data-dir " + dir.path().string());
  EXPECT_EQ(r.code, 0) << r.output;
  // No --fps is given: 1.5 s of game time at 60 frames a second is 90 frames.
  EXPECT_NE(r.output.find("after 90 frames"), std::string::npos) << r.output;
  EXPECT_TRUE(std::filesystem::exists(dir / "prefs.sqlite3"));
}

// The picture is written off the frame; the program still exits only once the file is whole,
// and says so only when it is. A picture that cannot be written is an error.
TEST(CommandLine, AScreenshotIsWholeOnDiskWhenTheProgramExitsAndAFailedOneIsAnError) {
  wopple::testing::TempDir dir;
  // No --seconds is given either, so the program has to end by itself once it has its picture.
  const Result good = RunWopple("--offscreen --window 1080x1920 --screenshot " + (dir / "shot.png").string() +
                                " --data-dir " + dir.path().string());
  EXPECT_EQ(good.code, 0) << good.output;
  EXPECT_NE(good.output.find("screenshot written to"), std::string::npos) << good.output;
  int width = 0, height = 0, channels = 0;
  // Decoding the file proves more than its existence would: stbi_load returns null for a file it
  // cannot read as an image. It fills in the size found in the file, which must be that of
  // --window; the 3 asks for RGB pixels.
  unsigned char* pixels = stbi_load((dir / "shot.png").c_str(), &width, &height, &channels, 3);
  // An assertion that stops the test, since without a decoded image the sizes below would mean
  // nothing.
  ASSERT_NE(pixels, nullptr) << "a whole PNG";
  stbi_image_free(pixels);
  EXPECT_EQ(width, 1080);
  EXPECT_EQ(height, 1920);
  EXPECT_FALSE(std::filesystem::exists(dir / "shot.png.part"));

  // The folder no-folder is never created, so the picture has nowhere to go. The arguments
  // themselves are acceptable, which makes this code 1.
  const Result bad = RunWopple("--offscreen --screenshot " + (dir / "no-folder" / "shot.png").string() +
                               " --data-dir " + dir.path().string());
  EXPECT_EQ(bad.code, 1) << bad.output;
  EXPECT_NE(bad.errors.find("the screenshot was not written: cannot write"), std::string::npos) << bad.errors;
  EXPECT_EQ(bad.output.find("screenshot written to"), std::string::npos) << bad.output;
}

}  // namespace
