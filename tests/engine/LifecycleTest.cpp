/*
 * Drives a World one fixed frame at a time and compares the calls its objects receive with exact
 * expected sequences. Recorder components append label and event to a log owned by the test, and
 * Drain empties that log between steps, so an expectation covers just what happened since the
 * previous one. The MidFrame table makes a change from inside one of A's callbacks and checks both
 * that frame and the next. The later tests also use handles, message results and lookups where the
 * log alone would not show the outcome.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "testing/Frames.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

using Log = std::vector<std::string>;

// One fixed step per frame: frames of exactly 0.02 s.
constexpr double kStepFrame = 0.02;

// Swapping empties the caller's vector in place, so the pointer each Recorder holds to it stays
// valid and later events land in the same log.
Log Drain(Log& log) {
  Log out;
  out.swap(log);
  return out;
}

TEST(Lifecycle, OrderOfOneObjectOverItsLife) {
  Log log;  // outlives the world, whose end still reports OnDisable and OnDestroy
  World world;
  GameObject& o = world.CreateObject("A");
  AddRecorder(o, log, "A");
  EXPECT_EQ(Drain(log), (Log{"A:Awake", "A:OnEnable"}));

  world.Frame(kStepFrame);
  // One 0.02 s frame gives exactly one FixedUpdate, and Start comes before it. Start belongs to
  // the first frame only: after the reactivation below, neither Awake nor Start is expected again.
  EXPECT_EQ(Drain(log), (Log{"A:Start", "A:FixedUpdate", "A:Update", "A:LateUpdate"}));

  o.SetActive(false);
  EXPECT_EQ(Drain(log), (Log{"A:OnDisable"}));
  world.Frame(kStepFrame);
  EXPECT_TRUE(Drain(log).empty());

  o.SetActive(true);
  world.Frame(kStepFrame);
  EXPECT_EQ(Drain(log), (Log{"A:OnEnable", "A:FixedUpdate", "A:Update", "A:LateUpdate"}));

  world.Destroy(o);
  EXPECT_TRUE(Drain(log).empty()) << "destruction waits for the end of the frame";
  EXPECT_TRUE(o.ref()) << "the object exists until the frame ends";
  // An object marked for destruction gets no FixedUpdate, Update or LateUpdate in this frame, only
  // the two closing calls. The reference o must not be used afterwards.
  world.Frame(kStepFrame);
  EXPECT_EQ(Drain(log), (Log{"A:OnDisable", "A:OnDestroy"}));
}

// One table row. The first expected list covers the frame in which the change runs, including
// events the change itself causes; the second covers the frame after it, where the new state has
// settled.
struct MidFrameCase {
  const char* name;
  const char* trigger;  // which of A's calls does the change
  // Receives the log as well, so that an object made by the change can record into the same
  // sequence as A and B.
  std::function<void(World&, GameObject& a, GameObject& b, Log&)> change;
  Log expectedFrame1;
  Log expectedFrame2;
};

class MidFrame : public ::testing::TestWithParam<MidFrameCase> {};

TEST_P(MidFrame, ChangesInsideCallbacksFollowTheWrittenOrder) {
  const MidFrameCase& c = GetParam();
  Log log;  // outlives the world, whose end still reports OnDisable and OnDestroy
  World world;
  GameObject& a = world.CreateObject("A");
  GameObject& b = world.CreateObject("B");
  Recorder& ra = AddRecorder(a, log, "A");
  AddRecorder(b, log, "B");
  world.Frame(kStepFrame);  // both started
  // Drops Awake, OnEnable, Start and the first frame's calls, so the table rows begin with two
  // objects already running.
  log.clear();
  bool done = false;
  // Installed after the first frame so that the trigger fires in the second. Recorder logs an
  // event before running this action, which is why "A:Update" stands ahead of "C:Awake" in the
  // first row.
  ra.during = [&](const std::string& event) {
    if (done || event != c.trigger) return;
    // Set before the change runs, so an event that the change raises on A cannot enter it again.
    // It also keeps the next frame's trigger quiet; otherwise the first row would create a second
    // C in frame two.
    done = true;
    c.change(world, a, b, log);
  };
  world.Frame(kStepFrame);
  EXPECT_EQ(Drain(log), c.expectedFrame1);
  world.Frame(kStepFrame);
  EXPECT_EQ(Drain(log), c.expectedFrame2);
}

// When an object joins decides what it still gets. C made during Update is awoken at once but
// waits for the next frame to get Start and its frame calls. C activated during FixedUpdate misses
// that FixedUpdate, yet gets Start before the Update phase and takes part in the rest of the
// frame.
INSTANTIATE_TEST_SUITE_P(
    Table, MidFrame,
    ::testing::Values(
        MidFrameCase{"CreatedInUpdateStartsNextFrame", "Update",
                     [](World& w, GameObject&, GameObject&, Log& log) { AddRecorder(w.CreateObject("C"), log, "C"); },
                     {"A:FixedUpdate", "B:FixedUpdate", "A:Update", "C:Awake", "C:OnEnable", "B:Update",
                      "A:LateUpdate", "B:LateUpdate"},
                     {"C:Start", "A:FixedUpdate", "B:FixedUpdate", "C:FixedUpdate", "A:Update", "B:Update",
                      "C:Update", "A:LateUpdate", "B:LateUpdate", "C:LateUpdate"}},
        MidFrameCase{"DeactivatedLaterInTheListMissesItsUpdate", "Update",
                     [](World&, GameObject&, GameObject& b, Log&) { b.SetActive(false); },
                     {"A:FixedUpdate", "B:FixedUpdate", "A:Update", "B:OnDisable", "A:LateUpdate"},
                     {"A:FixedUpdate", "A:Update", "A:LateUpdate"}},
        MidFrameCase{"ActivatedInFixedUpdateGetsThisFramesUpdate", "FixedUpdate",
                     [](World& w, GameObject&, GameObject&, Log& log) {
                       GameObject& c = w.CreateObject("C");
                       // Switched off before the Recorder is added, so adding it logs nothing.
                       // Awake and OnEnable then both come from SetActive(true), between A's and
                       // B's FixedUpdate.
                       c.SetActive(false);
                       AddRecorder(c, log, "C");
                       c.SetActive(true);
                     },
                     {"A:FixedUpdate", "C:Awake", "C:OnEnable", "B:FixedUpdate", "C:Start", "A:Update", "B:Update",
                      "C:Update", "A:LateUpdate", "B:LateUpdate", "C:LateUpdate"},
                     {"A:FixedUpdate", "B:FixedUpdate", "C:FixedUpdate", "A:Update", "B:Update", "C:Update",
                      "A:LateUpdate", "B:LateUpdate", "C:LateUpdate"}},
        MidFrameCase{"DestroyedMidFrameGetsNoMoreCallsThenGoes", "Update",
                     [](World& w, GameObject&, GameObject& b, Log&) { w.Destroy(b); },
                     {"A:FixedUpdate", "B:FixedUpdate", "A:Update", "A:LateUpdate", "B:OnDisable", "B:OnDestroy"},
                     {"A:FixedUpdate", "A:Update", "A:LateUpdate"}},
        MidFrameCase{"DestroysItselfInLateUpdate", "LateUpdate",
                     [](World& w, GameObject& a, GameObject&, Log&) { w.Destroy(a); },
                     {"A:FixedUpdate", "B:FixedUpdate", "A:Update", "B:Update", "A:LateUpdate", "B:LateUpdate",
                      "A:OnDisable", "A:OnDestroy"},
                     {"B:FixedUpdate", "B:Update", "B:LateUpdate"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Lifecycle, ChildrenFollowTheirParentsActivation) {
  Log log;  // outlives the world, whose end still reports OnDisable and OnDestroy
  World world;
  GameObject& parent = world.CreateObject("P");
  GameObject& child = world.CreateObject("C", &parent.transform());
  GameObject& off = world.CreateObject("Off", &parent.transform());
  // Off is inactive by its own flag, not through its parent, so its Recorder stays silent when
  // added while P and C are awoken.
  off.SetActive(false);
  AddRecorder(parent, log, "P");
  AddRecorder(child, log, "C");
  AddRecorder(off, log, "Off");
  EXPECT_EQ(Drain(log), (Log{"P:Awake", "P:OnEnable", "C:Awake", "C:OnEnable"})) << "an inactive object is not awoken";

  parent.SetActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  EXPECT_EQ(Drain(log), (Log{"P:OnDisable", "C:OnDisable"}));

  off.SetActive(true);  // still under an inactive parent
  EXPECT_FALSE(off.activeInHierarchy());
  EXPECT_TRUE(Drain(log).empty());

  parent.SetActive(true);
  // P and C were awoken earlier and get only OnEnable. Off gets its first Awake here, because its
  // own flag was set while P was still inactive and took effect only now.
  EXPECT_EQ(Drain(log), (Log{"P:OnEnable", "C:OnEnable", "Off:Awake", "Off:OnEnable"}));
}

TEST(Lifecycle, ReparentingUnderAnInactiveParentDisables) {
  Log log;  // outlives the world, whose end still reports OnDisable and OnDestroy
  World world;
  GameObject& hidden = world.CreateObject("Hidden");
  hidden.SetActive(false);
  GameObject& o = world.CreateObject("O");
  AddRecorder(o, log, "O");
  log.clear();
  o.transform().SetParent(&hidden.transform());
  EXPECT_EQ(Drain(log), (Log{"O:OnDisable"}));
  o.transform().SetParent(nullptr);
  EXPECT_EQ(Drain(log), (Log{"O:OnEnable"}));
}

TEST(Lifecycle, DestroyingAParentTakesItsChildrenAndInvalidatesHandles) {
  Log log;  // outlives the world, whose end still reports OnDisable and OnDestroy
  World world;
  GameObject& parent = world.CreateObject("P");
  GameObject& child = world.CreateObject("C", &parent.transform());
  AddRecorder(parent, log, "P");
  AddRecorder(child, log, "C");
  // Handles are taken while both objects exist, because the references parent and child dangle
  // once the frame below has ended. A handle can still be tested then.
  const ObjectRef p = parent.ref(), c = child.ref();
  log.clear();
  world.Destroy(parent);
  world.Frame(kStepFrame);
  // Calls go through the whole subtree in stages: both objects are disabled, parent first, before
  // either gets OnDestroy.
  EXPECT_EQ(Drain(log), (Log{"P:OnDisable", "C:OnDisable", "P:OnDestroy", "C:OnDestroy"}));
  EXPECT_FALSE(p);
  EXPECT_FALSE(c);
  EXPECT_EQ(world.ObjectCount(), 0u);
  // A new object in the freed slot is not mistaken for the old one.
  GameObject& again = world.CreateObject("again");
  EXPECT_FALSE(p);
  EXPECT_TRUE(again.ref());
}

TEST(Lifecycle, DelayedDestructionCountsGameTime) {
  World world;
  GameObject& o = world.CreateObject("O");
  world.Destroy(o, 0.5f);
  // Destroy has only scheduled the end, so a handle taken now is still valid.
  const ObjectRef ref = o.ref();
  world.time().timeScale = 0;
  Step(world, 120);
  EXPECT_TRUE(ref) << "no game time passes at time scale 0";
  world.time().timeScale = 1;
  // The 120 steps at scale 0 must not count towards the 0.5 s. At scale 1 the object outlives 29
  // steps and is gone after 31; the state after step 30 is not checked.
  Step(world, 29);
  EXPECT_TRUE(ref);
  Step(world, 2);
  EXPECT_FALSE(ref);
}

TEST(Lifecycle, DisabledComponentGetsNoFrameCallsButKeepsItsObject) {
  Log log;  // outlives the world, whose end still reports OnDisable and OnDestroy
  World world;
  GameObject& o = world.CreateObject("O");
  Recorder& r = AddRecorder(o, log, "O");
  world.Frame(kStepFrame);
  log.clear();
  r.SetEnabled(false);
  world.Frame(kStepFrame);
  // A single entry for both the SetEnabled call and the whole frame after it: the disabled
  // component got no frame calls.
  EXPECT_EQ(Drain(log), (Log{"O:OnDisable"}));
  r.SetEnabled(true);
  EXPECT_EQ(Drain(log), (Log{"O:OnEnable"}));
}

// Registers its handlers in Awake, which runs inside AddComponent, so the object can answer
// messages as soon as the component is added, without a frame. Each handler stores its name and
// argument, which lets the test check order and values together.
class Answers : public Behaviour {
 public:
  std::vector<std::pair<std::string, bool>> got;
  void Awake() override {
    OnMessage("ActivateGamePlay", &Answers::Play);
    OnMessage("ActivateMainMenuPanel", &Answers::Menu);
  }
  void Play(bool v) { got.emplace_back("play", v); }
  void Menu(bool v) { got.emplace_back("menu", v); }
};

TEST(Messages, NamedMessageReachesItsHandlerAndNoReceiverIsFine) {
  World world;
  GameObject& camera = world.CreateObject("Main Camera");
  auto& answers = camera.AddComponent<Answers>();
  // The result tells whether a handler was reached, so an unknown name gives false rather than an
  // error.
  EXPECT_TRUE(camera.SendMessage("ActivateGamePlay", true));
  EXPECT_TRUE(camera.SendMessage("ActivateMainMenuPanel", false));
  EXPECT_FALSE(camera.SendMessage("NobodyListens", true));
  EXPECT_EQ(answers.got, (std::vector<std::pair<std::string, bool>>{{"play", true}, {"menu", false}}));
  camera.SetActive(false);
  EXPECT_FALSE(camera.SendMessage("ActivateGamePlay", true)) << "an inactive object gets no messages";
}

TEST(Find, ByTagSeesOnlyActiveObjects) {
  World world;
  GameObject& a = world.CreateObject("a");
  a.SetTag("Player");
  GameObject& b = world.CreateObject("b");
  b.SetTag("Player");
  b.SetActive(false);
  EXPECT_EQ(world.FindWithTag("Player"), &a);
  EXPECT_EQ(world.FindGameObjectsWithTag("Player").size(), 1u);
  // With a switched off too, both tagged objects are inactive and the lookup gives null, not an
  // inactive match.
  a.SetActive(false);
  EXPECT_EQ(world.FindWithTag("Player"), nullptr);
  EXPECT_EQ(world.Find("b"), &b) << "find by name sees inactive roots";
}

}  // namespace
