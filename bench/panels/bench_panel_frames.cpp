// What the interface costs while panels move, in the game's own scene drawn offscreen: the
// main menu at rest, the ball panel sliding in, at rest and sliding out (twice), the main menu closed and
// opened again twice (its rows slide in, its start button pulses), and the quit dialog growing
// in three times (it scales up from nothing in 0.5 s). For each stretch: frames,
// median and longest frame, the longest over the median, draw calls and texture uploads a frame.
// Every frame is timed whole (events, behaviours, drawing) up to glFinish.
// The peak resident memory of the whole process comes last.
//   taskset -c 0,1 env LP_NUM_THREADS=2 build/bench/panels/panel_frames_bench [PICTURE_FOLDER|-] [WxH]
#include <epoxy/gl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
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
  const char* name;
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

  // Frames until `path` shows (at most `frames`).
  void RunUntilShown(const char* path, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (const GameObject* o = world().Find(path); o && o->activeInHierarchy()) return;
      presentation_->RunFrame();
      glFinish();
    }
  }
  Stretch Run(const char* name, int frames) {
    Stretch s{name, {}};
    for (int i = 0; i < frames; ++i) {
      const gl::Counters before = gl::Counted();
      const auto t0 = std::chrono::steady_clock::now();
      presentation_->RunFrame();
      glFinish();
      s.ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
      const uint64_t draws = gl::Counted().drawCalls - before.drawCalls;
      s.draws += draws;
      s.mostDraws = std::max(s.mostDraws, draws);
      const uint64_t uploads = gl::Counted().textureUploads - before.textureUploads;
      s.uploads += uploads;
      s.mostUploads = std::max(s.mostUploads, uploads);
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
};

void Print(const Stretch& s) {
  const double median = Median(s.ms), longest = *std::max_element(s.ms.begin(), s.ms.end());
  const double n = static_cast<double>(s.ms.size());
  char rest[16] = "-";
  if (s.rest > 0) std::snprintf(rest, sizeof rest, "%.2f", longest / s.rest);
  std::printf("%-30s %6zu %9.2f %9.2f %7.2f %8s %9.1f %9zu %9.2f %6zu\n", s.name, s.ms.size(), median, longest,
              longest / median, rest, static_cast<double>(s.draws) / n, static_cast<size_t>(s.mostDraws),
              static_cast<double>(s.uploads) / n, static_cast<size_t>(s.mostUploads));
}

// A stretch measured against the rest before it.
Stretch After(Stretch s, const Stretch& rest) {
  s.rest = Median(rest.ms);
  return s;
}

}  // namespace
}  // namespace wopple

int main(int argc, char** argv) {
  using namespace wopple;
  const char* pictures = argc > 1 && std::string(argv[1]) != "-" ? argv[1] : nullptr;
  int width = 540, height = 960;
  if (argc > 2 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2) {
    std::fprintf(stderr, "usage: %s [PICTURE_FOLDER|-] [WxH]\n", argv[0]);
    return 2;
  }
  const auto dir = std::filesystem::temp_directory_path() / ("wopple-panel-frames-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  {
    Bench b(dir, width, height);
    std::vector<Stretch> stretches;
    std::deque<std::string> names;  // the stretches' names that are made here
    b.RunUntilShown("Canvas/MainMenuPanel", 600);  // the splash and the flash
    stretches.push_back(b.Run("main menu entry, 1st", 150));
    stretches.push_back(b.Run("main menu at rest", 120));
    b.Picture(pictures, "main-menu");
    SendScreenMessage(b.world(), GameConstants::ACTIVATE_BALLS_SHOP_PANEL, true);
    stretches.push_back(b.Run("ball panel slides in", 66));
    stretches.push_back(b.Run("ball panel at rest", 120));
    const Stretch ballRest = stretches.back();
    b.Picture(pictures, "ball-panel");
    if (auto* panel = b.world().FindObjectOfType<BallsPanelController>()) panel->PlaySlideOutScreenAnimation();
    stretches.push_back(After(b.Run("ball panel slides out", 66), ballRest));
    b.Run("main menu", 180);
    SendScreenMessage(b.world(), GameConstants::ACTIVATE_BALLS_SHOP_PANEL, true);
    stretches.push_back(b.Run("ball panel slides in, 2nd", 66));
    if (auto* panel = b.world().FindObjectOfType<BallsPanelController>()) panel->PlaySlideOutScreenAnimation();
    stretches.push_back(After(b.Run("ball panel slides out, 2nd", 66), ballRest));
    b.Run("main menu", 180);
    // The settings dialog and the panels of a run, each opened for the first time over the menu.
    for (const auto& [message, name] : {std::pair{GameConstants::ACTIVATE_SETTINGS_DIALOG, "settings"},
                                        std::pair{GameConstants::ACTIVATE_PAUSE_PANEL, "pause panel"},
                                        std::pair{GameConstants::ACTIVATE_GAME_CONTINUE_DIALOG, "continue dialog"},
                                        std::pair{GameConstants::ACTIVATE_MISSION_COMPLETE_DIALOG, "mission dialog"},
                                        std::pair{GameConstants::ACTIVATE_GAME_OVER_PANEL, "results"}}) {
      const Stretch rest = b.Run("before", 60);
      SendScreenMessage(b.world(), message, true);
      stretches.push_back(b.Run(names.emplace_back(std::string(name) + " opens, 1st").c_str(), 60));
      const Stretch open = b.Run("open", 60);
      SendScreenMessage(b.world(), message, false);
      stretches.push_back(After(b.Run(names.emplace_back(std::string(name) + " closes").c_str(), 60), open));
      b.Run("after", 120);
      (void)rest;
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
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak resident memory %.1f MiB\n", static_cast<double>(usage.ru_maxrss) / 1024);
  std::filesystem::remove_all(dir);
}
