// The pace of the shipped run: the start track asks for a decision within its first seconds, every
// segment keeps its rows on one rhythm, the autopilot's player's pace changes nothing at reaction
// 0, and the report names how long each run lasted and what ended it.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/autopilot/Autopilot.h"
#include "app/autopilot/Reaction.h"
#include "balls/BallController.h"
#include "core/GameController.h"
#include "shared/GameConstants.h"
#include "platform/content/ContentLibrary.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "testing/Harness.h"
#include "testing/Sanitized.h"
#include "testing/RunWopple.h"
#include "testing/TempDir.h"
#include "track/AIBallController.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

constexpr float kSlowestStartSpeed = 25;  // the first missions' start speed
constexpr float kSegmentLength = 300;

// Where the pieces that ask for a decision stand along the track: obstacles within the ball's
// reach across the track (rival balls roll, so they have no place) and jumper pads; pieces of one
// pattern (a wall's halves, a pad and the wall it clears, a row of crushers) stand within a few
// units of each other and count once, at their middle.
std::vector<float> Decisions(GameObject& root) {
  std::vector<float> zs;
  for (Collider* c : root.GetComponentsInChildren<Collider>(true)) {
    GameObject& o = c->gameObject();
    const bool obstacle = o.CompareTag(GameConstants::TAG_OBSTACLE) && !c->isTrigger;
    if (!obstacle && !o.CompareTag(GameConstants::TAG_JUMPER)) continue;
    if (o.GetComponentInParent<AIBallController>()) continue;
    const Vec3 p = o.transform().position();
    if (std::abs(p.x) - std::abs(o.transform().lossyScale().x) / 2 > 4.5f) continue;  // scenery beside the track
    zs.push_back(p.z - root.transform().position().z);
  }
  std::sort(zs.begin(), zs.end());
  std::vector<float> out;
  float first = 0, last = -1e9f;
  for (const float z : zs) {
    if (z - last > 6) {
      if (last > -1e8f) out.push_back((first + last) / 2);
      first = z;
    }
    last = z;
  }
  if (last > -1e8f) out.push_back((first + last) / 2);
  return out;
}

float TopSpeed(Harness& h) {
  GameObject& ball = h.world().Instantiate(*h.runtime().content().Template("PlayerBall00"));
  return ball.GetComponent<BallController>()->ballTopSpeed;
}

// Every shipped segment, and any two of them joined: a decision at least every 1.5 s at the
// slowest start speed, and never two within 0.4 s at top speed. The bonus segment, a reward of
// diamonds only, is the one pause.
TEST(RunPace, EverySegmentAsksForADecisionOnTheRhythm) {
  Harness h;
  const float top = TopSpeed(h);
  const float closest = 0.4f * top, furthest = 1.5f * kSlowestStartSpeed;
  ASSERT_LT(closest, furthest);
  float firstMin = 1e9f, firstMax = 0, tailMin = 1e9f, tailMax = 0;
  for (int i = 0; i < 30; ++i) {
    if (i == GameConstants::DIAMONDS_REWARD_TRACK_INDEX) continue;
    const std::string name = "Segment" + std::to_string(i);
    SCOPED_TRACE(name);
    const Prototype* segment = h.runtime().content().Template(name);
    ASSERT_NE(segment, nullptr);
    GameObject& root = h.world().Instantiate(*segment, Vec3(0, 0, 1000.0f * static_cast<float>(i + 1)), Quat(1, 0, 0, 0));
    const std::vector<float> zs = Decisions(root);
    ASSERT_GE(zs.size(), 2u);
    for (size_t k = 1; k < zs.size(); ++k) {
      EXPECT_GE(zs[k] - zs[k - 1], closest) << "rows at " << zs[k - 1] << " and " << zs[k];
      EXPECT_LE(zs[k] - zs[k - 1], furthest) << "rows at " << zs[k - 1] << " and " << zs[k];
    }
    firstMin = std::min(firstMin, zs.front());
    firstMax = std::max(firstMax, zs.front());
    tailMin = std::min(tailMin, kSegmentLength - zs.back());
    tailMax = std::max(tailMax, kSegmentLength - zs.back());
  }
  // Any segment may follow any other.
  EXPECT_GE(tailMin + firstMin, closest);
  EXPECT_LE(tailMax + firstMax, furthest);
}

// The track before the first segment: its first decision comes within 3 s of the start at the
// start speed, it keeps the rhythm, and it joins any segment on it.
TEST(RunPace, TheStartTrackAsksForADecisionWithinItsFirstSeconds) {
  Harness::Options o;
  o.scene = "Run";
  Harness h(o);
  h.Step(2);
  GameController* run = GameController::Instance();
  ASSERT_NE(run, nullptr);
  BallController* ball = run->gameObject().GetComponentInChildren<BallController>();
  ASSERT_NE(ball, nullptr);
  GameObject* track = nullptr;
  for (Transform* c : run->transform().children())
    if (c->gameObject().name() == "StartTrack") track = &c->gameObject();
  ASSERT_NE(track, nullptr);
  const std::vector<float> zs = Decisions(*track);
  ASSERT_GE(zs.size(), 5u);
  const float ballZ = ball->transform().position().z;
  EXPECT_GT(zs.front() - ballZ, ball->Speed() * 1.0f) << "a moment to settle first";
  EXPECT_LT(zs.front() - ballZ, ball->Speed() * 3.0f);
  for (size_t k = 1; k < zs.size(); ++k) EXPECT_LE(zs[k] - zs[k - 1], 1.5f * kSlowestStartSpeed);
  EXPECT_LE(kSegmentLength - zs.back() + 18, 1.5f * kSlowestStartSpeed) << "the first segment's first row is at 18 at most";
  int pads = 0;
  for (const GameObject* p : h.world().FindGameObjectsWithTag(GameConstants::TAG_JUMPER))
    if (p->transform().IsChildOf(track->transform())) ++pads;
  EXPECT_GE(pads, 2) << "the jumper missions start counting on the start track";
}

// A reaction time hands back what was seen that long ago, and the oldest early in a run.
TEST(RunPace, AReactionTimeDecidesOnWhatWasSeenThatLongAgo) {
  Reaction reaction(0.25);
  BallState ball;
  LookAhead seen;
  for (int frame = 0; frame <= 60; ++frame) {
    ball.position.z = static_cast<float>(frame);
    const double now = frame / 60.0;
    const Sighting& then = reaction.See(now, ball, seen);
    EXPECT_NEAR(then.time, std::max(0.0, now - 0.25), 1.0 / 60 + 1e-9) << "frame " << frame;
    EXPECT_LE(then.time, now);
  }
}

// The autopilot's player's pace at reaction 0 is the planner as it always was: the same seed
// gives the same runs; a reaction time and a wobble change them.
TEST(RunPace, ReactionZeroPlaysExactlyAsThePlannerAlways) {
  const auto play = [](Autopilot::Settings settings) {
    Harness::Options o;
    o.scene = "Run";
    o.seed = 7;
    Harness h(o);
    Autopilot autopilot(h.world(), settings);
    std::vector<float> path;
    for (int frame = 0; frame < 40 * 60; ++frame) {
      autopilot.Act();
      h.Step();
      if (frame % 30 == 0) path.push_back(autopilot.lastPlan().targetX);
    }
    return std::make_pair(autopilot.currentScore() + 100000 * static_cast<int>(autopilot.scores().size()), path);
  };
  const auto plain = play(Autopilot::Settings{});
  const auto zero = play(Autopilot::Settings{0, 0.0, 0.0f, 99});
  EXPECT_EQ(plain, zero);
  const auto human = play(Autopilot::Settings{0, 0.25, 0.3f, 99});
  EXPECT_NE(plain.second, human.second);
}

// A run the autopilot lets go of after 10 s ends on the next obstacle: the report gives its
// length in game seconds and names the piece of content that ended it.
TEST(RunPace, TheReportGivesEachRunsLengthAndWhatEndedIt) {
  TempDir data;
  const WoppleResult run = RunWopple("--headless --autoplay --autoplay-steer-seconds 10 --seed 3 --seconds 60 --report - "
                                     "--data-dir " + data.path().string());
  ASSERT_EQ(run.code, 0) << run.errors;
  const nlohmann::json r = nlohmann::json::parse(run.out);
  ASSERT_GE(r["runs"].get<int>(), 1) << r.dump(2);
  ASSERT_EQ(r["run_seconds"].size(), r["runs"].get<size_t>());
  double rolled = 0;
  for (const auto& s : r["run_seconds"]) {
    EXPECT_GE(s.get<double>(), 10);  // it steered that long
    rolled += s.get<double>();
  }
  EXPECT_LT(rolled, r["game_seconds"].get<double>());  // menus and results took the rest
  int deaths = 0;
  for (const auto& [cause, count] : r["deaths_by_obstacle"].items()) {
    const std::string name = cause;
    EXPECT_TRUE(name.rfind("Segment", 0) == 0 || name.rfind("GamePlay/StartTrack/", 0) == 0) << name;
    EXPECT_EQ(name.find_first_of("0123456789", name.find('/')), std::string::npos) << "a kind, not a piece: " << name;
    deaths += count.get<int>();
  }
  EXPECT_EQ(deaths, r["runs"].get<int>());
}

// At reaction 0 the autopilot meets every segment at every speed the first ten minutes bring and
// never dies: each one can be passed at top speed.
TEST(RunPace, AtReactionZeroASeedRollsTenMinutesWithoutDying) {
  // Fifteen times as long under AddressSanitizer; the shorter whole runs meet what it would find.
  if (kSanitized) GTEST_SKIP() << "played in the plain build";
  TempDir data;
  const WoppleResult run =
      RunWopple("--headless --autoplay --seed 2 --seconds 600 --report - --data-dir " + data.path().string());
  ASSERT_EQ(run.code, 0) << run.errors;
  const nlohmann::json r = nlohmann::json::parse(run.out);
  EXPECT_EQ(r["runs"], 0) << r["deaths_by_obstacle"].dump();
  EXPECT_EQ(r["falls"], 0);
  EXPECT_GT(r["segments_spawned"].get<int>(), 30);
}

}  // namespace
