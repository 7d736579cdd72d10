// Fifty runs of the whole game drawn offscreen and played by the autopilot: everything a run or a
// panel makes (GL textures, buffers and vertex arrays, fonts, sound chunks, open files, scene
// objects) is given back or reused, so what is alive as the last runs start is what was alive as
// the early ones started. The counts are the platform's own, so the check is the same on every
// machine; the figures in seconds and megabytes belong to bench/soak.sh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/autopilot/Autopilot.h"
#include "platform/audio/Audio.h"
#include "platform/engine/World.h"
#include "platform/render/FontCache.h"
#include "platform/render/GlObjects.h"
#include "platform/window/Presentation.h"
#include "testing/Harness.h"
#include "testing/Sanitized.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

struct Alive {
  int64_t files = 0;
  int64_t textures = 0;
  int64_t buffers = 0;
  int64_t vertexArrays = 0;
  int64_t fonts = 0;
  int64_t soundChunks = 0;
  int64_t objects = 0;
};

int64_t OpenFiles() {
  int64_t n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

Alive Count(const World& world) {
  const gl::LiveObjects& gl = gl::Live();
  const Audio* audio = world.GetService<Audio>();
  return {OpenFiles(),
          gl.textures,
          gl.buffers,
          gl.vertexArrays,
          FontCache::Live(),
          audio ? static_cast<int64_t>(audio->CachedClips()) : 0,
          static_cast<int64_t>(world.ObjectCount())};
}

struct Kind {
  const char* name;
  int64_t Alive::*count;
  // What may differ between two starts of a run: texts and sprites stay cached for two seconds
  // after they were last drawn, so what is alive depends a little on which panels showed just
  // before (the results panel, a dialog, a video). A leak of one a run adds 35 over the runs
  // compared.
  int64_t slack;
};
// (The segments laid first are drawn at random, so the scene's objects differ most.)
constexpr Kind kKinds[] = {
    {"GL textures", &Alive::textures, 12},    {"GL buffers", &Alive::buffers, 0},
    {"GL vertex arrays", &Alive::vertexArrays, 0}, {"fonts", &Alive::fonts, 6},
    {"sound chunks", &Alive::soundChunks, 2}, {"scene objects", &Alive::objects, 25},
};

// Under AddressSanitizer the fifty runs take five times as long and its own bookkeeping grows;
// what it is there for (bad accesses, leaks at exit) the shorter tests of whole runs meet too.
TEST(Soak, FiftyDrawnRunsGiveBackWhatEachRunAndPanelMade) {
  if (kSanitized) GTEST_SKIP() << "counted in the plain build";
  // One rasterising thread: the drawing is what is counted, not how fast it goes, and the other
  // tests share the machine.
  setenv("LP_NUM_THREADS", "0", 0);
  Harness::Options options;
  options.seed = 5;
  options.scene = "Loading";
  Harness h(options);
  PresentationOptions po;
  po.offscreen = true;
  po.width = 108;  // a fifth of the portrait window: the same panels and runs, fewer pixels to fill
  po.height = 192;
  auto presentation = Presentation::Open(h.world(), po);
  // A short steer ends each run at the first obstacles; the panels between runs are the same.
  Autopilot autopilot(h.world(), Autopilot::Settings{1});

  constexpr size_t kRuns = 50, kWindow = 10, kEarly = 5;
  struct Sample {
    size_t runsEnded;
    Alive alive;
  };
  std::vector<Sample> starts;  // taken on the first frame of every run (a continued one too)
  const int maxFrames = static_cast<int>(kRuns + 1) * 60 * 60;  // a minute of game time a run at most
  for (int frame = 0; frame < maxFrames && autopilot.scores().size() < kRuns; ++frame) {
    const bool wasRunning = autopilot.screen() == Screen::Run;
    autopilot.Act();
    if (autopilot.screen() == Screen::Run && !wasRunning)
      starts.push_back({autopilot.scores().size(), Count(h.world())});
    ASSERT_TRUE(presentation->RunFrame());
  }
  ASSERT_EQ(autopilot.scores().size(), kRuns) << "the autopilot played only " << autopilot.scores().size() << " runs";

  // The most of each kind alive at the starts of runs 6 to 15 and at the last ten starts.
  auto most = [&](auto first, auto last) {
    Alive m;
    for (const Kind& k : kKinds) m.*k.count = 0;
    for (auto s = first; s != last; ++s)
      for (const Kind& k : kKinds) m.*k.count = std::max(m.*k.count, s->alive.*k.count);
    return m;
  };
  const auto earlyBegin = std::find_if(starts.begin(), starts.end(), [](const Sample& s) { return s.runsEnded >= kEarly; });
  ASSERT_GE(std::distance(earlyBegin, starts.end()), static_cast<long>(3 * kWindow));
  const Alive early = most(earlyBegin, earlyBegin + kWindow);
  const Alive late = most(starts.end() - kWindow, starts.end());

  std::ostringstream table;
  table << "at each start (open files, textures, buffers, vertex arrays, fonts, sound chunks, objects):\n";
  for (const Sample& s : starts) {
    table << "after " << s.runsEnded << " runs: " << s.alive.files;
    for (const Kind& k : kKinds) table << " " << s.alive.*k.count;
    table << "\n";
  }
  // Files are opened at start-up (the store, the sound and display devices) and by nothing after.
  const auto moreFiles = std::find_if(starts.begin(), starts.end(), [&](const Sample& s) {
    return s.alive.files != starts.front().alive.files;
  });
  EXPECT_TRUE(moreFiles == starts.end()) << "open files changed after " << moreFiles->runsEnded << " runs\n"
                                         << table.str();
  for (const Kind& k : kKinds)
    EXPECT_LE(late.*k.count, early.*k.count + k.slack)
        << k.name << ": at most " << early.*k.count << " alive as runs " << kEarly + 1 << " on started, "
        << late.*k.count << " as the last ones did\n"
        << table.str();
}

}  // namespace
