// Steering on the game's own content at the frame rates players' screens run at: the same drag and
// the same key hold move the ball the same distance sideways whatever the frame rate, and a held
// key takes the ball from the middle of the lane to its edge in about a quarter of a second.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "balls/BallController.h"
#include "core/GameController.h"
#include "core/ScreenController.h"
#include "shared/ScreenMessage.h"
#include "shared/MissionManager.h"
#include "testing/Harness.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

struct FrameRate {
  const char* name;
  double dt;
};
const std::vector<FrameRate> kFrameRates{{"30 fps", 1.0 / 30}, {"60 fps", 1.0 / 60}, {"144 fps", 1.0 / 144}, {"240 fps", 1.0 / 240}};

// What the player does, as a function of the seconds since it began: the finger's sideways
// offset in pixels from where it went down, or a held steering key.
struct Gesture {
  const char* name;
  double seconds;                       // a whole number of frames at every rate above
  std::function<float(double)> finger;  // empty: a key is held
  Key key = Key::Right;
};

// Offset of a finger moving `pixels` evenly over `seconds`, starting after `from` seconds.
float Slide(double t, double from, double seconds, float pixels) {
  const double f = std::clamp((t - from) / seconds, 0.0, 1.0);
  return static_cast<float>(f * pixels);
}

// The shipped game, stepped at one frame rate from its first frame on, with a run rolling.
class RollingRun {
 public:
  RollingRun(double dt, int mission) : dt_(dt) {
    harness_ = std::make_unique<Harness>();
    if (!harness_->runtime().LoadScene("Game")) ADD_FAILURE() << "no scene Game";
    MissionManager::Instance()->CurrentMissionNumber(mission);
    SendScreenMessage(harness_->world(), "ActivateGamePlay", true);
  }
  ~RollingRun() { harness_.reset(); }
  Harness& harness() { return *harness_; }
  // Steps until `seconds` of game time have passed since the first frame.
  void StepTo(double seconds) { harness_->Step(static_cast<int>(std::lround((seconds - Now()) / dt_)), dt_); }
  void Step(int frames = 1) { harness_->Step(frames, dt_); }
  double Now() { return harness_->world().time().time; }
  BallController* Ball() {
    GameController* run = GameController::Instance();
    Transform* ball = run ? run->transform().Find("Ball") : nullptr;
    return ball ? ball->gameObject().GetComponent<BallController>() : nullptr;
  }
  float BallX() { return Ball() ? Ball()->transform().position().x : NAN; }

  // Plays the gesture and lets the ball settle; how far it moved sideways.
  float SidewaysTravel(const Gesture& g) {
    // Starting 1/6 s past a multiple of 0.5 s, the frames begin at the same moment at every rate
    // and the hold's ends fall well between two physics steps.
    StepTo(1.0 + 1.0 / 6.0);
    if (!Ball() || !GameController::isGameRunning) {
      ADD_FAILURE() << "the run is not rolling";
      return NAN;
    }
    const float x0 = BallX();
    const int frames = static_cast<int>(std::lround(g.seconds / dt_));
    const Vec2 down{270, 300};
    Input& input = harness_->input();
    if (g.finger) {
      harness_->TouchBegan(down);
      Step();
      for (int i = 1; i <= frames; ++i) {
        harness_->TouchMoved(down + Vec2(g.finger(i * dt_), 0));
        Step();
      }
      harness_->TouchEnded(down + Vec2(g.finger(g.seconds), 0));
      Step();
    } else {
      input.InjectKey(g.key, true);
      Step(frames);
      input.InjectKey(g.key, false);
    }
    StepTo(Now() + 0.3);
    EXPECT_TRUE(GameController::isGameRunning) << g.name << ": the ball met something";
    return BallX() - x0;
  }

 private:
  double dt_;
  std::unique_ptr<Harness> harness_;
};

TEST(Steering, TheSameDragAndTheSameKeyHoldMoveTheBallAsFarAtEveryFrameRate) {
  const std::vector<Gesture> gestures{
      {"drag 100 px right over 1/3 s", 1.0 / 3, [](double t) { return Slide(t, 0, 1.0 / 3, 100); }},
      {"flick 150 px left over 1/6 s", 1.0 / 6, [](double t) { return Slide(t, 0, 1.0 / 6, -150); }},
      {"drag 60 px, hold still, 30 px back", 0.5,
       [](double t) { return Slide(t, 0, 1.0 / 6, 60) + Slide(t, 1.0 / 3, 1.0 / 6, -30); }},
      {"hold Right for 1/6 s", 1.0 / 6, nullptr, Key::Right},
      {"hold A (left) for 1/10 s", 0.1, nullptr, Key::A},
  };
  std::string table = "sideways travel of the ball (world units)\n";
  char line[160];
  std::snprintf(line, sizeof line, "%-36s", "");
  table += line;
  for (const FrameRate& r : kFrameRates) {
    std::snprintf(line, sizeof line, "%9s", r.name);
    table += line;
  }
  table += "\n";
  for (const Gesture& g : gestures) {
    std::vector<float> travel;
    for (const FrameRate& r : kFrameRates) {
      // 1/10 s is no whole number of frames at 144 fps: that hold is played at the other rates.
      const double frames = g.seconds / r.dt;
      if (std::abs(frames - std::round(frames)) > 1e-6) {
        travel.push_back(NAN);
        continue;
      }
      RollingRun run(r.dt, 1);
      travel.push_back(run.SidewaysTravel(g));
    }
    std::snprintf(line, sizeof line, "%-36s", g.name);
    table += line;
    for (float t : travel) {
      std::snprintf(line, sizeof line, "%9.3f", t);
      table += line;
    }
    table += "\n";
    const float at60 = travel[1];
    EXPECT_GT(std::abs(at60), 0.5f) << g.name << " steers the ball";
    for (size_t i = 0; i < travel.size(); ++i) {
      if (std::isnan(travel[i])) continue;
      EXPECT_NEAR(travel[i], at60, 0.02f * std::abs(at60)) << g.name << " at " << kFrameRates[i].name;
    }
  }
  std::printf("%s", table.c_str());
}

// From the middle of the lane to its edge (4 units) with a steering key held, at the start
// speeds of the first missions (25, 30) and of the later ones (the ball's own 35).
TEST(Steering, AHeldKeyCrossesFromTheMiddleToTheEdgeInAboutAQuarterOfASecond) {
  struct Case {
    int mission;
    double dt;
  };
  for (const Case c : {Case{1, 1.0 / 60}, Case{1, 1.0 / 30}, Case{1, 1.0 / 144}, Case{1, 1.0 / 240},
                       Case{4, 1.0 / 60}, Case{8, 1.0 / 60}}) {
    RollingRun run(c.dt, c.mission);
    run.StepTo(1.0);
    ASSERT_NE(run.Ball(), nullptr);
    const float x0 = run.BallX();
    ASSERT_NEAR(x0, 0.0f, 0.01f) << "the ball starts in the middle";
    const double pressed = run.Now();
    run.harness().input().InjectKey(Key::Right, true);
    while (run.BallX() < 4.0f - 1e-3f && run.Now() - pressed < 1.0) run.Step();
    const double crossing = run.Now() - pressed;
    std::printf("mission %d (speed %.0f) at %.0f fps: middle to the edge in %.3f s\n", c.mission,
                run.Ball()->Speed(), 1.0 / c.dt, crossing);
    EXPECT_GE(crossing, 0.2) << "mission " << c.mission << " at " << 1.0 / c.dt << " fps";
    EXPECT_LE(crossing, 0.3) << "mission " << c.mission << " at " << 1.0 / c.dt << " fps";
  }
}

}  // namespace
