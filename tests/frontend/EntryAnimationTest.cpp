// The seven entry animations: every entry tween's end, duration and delay, the way back on
// deactivation, the pulses and the spin that never stack, and time scale 0 freezing them all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "FrontendScene.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/UIRect.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

enum class Prop { X, Y, Scale };
// The type and element names find the object under its panel; the end value is in the units of the
// property, and the two times are in seconds.
struct EntryRow {
  const char* type;
  const char* element;
  Prop prop;
  float end;
  float duration;
  float delay;
};

// The rows are built once and handed out by reference, so the pointers to them kept during a check
// stay valid.
const std::vector<EntryRow>& Entries() {
  static const std::vector<EntryRow> rows{
      {"MainMenuAnimations", "woppleTitle", Prop::X, 0, 1.0f, 0.25f},
      {"MainMenuAnimations", "ballTitle", Prop::X, 0, 1.0f, 0.5f},
      {"MainMenuAnimations", "ballsBtn", Prop::Y, -80, 0.8f, 1.0f},
      {"MainMenuAnimations", "settingsBtn", Prop::Y, -210, 0.7f, 1.25f},
      {"MainMenuAnimations", "shareBtn", Prop::Y, -430, 0.6f, 1.5f},
      {"MainMenuAnimations", "leaderBoardBtn", Prop::Y, -430, 0.6f, 1.5f},
      {"MainMenuAnimations", "rateBtn", Prop::Y, -430, 0.6f, 1.5f},
      {"MainMenuAnimations", "tapToStartContainer", Prop::Y, -600, 0.5f, 2.0f},
      {"MainMenuAnimations", "instructionHandle", Prop::Y, -700, 0.3f, 2.0f},
      {"GameOverAnimations", "missionContainer", Prop::X, 0, 0.7f, 0.2f},
      {"GameOverAnimations", "earnDiamondsContainer", Prop::X, 0, 0.7f, 0.5f},
      {"GameOverAnimations", "ballsBtn", Prop::Y, -150, 0.8f, 0.75f},
      {"GameOverAnimations", "settingsBtn", Prop::Y, -280, 0.7f, 1.0f},
      {"GameOverAnimations", "shareBtn", Prop::Y, -500, 0.6f, 1.25f},
      {"GameOverAnimations", "leaderBoardBtn", Prop::Y, -500, 0.6f, 1.25f},
      {"GameOverAnimations", "rateBtn", Prop::Y, -500, 0.6f, 1.25f},
      {"GameOverAnimations", "retryBtn", Prop::Y, -480, 0.6f, 1.5f},
      {"SettingsAnimation", "settingsDialog", Prop::Y, 0, 0.5f, 0},
      {"ContinueGameAnimation", "continueGameDialog", Prop::Scale, 1, 0.5f, 0},
      {"MissionCompleteAnimation", "missionCompleteDialog", Prop::Scale, 1, 0.5f, 0},
      {"DiamondsRewardAnimation", "diamondsRewardDialog", Prop::Scale, 1, 0.5f, 0.2f},
      {"QuitAnimation", "quitGameDialog", Prop::Scale, 1, 0.5f, 0},
  };
  return rows;
}

// Boot makes panels for these types only, so a row's type has to be in this list for its element
// to be found.
const std::vector<std::string> kTypes{"MainMenuAnimations",    "GameOverAnimations",       "SettingsAnimation",
                                      "ContinueGameAnimation", "MissionCompleteAnimation", "DiamondsRewardAnimation",
                                      "QuitAnimation"};

// Turns the table's seconds into frame counts, which are right only while one harness step lasts
// 1/60 s.
constexpr int kFps = 60;

class EntryAnimationTest : public FrontendScene {
 protected:
  void SetUp() override { Boot(kTypes); }

  float Value(const EntryRow& r) {
    GameObject& o = Element(r.type, r.element);
    const Vec2 at = o.GetComponent<UIRect>()->anchoredPosition;
    switch (r.prop) {
      case Prop::X: return at.x;
      case Prop::Y: return at.y;
      case Prop::Scale: return o.transform().localScale().x;
    }
    return 0;
  }
  // These are the values the scene was built with. No row ends at its resting value, so a check
  // can tell an element that arrived from one that never moved.
  static float Rest(const EntryRow& r) { return r.prop == Prop::X ? kRestX : r.prop == Prop::Y ? kRestY : kRestScale; }
  static std::string Name(const EntryRow& r) { return std::string(r.type) + "." + r.element; }
  Vec3 ScaleOf(const char* type, const char* element) { return Element(type, element).transform().localScale(); }
  float SpinOf(const char* type, const char* element) {
    return Element(type, element).transform().localEulerAngles().z;
  }

  // Shows every panel, then checks each row just before its delay ends (still at rest) and
  // just after its duration (at its end value), stepping whole frames in order.
  void ShowAllAndCheckEveryEntry(const char* when) {
    // All panels are shown before the first step, so a single frame counter serves every row.
    for (const std::string& t : kTypes) PanelOf(t).SetActive(true);
    struct Check {
      int frame;
      const EntryRow* row;
      bool atEnd;
    };
    std::vector<Check> checks;
    for (const EntryRow& r : Entries()) {
      EXPECT_EQ(Value(r), Rest(r)) << Name(r) << " starts at rest " << when;
      // One frame of slack is kept on either side. The woppleTitle row, with delay 0.25 and
      // duration 1, is checked at frame 15 - 1 = 14 and at 75 + 1 = 76. A row without a delay has
      // no waiting time to check.
      if (r.delay > 0) checks.push_back({static_cast<int>(std::floor(r.delay * kFps)) - 1, &r, false});
      checks.push_back({static_cast<int>(std::ceil((r.delay + r.duration) * kFps)) + 1, &r, true});
    }
    // The world can only be stepped forwards, so the checks of all rows are merged into one
    // timeline.
    std::stable_sort(checks.begin(), checks.end(), [](const Check& a, const Check& b) { return a.frame < b.frame; });
    int frame = 0;
    for (const Check& c : checks) {
      // Steps only the difference from the last check; it is 0 when several rows fall on the same
      // frame, as the three small buttons of a panel do.
      harness->Step(c.frame - frame);
      frame = c.frame;
      if (c.atEnd) {
        EXPECT_NEAR(Value(*c.row), c.row->end, 1e-3f) << Name(*c.row) << " at frame " << frame << " " << when;
      } else {
        // Exact equality is right here, since nothing may have written to the element yet; the end
        // value is allowed a small error.
        EXPECT_EQ(Value(*c.row), Rest(*c.row)) << Name(*c.row) << " before its delay " << when;
      }
    }
  }
  void HideAll() {
    for (const std::string& t : kTypes) PanelOf(t).SetActive(false);
  }
  void ExpectAllAtRest(const char* when) {
    for (const EntryRow& r : Entries()) EXPECT_EQ(Value(r), Rest(r)) << Name(r) << " " << when;
  }
};

TEST_F(EntryAnimationTest, EveryEntryEndsWhereAndWhenItsRowSaysAndPlaysAgainAfterAHiding) {
  ShowAllAndCheckEveryEntry("at the first showing");
  HideAll();
  // No frame is stepped after the hiding, so the deactivation itself must have put the elements
  // back.
  ExpectAllAtRest("after hiding");
  ShowAllAndCheckEveryEntry("at the second showing");
}

TEST_F(EntryAnimationTest, TheRetryButtonIsInPlaceAfterTwoPointOneSeconds) {
  PanelOf("GameOverAnimations").SetActive(true);
  // The button waits 1.5 s and moves for 0.6 s, which is 126 frames, plus one of slack. Rounding
  // keeps the cast from cutting a product just below 126 down to 125.
  harness->Step(static_cast<int>(std::round(2.1 * kFps)) + 1);
  EXPECT_NEAR(Element("GameOverAnimations", "retryBtn").GetComponent<UIRect>()->anchoredPosition.y, -480, 1e-3f);
}

TEST_F(EntryAnimationTest, HidingInTheMiddleOfTheEntryPutsEverythingBackAndKeepsItThere) {
  for (const std::string& t : kTypes) PanelOf(t).SetActive(true);
  // At this point settingsDialog is done (0.5 s), woppleTitle is moving (0.25 to 1.25 s) and
  // retryBtn still waits for 1.5 s.
  harness->StepSeconds(1.1);  // some elements arrived, some on their way, some still waiting
  HideAll();
  ExpectAllAtRest("at once");
  // The latest entry would have ended at 2.5 s, so a tween that survived the hiding would have
  // moved its element by now.
  harness->StepSeconds(3);
  ExpectAllAtRest("after the entries would have ended");
}

// The endless loops of the shown panels: the tap-to-start box pulses, the retry button pulses
// and spins, the heart beats; a panel shown again adds none of them a second time.
TEST_F(EntryAnimationTest, PulsesAndTheSpinRunOnceHoweverOftenAPanelIsShown) {
  const std::vector<std::string> loopers{"MainMenuAnimations", "GameOverAnimations", "ContinueGameAnimation"};
  TweenRunner& tweens = harness->world().tweens();
  for (const std::string& t : loopers) PanelOf(t).SetActive(true);
  harness->StepSeconds(3);  // every entry is over: only the endless loops run
  const size_t loops = tweens.Count();
  EXPECT_EQ(loops, 4u) << "the box's pulse, the retry button's pulse and spin, the heart";
  for (int showing = 0; showing < 3; ++showing) {
    for (const std::string& t : loopers) PanelOf(t).SetActive(false);
    for (const std::string& t : loopers) PanelOf(t).SetActive(true);
    // The replayed entries count as tweens too, so they must run out before the count is compared;
    // the longest takes 2.5 s.
    harness->StepSeconds(3);
    EXPECT_EQ(tweens.Count(), loops) << "after showing again " << showing + 1 << " times";
  }
  // One pulse swings between the element's own size and 1.1 times it, one spin turns steadily.
  float lowest = 10, highest = 0, turned = 0;
  float lastAngle = SpinOf("GameOverAnimations", "retryBtn");
  for (int f = 0; f < 2 * kFps; ++f) {
    harness->Step();
    const float s = ScaleOf("GameOverAnimations", "retryBtn").x;
    lowest = std::min(lowest, s);
    highest = std::max(highest, s);
    const float angle = SpinOf("GameOverAnimations", "retryBtn");
    if (angle != lastAngle) turned += 1;
    lastAngle = angle;
  }
  EXPECT_NEAR(lowest, 1.0f, 0.01f);
  EXPECT_NEAR(highest, 1.1f, 0.01f);
  // More than 60 of the 120 sampled frames must show a new angle, so a spin that stopped early
  // fails.
  EXPECT_GT(turned, kFps) << "the retry button keeps turning";
  const Vec3 box = ScaleOf("MainMenuAnimations", "tapToStartContainer");
  EXPECT_GE(box.x, 1.0f - 1e-4f);
  // A second pulse begun from an already swollen size would aim past this limit: 1.05 * 1.1 is
  // 1.155.
  EXPECT_LE(box.x, 1.1f + 1e-4f);
}

TEST_F(EntryAnimationTest, TheHeartBeatsFromTheDialogsCreationAndKeepsBeatingWhenItCloses) {
  PanelOf("ContinueGameAnimation").SetActive(true);
  harness->Step(kFps / 2);
  EXPECT_NEAR(ScaleOf("ContinueGameAnimation", "heart").x, 1.1f, 0.01f) << "one beat out from its resting size";
  PanelOf("ContinueGameAnimation").SetActive(false);
  EXPECT_EQ(ScaleOf("ContinueGameAnimation", "continueGameDialog"), Vec3(kRestScale));
  const float closed = ScaleOf("ContinueGameAnimation", "heart").x;
  // A quarter second is half of the 0.5 s beat checked above, so the heart is caught between its
  // turning points; after a full swing out and back it could show the same size again.
  harness->StepSeconds(0.25);
  EXPECT_NE(ScaleOf("ContinueGameAnimation", "heart").x, closed) << "the heart is not put back nor stopped";
}

TEST_F(EntryAnimationTest, AtTimeScaleZeroEveryTweenStandsStill) {
  for (const std::string& t : kTypes) PanelOf(t).SetActive(true);
  harness->StepSeconds(1.1);
  // Holds one value for each row, in table order, so the loop below can compare by index.
  std::vector<float> before;
  for (const EntryRow& r : Entries()) before.push_back(Value(r));
  const Vec3 heart = ScaleOf("ContinueGameAnimation", "heart");
  const Vec3 box = ScaleOf("MainMenuAnimations", "tapToStartContainer");
  const float spin = SpinOf("GameOverAnimations", "retryBtn");
  harness->world().time().timeScale = 0;  // a rewarded video is on screen
  // Three seconds would carry every entry past its end if time ran, those still in their delay
  // included, so unchanged values prove that delays stand still too.
  harness->StepSeconds(3);
  for (size_t i = 0; i < Entries().size(); ++i) EXPECT_EQ(Value(Entries()[i]), before[i]) << Name(Entries()[i]);
  EXPECT_EQ(ScaleOf("ContinueGameAnimation", "heart"), heart);
  EXPECT_EQ(ScaleOf("MainMenuAnimations", "tapToStartContainer"), box);
  EXPECT_EQ(SpinOf("GameOverAnimations", "retryBtn"), spin);
  harness->world().time().timeScale = 1;
  // With the 1.1 s before the pause this makes 3.1 s of game time, more than the 2.5 s the longest
  // entry needs.
  harness->StepSeconds(2);
  for (const EntryRow& r : Entries()) EXPECT_NEAR(Value(r), r.end, 1e-3f) << Name(r) << " goes on after the video";
}

}  // namespace
