#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace wopple {

// The autopilot's wobble in its aim, in units across the lane, when it plays at a player's pace.
inline constexpr double kHumanSteerNoise = 0.3;

// What the command line asks for.
struct AppOptions {
  bool headless = false;
  bool offscreen = false;
  bool checkContent = false;
  uint64_t seed = 0;
  bool seedGiven = false;
  double seconds = -1;  // game seconds to run; < 0 runs until the player quits
  std::string dataDir;  // empty: the per-user data folder
  std::string contentDir;
  std::string scene;
  int width = 540;
  int height = 960;
  bool windowGiven = false;  // --window: the size asked for wins over the remembered one
  bool fullscreen = false;   // --fullscreen
  int fps = 0;  // --fps: frames a second at most; 0: the display's rate (offscreen: unpaced)
  std::string screenshotFile;
  double screenshotAt = 0;
  bool autoplay = false;           // the autopilot plays
  double autoplaySteerSeconds = 0;  // > 0: it lets go of each run after this many game seconds
  double autoplayReaction = 0;     // seconds late the autopilot sees the track (a player's pace)
  double autoplayNoise = 0;        // units of wobble in its aim (kHumanSteerNoise when a reaction is given)
  std::string reportFile;          // "-": standard output; empty: no report
  std::string resultsScreenshot;   // with --autoplay: a picture of the first results panel
  std::optional<uint64_t> track;   // --track CODE: every fresh run lays this track
  std::string replayFile;          // --replay: play this replay back (a window or offscreen)
  std::string verifyFile;          // --verify: with --headless, re-simulate it and check its score
  std::string usage;               // the --help text, for a refusal found later (an unknown scene)
};

// Parses argv. On --help or --version prints and returns the exit code 0 in `exitCode`;
// on a bad option or value (a number that is not finite, a seed beyond 64 bits, an empty file or
// folder name, a screenshot after the end of the run) prints why and the usage to stderr and sets
// `exitCode` to 2.
std::optional<AppOptions> ParseOptions(int argc, const char* const* argv, int& exitCode);

}  // namespace wopple
