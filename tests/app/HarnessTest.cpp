/*
 * Checks the test harness itself: injected input reaches a behaviour frame by frame, a seed
 * repeats a run, the store has its own folder, and scenes change between frames. The fixture
 * builds a small content folder, and scene files written there name the behaviours defined here.
 * Both the scene file and the registration of its component types come before the Harness that
 * loads them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/Application.h"
#include "testing/GameConfig.h"
#include "testing/Harness.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

// Writes what it sees each frame: touch phases, pointer presses, the back key, a random draw.
class InputProbe : public Behaviour {
 public:
  // One entry for each Update, so an index into it is a frame number counted from 0.
  std::vector<std::string> seen;
  float label = 0;
  // Ties the key "label" in the scene file to the member. The file says 7 and the default is 0, so
  // reading 7 shows that the file's value arrived.
  static void DeclareFields(FieldList<InputProbe>& f) { f.Add("label", &InputProbe::label); }
  // Touches come first in the text because the test compares the start of each entry, as in
  // "Moved@140 ". The random draw is made in every frame, with or without input, so a different
  // seed shows up even in idle frames.
  void Update() override {
    Input& in = *world().GetService<Input>();
    std::string frame;
    for (const Touch& t : in.touches()) frame += std::string(TouchPhaseName(t.phase)) + "@" + std::to_string(int(t.position.x)) + " ";
    if (in.GetMouseButtonDown(0)) frame += "press ";
    if (in.BackPressed()) frame += "back ";
    frame += std::to_string(world().random().Range(0, 1000));
    seen.push_back(frame);
  }
};

class HarnessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(std::getenv("WOPPLE_CONTENT"), nullptr) << "run through ctest, which names the content folder";
    // SetUp runs before each test, so one process may register the same name several times.
    ComponentRegistry::Instance().Register<InputProbe>("InputProbe");
    std::filesystem::create_directories(content / "scenes");
    CopyGameConfig(content.path());
    std::ofstream(content / "scenes" / "Probe.json")
        << R"({"objects": [{"name": "Probe", "components": [{"type": "InputProbe", "label": 7}]}]})";
  }
  // Builds a new Harness for each call, so two plays share only the content folder. The list is
  // copied out before the harness, which holds the probe, is destroyed.
  std::vector<std::string> Play(uint64_t seed) {
    Harness::Options options;
    options.seed = seed;
    options.scene = "Probe";
    options.contentDir = content.path();
    Harness h(options);
    auto* probe = h.FindBehaviour<InputProbe>();
    // EXPECT, because gtest's ASSERT macros only work in functions that return void.
    EXPECT_NE(probe, nullptr);
    EXPECT_EQ(probe->label, 7);
    h.TouchBegan({100, 500});
    h.Step();
    h.Step();  // held still
    h.TouchMoved({140, 500});
    h.Step();
    h.TouchEnded({140, 500});
    h.Step();
    // The five Step calls account for five of the seven entries the test expects. Click runs the
    // other two frames itself, with the press in entry 4, while Back waits for the next Step and
    // shows in entry 6.
    h.Click({10, 10});
    h.Back();
    h.Step();
    return probe->seen;
  }
  TempDir content;
};

TEST_F(HarnessTest, InjectedInputArrivesFrameByFrameAndASeedRepeatsTheRun) {
  const std::vector<std::string> a = Play(5);
  ASSERT_EQ(a.size(), 7u);
  // rfind with position 0 matches only at the start of the text.
  EXPECT_EQ(a[0].rfind("Began@100 ", 0), 0u) << a[0];
  EXPECT_EQ(a[1].rfind("Stationary@100 ", 0), 0u) << a[1];
  EXPECT_EQ(a[2].rfind("Moved@140 ", 0), 0u) << a[2];
  EXPECT_EQ(a[3].rfind("Ended@140 ", 0), 0u) << a[3];
  EXPECT_NE(a[4].find("press"), std::string::npos) << a[4];
  EXPECT_NE(a[6].find("back"), std::string::npos) << a[6];
  EXPECT_EQ(Play(5), a) << "the same seed and input give the same run";
  EXPECT_NE(Play(6), a) << "another seed draws other numbers";
}

TEST_F(HarnessTest, StoreLivesInItsOwnTemporaryFolder) {
  Harness::Options options;
  options.contentDir = content.path();
  Harness h(options);
  h.Step();
  EXPECT_TRUE(std::filesystem::exists(h.dataDir() / "prefs.sqlite3"));
}

}  // namespace

namespace {

// The first scene of the game only hands over to the next one.
class HandOver : public Behaviour {
 public:
  std::string next;
  bool quit = false;
  static void DeclareFields(FieldList<HandOver>& f) { f.Add("next", &HandOver::next).Add("quit", &HandOver::quit); }
  // The sleep setting is made before the scene is replaced, and the test reads it once this object
  // is gone: it has to outlast the scene.
  void Start() override {
    auto* app = world().GetService<Application>();
    app->SetSleepTimeout(Application::kNeverSleep);
    if (quit) app->Quit();
    else app->LoadSceneAsync(next);
  }
};

TEST_F(HarnessTest, LoadingASceneReplacesTheCurrentOneAtTheFrameBoundary) {
  ComponentRegistry::Instance().Register<HandOver>("HandOver");
  // "quit" is left out, so it stays false and Start takes the branch that loads Probe.
  std::ofstream(content / "scenes" / "Loading.json")
      << R"({"objects": [{"name": "Loader", "components": [{"type": "HandOver", "next": "Probe"}]}]})";
  Harness::Options options;
  options.scene = "Loading";
  options.contentDir = content.path();
  Harness h(options);
  auto* app = h.world().GetService<Application>();
  EXPECT_EQ(app->activeScene(), "Loading");
  h.Step();  // Start asks for the next scene; the loader goes at the end of this frame
  EXPECT_EQ(h.Find("Loader"), nullptr);
  EXPECT_EQ(app->sleepTimeout(), Application::kNeverSleep);
  // Between the two steps the loader is already gone; the new scene is there only after this one.
  h.Step();
  EXPECT_NE(h.Find("Probe"), nullptr);
  EXPECT_EQ(app->activeScene(), "Probe");
  EXPECT_FALSE(app->quitRequested());
  EXPECT_TRUE(std::filesystem::is_directory(app->temporaryCachePath()));
  EXPECT_EQ(app->temporaryCachePath().parent_path(), h.dataDir());
}

}  // namespace
