// wopple: the game's entry point. Parses the command line, boots the runtime and runs frames
// in a window, offscreen, or headless.
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <time.h>
#include <unistd.h>
#include <iostream>
#include <memory>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "app/GameRuntime.h"
#include "app/autopilot/Autopilot.h"
#include "app/autopilot/Report.h"
#include "app/autopilot/RunStats.h"
#include "app/Options.h"
#include "platform/content/ContentError.h"
#include "platform/capture/ScreenCapture.h"
#include "platform/engine/Application.h"
#include "platform/prefs/PrefStore.h"
#include "platform/window/Presentation.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayPlayer.h"
#include "shared/RunSeed.h"

namespace {

std::atomic<bool> interrupted{false};

std::string StartScene(const wopple::AppOptions& o, const wopple::ContentLibrary& content) {
  if (!o.scene.empty()) return o.scene;
  if (content.Scene("Loading")) return "Loading";
  return content.Scene("Game") ? "Game" : "Demo";
}

bool TimeLeft(const wopple::World& world, const wopple::AppOptions& o) {
  return !interrupted && !world.GetService<wopple::Application>()->quitRequested() &&
         (o.seconds < 0 || world.time().time < o.seconds);
}

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Seconds since this process was started by exec, from the kernel's start time (in clock ticks,
// 10 ms on most systems) against the same clock now; -1 when it cannot be read.
double SecondsSinceExec() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The name in parentheses may hold spaces; the start time is the 20th field after it.
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(text.substr(close + 1));
  std::string field;
  for (int i = 0; i < 19 && fields >> field; ++i) {}
  unsigned long long startTicks = 0;
  if (!(fields >> startTicks)) return -1;
  timespec now{};
  if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
  return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9 -
         static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// What goes on around the frames: the autopilot acting before each one, and the figures of the
// whole run. Wall-clock time is only measured here, never given to the game or the autopilot.
struct Playthrough {
  std::unique_ptr<wopple::Autopilot> autopilot;
  std::optional<wopple::Replay> replay;
  std::unique_ptr<wopple::ReplayPlayer> player;
  wopple::RunStats stats;
  Clock::time_point started = Clock::now();
  bool drawn = false;
  bool firstFrameShown = false;
  double firstFrameSeconds = -1;
};

// Headless: fixed 1/60 s frames of unscaled time as fast as the machine goes, so a seed gives
// the same run every time.
int RunHeadless(wopple::GameRuntime& game, const wopple::AppOptions& o, Playthrough& play) {
  wopple::World& world = game.world();
  while (TimeLeft(world, o)) {
    if (play.autopilot) play.autopilot->Act();
    const Clock::time_point start = Clock::now();
    world.Frame(1.0 / 60.0);
    play.stats.Observe(world, MillisecondsSince(start));
  }
  spdlog::info("headless run ended after {} frames, {:.2f} s of game time", world.time().frameCount,
               world.time().time);
  return 0;
}

// The first results panel, once its entry motion has played (the autopilot waits longer than
// this before it retries).
constexpr int kResultsShotFrame = 130;

// The results picture is read back in its frame and written off it; the run goes on meanwhile,
// and its end waits for the file and says whether it was written.
class ResultsShot {
 public:
  explicit ResultsShot(std::string file) : file_(std::move(file)) {}
  bool wanted() const { return !file_.empty() && !write_; }
  void Take(wopple::World& world) { write_ = wopple::ScreenCapture::Of(world)->SavePng(file_); }
  // False once the write failed (said on standard error); logs the file once it is written.
  bool Settle(bool wait) {
    if (!write_ || reported_) return true;
    if (wait) write_->Wait();
    if (!write_->done()) return true;
    reported_ = true;
    if (!write_->written()) {
      std::cerr << "wopple: the results screenshot was not written: " << write_->error() << "\n";
      return false;
    }
    spdlog::info("results screenshot written to {}", file_);
    return true;
  }
  bool taken() const { return static_cast<bool>(write_); }

 private:
  std::string file_;
  std::shared_ptr<const wopple::PictureWrite> write_;
  bool reported_ = false;
};

void ReportReplayEnd(const wopple::ReplayPlayer& player, const wopple::Replay& replay) {
  spdlog::info("replay played: score {} (recorded {})", player.score(), replay.score);
}

int RunPresented(wopple::GameRuntime& game, const wopple::AppOptions& o, const std::string& scene, Playthrough& play) {
  wopple::PresentationOptions po;
  po.offscreen = o.offscreen;
  po.width = o.width;
  po.height = o.height;
  po.screenshotFile = o.screenshotFile;
  po.screenshotAt = o.screenshotAt;
  po.fps = o.fps;
  po.fullscreen = o.fullscreen;
  po.sizeGiven = o.windowGiven;
  // A window opens where it was left: its place is kept beside the progress store.
  if (!o.offscreen && !play.replay)
    po.stateFile = (o.dataDir.empty() ? wopple::DefaultDataDir() : std::filesystem::path(o.dataDir)) / "window.json";
  // A replay shows the screen it was played on.
  if (play.replay && !o.windowGiven) {
    const wopple::Vec2 size = play.replay->legs.front().input.screenSize;
    po.width = static_cast<int>(size.x);
    po.height = static_cast<int>(size.y);
  }
  auto presentation = wopple::Presentation::Open(game.world(), po);
  if (!game.LoadScene(scene)) return 1;
  play.drawn = true;
  ResultsShot resultsShot(o.resultsScreenshot);
  while (TimeLeft(game.world(), o)) {
    if (play.autopilot) play.autopilot->Act();
    std::optional<double> seconds;
    if (play.player && !play.player->done()) {
      seconds = play.player->NextFrame();
      if (!seconds) {
        ReportReplayEnd(*play.player, *play.replay);
        if (o.offscreen && o.screenshotFile.empty()) break;  // offscreen, the replay is the whole show
      }
    }
    const Clock::time_point start = Clock::now();
    if (!presentation->RunFrame(seconds)) break;
    if (!play.firstFrameShown) {
      play.firstFrameShown = true;
      play.firstFrameSeconds = SecondsSinceExec();
      spdlog::info("first frame shown {:.3f} s after start", play.firstFrameSeconds);
    }
    play.stats.Observe(game.world(), MillisecondsSince(start));
    presentation->WaitForNextFrame();
    if (resultsShot.wanted() && play.autopilot->screen() == wopple::Screen::Results &&
        play.autopilot->framesOnScreen() >= kResultsShotFrame)
      resultsShot.Take(game.world());
    if (!resultsShot.Settle(false)) return 1;
  }
  if (!presentation->screenshotError().empty()) {
    std::cerr << "wopple: the screenshot was not written: " << presentation->screenshotError() << "\n";
    return 1;
  }
  if (!resultsShot.Settle(true)) return 1;
  if (!o.resultsScreenshot.empty() && !resultsShot.taken())
    spdlog::warn("no results panel showed, so no results screenshot was written");
  return 0;
}

// --headless --verify: the replay's run again, frame by frame; 0 when it reaches the recorded
// score, 1 when not.
int RunVerify(wopple::GameRuntime& game, Playthrough& play) {
  if (!game.LoadScene("Game")) return 1;
  wopple::World& world = game.world();
  while (const auto seconds = play.player->NextFrame()) world.Frame(*seconds);
  const int score = play.player->score();
  const bool same = score == play.replay->score;
  std::cout << "score " << score << " (recorded " << play.replay->score << "): " << (same ? "verified" : "does not match")
            << "\n";
  return same ? 0 : 1;
}

// A replay plays on a store of its own, in a temporary folder: the player's progress is left alone.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "wopple-replay-XXXXXX").string();
    if (mkdtemp(name.data())) path_ = name;
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// An unknown --scene (or a path such as "../x") is a bad command line: refused with the list of
// scenes rather than running an empty world.
bool KnownScene(const wopple::AppOptions& o, const wopple::ContentLibrary& content) {
  if (o.scene.empty() || content.Scene(o.scene)) return true;
  std::string names;
  for (const std::string& n : content.SceneNames()) names += (names.empty() ? "" : ", ") + n;
  std::cerr << "wopple: --scene: no scene \"" << o.scene << "\" in " << content.root().string()
            << "; the scenes are: " << names << "\n\n" << o.usage;
  return false;
}

// The report file is made at start (to learn early that it can be written); a run that ends
// without a report takes it away again, unless it was there before.
class ReportFileGuard {
 public:
  explicit ReportFileGuard(const std::string& file)
      : file_(file == "-" ? std::string() : file), existed_(!file_.empty() && Exists(file_)) {}
  ~ReportFileGuard() {
    std::error_code ec;
    if (!file_.empty() && !existed_ && !written_ && std::filesystem::is_empty(file_, ec) && !ec)
      std::filesystem::remove(file_, ec);
  }
  ReportFileGuard(const ReportFileGuard&) = delete;
  ReportFileGuard& operator=(const ReportFileGuard&) = delete;
  void Written() { written_ = true; }

 private:
  static bool Exists(const std::string& file) {
    std::error_code ec;
    return std::filesystem::exists(file, ec) || ec;  // when in doubt, leave it alone
  }
  std::string file_;
  bool existed_;
  bool written_ = false;
};

int FinishReport(wopple::GameRuntime& game, const wopple::AppOptions& o, const Playthrough& play) {
  if (o.reportFile.empty()) return 0;
  wopple::ReportInputs in;
  in.world = &game.world();
  in.stats = &play.stats;
  in.autopilot = play.autopilot.get();
  in.wallSeconds = MillisecondsSince(play.started) / 1000.0;
  in.drawn = play.drawn;
  in.firstFrameSeconds = play.firstFrameSeconds;
  std::string error;
  if (!wopple::WriteReport(wopple::BuildReport(in), o.reportFile, error)) {
    std::cerr << "wopple: the report was not written: " << error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Log lines, errors among them, go to standard error; standard output holds only what was asked
  // for (the help, the content check's verdict, the report with --report -).
  spdlog::set_default_logger(
      std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::stderr_color_sink_st>()));
  int exitCode = 0;
  const auto options = wopple::ParseOptions(argc, argv, exitCode);
  if (!options) return exitCode;
  ReportFileGuard reportFile(options->reportFile);
  if (!options->reportFile.empty()) {
    std::string error;
    if (!wopple::CanWriteReport(options->reportFile, error)) {
      std::cerr << "wopple: the report cannot be written: " << error << "\n";
      return 1;
    }
  }
  // A replay is read first: a damaged or foreign file is refused before anything boots.
  Playthrough play;
  const std::string& replayFile = !options->verifyFile.empty() ? options->verifyFile : options->replayFile;
  std::optional<ScratchFolder> scratch;
  if (!replayFile.empty()) {
    std::string error;
    play.replay = wopple::ReadReplayFile(replayFile, error);
    if (!play.replay) {
      std::cerr << "wopple: " << replayFile << ": " << error << "\n";
      return 2;
    }
    scratch.emplace();
    if (scratch->path().empty()) {
      std::cerr << "wopple: no temporary folder for the replay's store\n";
      return 1;
    }
  }
  std::signal(SIGINT, [](int) { interrupted = true; });
  std::signal(SIGTERM, [](int) { interrupted = true; });
  try {
    wopple::RuntimeOptions ro;
    ro.contentDir = options->contentDir;
    ro.dataDir = scratch ? scratch->path() : std::filesystem::path(options->dataDir);
    ro.recordRuns = !play.replay;
    wopple::RunSeed::track = options->track;
    ro.seed = options->seedGiven ? options->seed : std::random_device{}();
    ro.withStore = !options->checkContent;
    ro.desktopServices = !options->headless && !options->offscreen && !options->checkContent;
    wopple::GameRuntime game(ro);
    // What acts on the world (the replay's player, the autopilot) lets go of it before it goes.
    struct LetGoFirst {
      Playthrough& play;
      ~LetGoFirst() {
        play.player.reset();
        play.autopilot.reset();
      }
    } letGoFirst{play};
    if (options->checkContent) {
      if (std::vector<std::string> problems = game.CheckDrawings(); !problems.empty())
        throw wopple::ContentError(std::move(problems));
      std::cout << "content is good: " << game.content().TemplateNames().size() << " templates, "
                << game.content().SceneNames().size() << " scenes in " << game.content().root().string()
                << "\n";
      return 0;
    }
    if (!KnownScene(*options, game.content())) return 2;
    const std::string scene = play.replay ? std::string("Game") : StartScene(*options, game.content());
    if (play.replay) {
      if (const std::string why = wopple::ReplayPlayer::PrepareStore(*play.replay); !why.empty()) {
        std::cerr << "wopple: " << replayFile << ": " << why << "\n";
        return 2;
      }
      play.player = std::make_unique<wopple::ReplayPlayer>(game.world(), *play.replay);
      if (!options->verifyFile.empty()) return RunVerify(game, play);
    }
    if (options->autoplay)
      play.autopilot = std::make_unique<wopple::Autopilot>(
          game.world(), wopple::Autopilot::Settings{options->autoplaySteerSeconds, options->autoplayReaction,
                                                    static_cast<float>(options->autoplayNoise), ro.seed});
    int code = 0;
    if (options->headless) {
      if (game.content().Scene(scene) && !game.LoadScene(scene)) return 1;
      code = RunHeadless(game, *options, play);
    } else {
      code = RunPresented(game, *options, scene, play);
    }
    if (code != 0) return code;
    code = FinishReport(game, *options, play);
    if (code == 0) reportFile.Written();
    return code;
  } catch (const wopple::ContentError& e) {
    std::cerr << "wopple: " << e.what() << "\n";
    return 1;
  } catch (const wopple::PrefStoreError& e) {
    std::cerr << "wopple: the progress store cannot be opened: " << e.what() << "\n";
    return 1;
  } catch (const wopple::PresentationError& e) {
    std::cerr << "wopple: " << e.what() << "\n";
    return 1;
  }
}
