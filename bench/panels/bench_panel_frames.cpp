// What the interface costs while panels move, in the game's own scene drawn offscreen: the
// main menu at rest, the ball panel sliding in, at rest and sliding out (twice), each dialog
// and panel over the menu opened twice (settings, pause, continue, mission, results, stats,
// track code), the main menu closed and opened again twice (its rows slide in, its start
// button pulses), and the quit dialog growing in three times (it scales up from nothing in
// 0.5 s). For each stretch: frames, median and longest frame, the longest over the median,
// draw calls and texture uploads a frame. Every frame is timed whole (events, behaviours,
// drawing) up to glFinish. Then a pass or fail line per goal: no frame of a motion over twice
// the median (a motion out of a screen, which ends on a cheaper one, against that screen's
// median at rest), no upload in a motion after the first opening, the ball panel within 30
// draw calls a frame. The peak resident memory of the whole process comes last. With a third
// argument, every frame goes to that file as a line of tab-separated values: the stretch, the
// frame, its milliseconds, the part of them before glFinish (our own work and the driver's
// binning), draw calls and uploads.
//   taskset -c 0,1 env LP_NUM_THREADS=2 build/bench/panels/panel_frames_bench [PICTURE_FOLDER|-] [WxH] [FRAMES.tsv]
// Mesa's software rasteriser runs LP_NUM_THREADS threads beside the game's own: with as many of
// them as pinned cores, the kernel now and then runs one of them late, and frames at rest too
// take twice their median. One thread fewer than the cores shows what the game itself does.
#include <epoxy/gl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameRuntime.h"
#include "panels/BallsPanelController.h"
#include "platform/capture/Png.h"
#include "platform/engine/World.h"
#include "platform/render/GlObjects.h"
#include "platform/window/Presentation.h"
#include "shared/GameConstants.h"
#include "shared/ScreenMessage.h"

namespace wopple {
namespace {

struct Stretch {
  std::string name;
  std::vector<double> ms;
  uint64_t draws = 0, uploads = 0, mostDraws = 0, mostUploads = 0;
  // The median frame at rest just before the motion, for a stretch that ends on another
  // screen (its own median mixes the two).
  double rest = 0;
};

double Median(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

class Bench {
 public:
  Bench(std::filesystem::path dir, int width, int height) : dir_(std::move(dir)) {
    RuntimeOptions o;
    o.dataDir = dir_;
    o.seed = 1;
    game_ = std::make_unique<GameRuntime>(o);
    PresentationOptions p;
    p.offscreen = true;
    p.width = width;
    p.height = height;
    presentation_ = Presentation::Open(game_->world(), p);
    game_->LoadScene("Game");
  }
  World& world() { return game_->world(); }
  void LogFrames(std::FILE* file) { frames_ = file; }

  // Frames until `path` shows (at most `frames`).
  void RunUntilShown(const char* path, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (const GameObject* o = world().Find(path); o && o->activeInHierarchy()) return;
      presentation_->RunFrame();
      glFinish();
    }
  }
  Stretch Run(std::string name, int frames) {
    Stretch s;
    s.name = std::move(name);
    using Ms = std::chrono::duration<double, std::milli>;
    for (int i = 0; i < frames; ++i) {
      const gl::Counters before = gl::Counted();
      const auto t0 = std::chrono::steady_clock::now();
      presentation_->RunFrame();
      const auto submitted = std::chrono::steady_clock::now();
      glFinish();
      s.ms.push_back(Ms(std::chrono::steady_clock::now() - t0).count());
      const uint64_t draws = gl::Counted().drawCalls - before.drawCalls;
      s.draws += draws;
      s.mostDraws = std::max(s.mostDraws, draws);
      const uint64_t uploads = gl::Counted().textureUploads - before.textureUploads;
      s.uploads += uploads;
      s.mostUploads = std::max(s.mostUploads, uploads);
      if (frames_)
        std::fprintf(frames_, "%s\t%d\t%.3f\t%.3f\t%llu\t%llu\n", s.name.c_str(), i, s.ms.back(), Ms(submitted - t0).count(),
                     static_cast<unsigned long long>(draws), static_cast<unsigned long long>(uploads));
    }
    return s;
  }
  void Picture(const char* folder, const std::string& name) {
    if (!folder) return;
    std::string error;
    if (!WritePng(presentation_->CaptureScreen(), std::filesystem::path(folder) / (name + ".png"), error))
      std::fprintf(stderr, "%s\n", error.c_str());
  }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<GameRuntime> game_;
  std::unique_ptr<Presentation> presentation_;
  std::FILE* frames_ = nullptr;
};

void Print(const Stretch& s) {
  const double median = Median(s.ms), longest = *std::max_element(s.ms.begin(), s.ms.end());
  const double n = static_cast<double>(s.ms.size());
  char rest[16] = "-";
  if (s.rest > 0) std::snprintf(rest, sizeof rest, "%.2f", longest / s.rest);
  std::printf("%-30s %6zu %9.2f %9.2f %7.2f %8s %9.1f %9zu %9.2f %6zu\n", s.name.c_str(), s.ms.size(), median, longest,
              longest / median, rest, static_cast<double>(s.draws) / n, static_cast<size_t>(s.mostDraws),
              static_cast<double>(s.uploads) / n, static_cast<size_t>(s.mostUploads));
}

// A stretch measured against the rest before it.
Stretch After(Stretch s, const Stretch& rest) {
  s.rest = Median(rest.ms);
  return s;
}

bool Has(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }

// A motion: a panel or dialog moving in or out (not the stretches at rest).
bool Motion(const std::string& name) {
  return !Has(name, "at rest") && (Has(name, "entry") || Has(name, "slides") || Has(name, "opens") ||
                                   Has(name, "closes") || Has(name, "grows"));
}

// A pass or fail line per goal, naming the stretches that miss it.
void Goals(const std::vector<Stretch>& stretches, const std::string& size) {
  std::string slow, uploads, draws;
  for (const Stretch& s : stretches) {
    if (!Motion(s.name) && !Has(s.name, "ball panel")) continue;
    // A motion out of a screen goes from that screen's frames to the cheaper ones of what
    // shows after it; its own median would stand for neither.
    const double median = s.rest > 0 ? s.rest : Median(s.ms), longest = *std::max_element(s.ms.begin(), s.ms.end());
    if (Motion(s.name) && longest > 2 * median) slow += " [" + s.name + "]";
    if (Motion(s.name) && !Has(s.name, "1st") && s.uploads > 0) uploads += " [" + s.name + "]";
    if (Has(s.name, "ball panel") && s.mostDraws > 30) draws += " [" + s.name + "]";
  }
  auto line = [&](const char* goal, const std::string& misses) {
    std::printf("%s %s: %s%s\n", size.c_str(), goal, misses.empty() ? "PASS" : "FAIL", misses.c_str());
  };
  line("no frame of a motion over twice its median", slow);
  line("no upload in a motion after the first opening", uploads);
  line("the ball panel within 30 draw calls a frame", draws);
}

}  // namespace
}  // namespace wopple

int main(int argc, char** argv) {
  using namespace wopple;
  const char* pictures = argc > 1 && std::string(argv[1]) != "-" ? argv[1] : nullptr;
  int width = 540, height = 960;
  if (argc > 4 || (argc > 2 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2)) {
    std::fprintf(stderr, "usage: %s [PICTURE_FOLDER|-] [WxH] [FRAMES.tsv]\n", argv[0]);
    return 2;
  }
  std::FILE* frames = nullptr;
  if (argc > 3 && !(frames = std::fopen(argv[3], "w"))) {
    std::fprintf(stderr, "panel_frames_bench: cannot write %s\n", argv[3]);
    return 2;
  }
  const auto dir = std::filesystem::temp_directory_path() / ("wopple-panel-frames-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  {
    Bench b(dir, width, height);
    b.LogFrames(frames);
    std::vector<Stretch> stretches;
    b.RunUntilShown("Canvas/MainMenuPanel", 600);  // the splash and the flash
    stretches.push_back(b.Run("main menu entry, 1st", 150));
    stretches.push_back(b.Run("main menu at rest", 120));
    b.Picture(pictures, "main-menu");
    SendScreenMessage(b.world(), GameConstants::ACTIVATE_BALLS_SHOP_PANEL, true);
    stretches.push_back(b.Run("ball panel slides in, 1st", 66));
    stretches.push_back(b.Run("ball panel at rest", 120));
    const Stretch ballRest = stretches.back();
    b.Picture(pictures, "ball-panel");
    if (auto* panel = b.world().FindObjectOfType<BallsPanelController>()) panel->PlaySlideOutScreenAnimation();
    stretches.push_back(After(b.Run("ball panel slides out, 1st", 66), ballRest));
    b.Run("main menu", 180);
    SendScreenMessage(b.world(), GameConstants::ACTIVATE_BALLS_SHOP_PANEL, true);
    stretches.push_back(b.Run("ball panel slides in, 2nd", 66));
    if (auto* panel = b.world().FindObjectOfType<BallsPanelController>()) panel->PlaySlideOutScreenAnimation();
    stretches.push_back(After(b.Run("ball panel slides out, 2nd", 66), ballRest));
    b.Run("main menu", 180);
    // The dialogs and the panels of a run over the menu, each opened twice (3 s apart, longer
    // than the drawing caches keep what is out of view).
    for (const auto& [message, name] : {std::pair{GameConstants::ACTIVATE_SETTINGS_DIALOG, "settings"},
                                        std::pair{GameConstants::ACTIVATE_PAUSE_PANEL, "pause panel"},
                                        std::pair{GameConstants::ACTIVATE_GAME_CONTINUE_DIALOG, "continue dialog"},
                                        std::pair{GameConstants::ACTIVATE_MISSION_COMPLETE_DIALOG, "mission dialog"},
                                        std::pair{GameConstants::ACTIVATE_GAME_OVER_PANEL, "results"},
                                        std::pair{GameConstants::ACTIVATE_STATS_DIALOG, "stats dialog"},
                                        std::pair{GameConstants::ACTIVATE_TRACK_CODE_DIALOG, "code dialog"}}) {
      for (const char* nth : {"1st", "2nd"}) {
        SendScreenMessage(b.world(), message, true);
        stretches.push_back(b.Run(std::string(name) + " opens, " + nth, 60));
        const Stretch open = b.Run("open", 60);
        SendScreenMessage(b.world(), message, false);
        stretches.push_back(After(b.Run(std::string(name) + " closes, " + nth, 60), open));
        b.Run("after", 180);
      }
    }
    // Each opening comes 3 s after the last closing, longer than the drawing caches keep
    // what is out of view.
    for (const char* name : {"main menu entry, 2nd", "main menu entry, 3rd"}) {
      SendScreenMessage(b.world(), GameConstants::ACTIVATE_MAIN_MENU_PANEL, false);
      b.Run("menu closed", 180);
      SendScreenMessage(b.world(), GameConstants::ACTIVATE_MAIN_MENU_PANEL, true);
      stretches.push_back(b.Run(name, 150));
    }
    for (const char* name : {"quit dialog grows, 1st", "quit dialog grows, 2nd", "quit dialog grows, 3rd"}) {
      SendScreenMessage(b.world(), GameConstants::ACTIVATE_QUIT_PANEL, true);
      stretches.push_back(b.Run(name, 40));
      b.Run("quit dialog at rest", 20);
      SendScreenMessage(b.world(), GameConstants::ACTIVATE_QUIT_PANEL, false);
      b.Run("quit dialog closed", 180);
    }
    const std::string size = std::to_string(width) + "x" + std::to_string(height) + " offscreen";
    std::printf("%-30s %6s %9s %9s %7s %8s %9s %9s %9s %6s\n", size.c_str(), "frames", "p50 ms", "max ms", "max/p50",
                "max/rest", "draws/f", "most", "uploads/f", "most");
    for (const Stretch& s : stretches) Print(s);
    Goals(stretches, size);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak resident memory %.1f MiB\n", static_cast<double>(usage.ru_maxrss) / 1024);
  std::filesystem::remove_all(dir);
  if (frames) std::fclose(frames);
}
