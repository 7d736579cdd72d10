/*
 * Turns argv into AppOptions in two stages. CLI11 first checks each option on its own through the
 * validators attached to it; a chain of refusals then looks at combinations, which no single
 * validator can see. The window size and track code arrive as local strings and are converted only
 * after parsing has accepted them. A refused command line ends in nullopt with exit code 2, after
 * the reason and the usage have gone to stderr.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <iostream>
#include <regex>

#include "shared/TrackCode.h"

namespace wopple {

namespace {

// The whole text must be the value: CLI11's own conversions clamp an overflowing integer and its
// range checks let "nan" through.
template <class T>
bool ParsesWhole(const std::string& text, T& out) {
  // from_chars stops at the first character it cannot use, so "12abc" parses as 12 and only the
  // test at == end refuses it. An empty text or a value too large for T sets ec instead.
  const char* end = text.data() + text.size();
  const auto [at, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && at == end;
}

// Every number option: a plain finite number.
const CLI::Validator kFinite(
    [](std::string& v) {
      // from_chars reads "inf" and "nan" as doubles, hence the isfinite test. To CLI11 an empty
      // returned string means the value is accepted; other text is the error message.
      double d = 0;
      return ParsesWhole(v, d) && std::isfinite(d) ? std::string() : "expected a finite number, got " + v;
    },
    "FINITE");

const CLI::Validator kSeed(
    [](std::string& v) {
      // For an unsigned type from_chars takes no minus sign, so "-1" is refused instead of
      // wrapping round to the largest seed.
      uint64_t n = 0;
      return ParsesWhole(v, n) ? std::string() : "expected a whole number from 0 to 18446744073709551615, got " + v;
    },
    "0..2^64-1");

// A file or folder option given as "" would silently mean "none" or "the default".
const CLI::Validator kNotEmpty([](std::string& v) { return v.empty() ? "must not be empty" : std::string(); }, "");

}  // namespace

std::optional<AppOptions> ParseOptions(int argc, const char* const* argv, int& exitCode) {
  AppOptions o;
  CLI::App app{"Wopple: roll, steer, jump, and do not hit anything.", "wopple"};
  app.set_version_flag("--version", std::string("wopple ") + WOPPLE_VERSION);
  app.footer(
      "Keys:\n"
      "  Left/Right or A/D   steer (or drag with the mouse)\n"
      "  Space or Enter      start a run from the main menu; retry on the results\n"
      "  R                   retry on the results\n"
      "  P                   pause and resume a run (a run also pauses when the window loses the focus)\n"
      "  Escape              back: close a dialog, or ask to quit from the menu and the results\n"
      "  F11 or Alt+Enter    full screen");
  app.add_flag("--headless", o.headless, "no window and no sound device; fixed 1/60 s frames as fast as possible");
  app.add_flag("--offscreen", o.offscreen, "draw without a display (for screenshots)");
  app.add_flag("--check-content", o.checkContent, "check every content file and exit 0 (good) or 1");
  app.add_option("--seed", o.seed, "seed for every random draw (a seed and an input script repeat a run)")
      ->check(kSeed);
  // Zero is refused here, so a negative o.seconds can only be the default, which means a run
  // without a time limit.
  app.add_option("--seconds", o.seconds, "stop after this many seconds of game time")
      ->check(kFinite)
      ->check(CLI::PositiveNumber);
  app.add_option("--data-dir", o.dataDir, "folder of the progress store (default: the per-user data folder)")
      ->check(kNotEmpty);
  app.add_option("--content", o.contentDir, "load content from this folder")->check(CLI::ExistingDirectory);
  app.add_option("--scene", o.scene, "scene to start with (default: Loading, the splash then the main menu; else Game, else Demo)")
      ->check(kNotEmpty);
  // CLI11 keeps a reference to this string and fills it during app.parse, so it must live in this
  // scope until the parse is over. The same goes for track below.
  std::string window;
  app.add_option("--window", window, "window size in pixels, WxH (default 540x960)")
      ->check(CLI::Validator(
          [](std::string& v) {
            // Each side has two to five digits and no leading zero, so sizes run from 10 to 99999.
            // That also lets std::stoi below convert both halves without throwing.
            return std::regex_match(v, std::regex("[1-9][0-9]{1,4}x[1-9][0-9]{1,4}")) ? std::string()
                                                                                       : "expected WxH, e.g. 540x960";
          },
          "WxH"));
  app.add_flag("--fullscreen", o.fullscreen, "open the window full screen (F11 or Alt+Enter switch it back)");
  app.add_option("--fps", o.fps,
                 "frames a second at most (default: the display's refresh rate, or 60 when unknown; offscreen: "
                 "unpaced 1/60 s frames unless given)")
      ->check(CLI::Range(1, 1000));
  auto* screenshot =
      app.add_option("--screenshot", o.screenshotFile, "save one picture of the screen as PNG and exit")->check(kNotEmpty);
  // needs() refuses a time given without --screenshot, which would otherwise be ignored silently.
  app.add_option("--screenshot-at", o.screenshotAt, "game seconds at which --screenshot is taken (default 0)")
      ->check(kFinite)
      ->check(CLI::NonNegativeNumber)
      ->needs(screenshot);
  app.add_flag("--autoplay", o.autoplay, "the autopilot plays: taps, swipes and buttons, as a player would");
  app.add_option("--autoplay-steer-seconds", o.autoplaySteerSeconds,
                 "with --autoplay: steer each run for this many game seconds, then let the ball go (a demo)")
      ->check(kFinite)
      ->check(CLI::PositiveNumber);
  app.add_option("--autoplay-reaction", o.autoplayReaction,
                 "with --autoplay: it sees the track this many seconds late, as a player would (default 0)")
      ->check(kFinite)
      ->check(CLI::Range(0.0, 2.0));
  app.add_option("--autoplay-noise", o.autoplayNoise,
                 "with --autoplay: units of wobble in where it steers (default 0.3 with a reaction time, else 0)")
      ->check(kFinite)
      ->check(CLI::Range(0.0, 4.0));
  app.add_option("--report", o.reportFile, "write a JSON report of the whole run to FILE at the end (- for standard output)")
      ->check(kNotEmpty);
  app.add_option("--results-screenshot", o.resultsScreenshot,
                 "with --autoplay and drawing: save a picture of the first results panel as PNG")
      ->check(kNotEmpty);
  std::string track;
  app.add_option("--track", track, "play the track of this code (from the results panel, e.g. 0A1B-2C3D-E)")
      ->check(CLI::Validator(
          [](std::string& v) {
            return ParseTrackCode(v) ? std::string()
                                     : "expected a track code of eight letters or digits and a check character, got " + v;
          },
          "CODE"));
  app.add_option("--replay", o.replayFile, "play a replay back, in a window or --offscreen (the store is left alone)")
      ->check(kNotEmpty);
  app.add_option("--verify", o.verifyFile,
                 "with --headless: re-simulate a replay and print its score; exit 0 when it matches the recorded "
                 "score, 1 when not, 2 when the file is damaged or not a replay")
      ->check(kNotEmpty);
  // The help and version exceptions derive from ParseError in CLI11, so their handlers must stay
  // ahead of the ParseError one, or --help would be treated as a mistake and exit with 2.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    exitCode = app.exit(e);
    return std::nullopt;
  } catch (const CLI::CallForVersion& e) {
    exitCode = app.exit(e);
    return std::nullopt;
  } catch (const CLI::ParseError& e) {
    // Printed here and not through app.exit, which would return CLI11's own code for each kind of
    // error; callers get a plain 2.
    std::cerr << "wopple: " << e.what() << "\n\n" << app.help();
    exitCode = 2;
    return std::nullopt;
  }
  o.usage = app.help();
  // Returns nullopt so that each rule below can be a single return statement. The first broken
  // rule ends the parse, so only one reason is printed.
  const auto refuse = [&o, &exitCode](const std::string& why) {
    std::cerr << "wopple: " << why << "\n\n" << o.usage;
    exitCode = 2;
    return std::nullopt;
  };
  // For "800x600" the x is at index 3, giving width 800 from the text before it and height 600
  // from the text after. Without --window the defaults in AppOptions stand.
  if (!window.empty()) {
    o.width = std::stoi(window.substr(0, window.find('x')));
    o.height = std::stoi(window.substr(window.find('x') + 1));
  }
  // Counted, not compared with 0, because 0 is a valid seed as well as the default.
  o.seedGiven = app.count("--seed") > 0;
  if (!track.empty()) o.track = ParseTrackCode(track);
  o.windowGiven = !window.empty();
  if (o.fullscreen && (o.headless || o.offscreen))
    return refuse("--fullscreen needs a window; --headless and --offscreen have none");
  if (o.headless && (o.offscreen || !o.screenshotFile.empty()))
    return refuse("--headless draws nothing; use --offscreen for screenshots");
  // The range check on --fps starts at 1, so 0 can only mean the option was not given.
  if (o.headless && o.fps > 0)
    return refuse("--headless runs fixed 1/60 s frames as fast as possible; --fps paces drawn frames");
  if (!o.resultsScreenshot.empty() && (!o.autoplay || o.headless))
    return refuse("--results-screenshot needs --autoplay and drawing (a window or --offscreen)");
  // Asks whether the options were given, not what they hold, since 0 is a legal value for both and
  // would look like the default.
  if ((app.count("--autoplay-reaction") || app.count("--autoplay-noise")) && !o.autoplay)
    return refuse("--autoplay-reaction and --autoplay-noise shape the autopilot's play: they need --autoplay");
  if (!o.verifyFile.empty() && !o.headless) return refuse("--verify re-simulates without drawing: it needs --headless");
  if (!o.replayFile.empty() && o.headless) return refuse("--replay shows a replay; use --headless --verify to check one");
  if ((!o.replayFile.empty() || !o.verifyFile.empty()) && (o.autoplay || !o.scene.empty()))
    return refuse("a replay plays its own run: --replay and --verify take no --autoplay or --scene");
  if (o.track && (!o.replayFile.empty() || !o.verifyFile.empty()))
    return refuse("a replay plays its own track: --track does not go with --replay or --verify");
  if (!o.replayFile.empty() && !o.verifyFile.empty()) return refuse("--replay and --verify do not go together");
  // Runs only when no noise was given: a reaction of 0.2 alone brings a noise of 0.3, while an
  // explicit --autoplay-noise 0 keeps the aim steady.
  if (!app.count("--autoplay-noise") && o.autoplayReaction > 0) o.autoplayNoise = kHumanSteerNoise;
  // The default of -1 seconds never ends the run, so it is left out of the comparison. Equal times
  // pass: with --seconds 5, a picture at 5 is accepted and one at 5.1 refused.
  if (!o.screenshotFile.empty() && o.seconds >= 0 && o.screenshotAt > o.seconds)
    return refuse("--screenshot-at is after the end of the run (--seconds): no picture would be taken");
  // Help and version also leave 0 here, so a caller must look at the returned optional, not the
  // exit code, to know whether to go on.
  exitCode = 0;
  return o;
}

}  // namespace wopple
