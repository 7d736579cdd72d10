// The tween movers: a linear pingPong leg with its drawn delay waited before every leg.
#include <gtest/gtest.h>

#include <functional>

#include "ObstacleScene.h"
#include "track/obstacles/CubeHorizontalMovement.h"
#include "track/obstacles/MovingRotator.h"
#include "track/obstacles/RandomCubeMovement.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

// The offset and leg timing a mover should draw, taken from the same seed in the same order.
struct Drawn {
  Vec3 offset;
  float time;
  // Seconds waited before every leg; 0 for RandomCubeMovement, whose case draws none.
  float delay;
};

struct MoverCase {
  const char* name;
  std::function<void(GameObject&)> add;
  // Must make the same draws in the same order as the component, since each one moves the
  // generator on.
  std::function<Drawn(Random&)> draw;
};

Drawn Sideways(Random& r, float lo, float hi) {
  const float time = r.Range(lo, hi);
  const float delay = r.Range(0.0f, 1.0f);
  return {{3, 0, 0}, time, delay};
}

const MoverCase kMovers[] = {
    {"CubeHorizontalMovement", [](GameObject& o) { o.AddComponent<CubeHorizontalMovement>().transformDistance = 3; },
     [](Random& r) { return Sideways(r, 2.5f, 5); }},
    {"MovingRotator", [](GameObject& o) { o.AddComponent<MovingRotator>().transformDistance = 3; },
     [](Random& r) { return Sideways(r, 1.5f, 5); }},
    {"RandomCubeMovement", [](GameObject& o) { o.AddComponent<RandomCubeMovement>(); },
     [](Random& r) {
       // x and z are drawn into named values first, so the leg time is the third draw.
       const float x = r.Range(-4.0f, 4.0f);
       const float z = r.Range(-20.0f, 20.0f);
       return Drawn{{x, 0, z}, r.Range(1.0f, 3.0f), 0};
     }},
};

class PingPongMover : public ::testing::TestWithParam<MoverCase> {};

TEST_P(PingPongMover, WaitsItsDelayBeforeEveryLegAndMovesAtConstantSpeed) {
  ObstacleScene s;
  GameObject& o = s.Object("mover", {1, 2, 3});
  GetParam().add(o);
  Random copy(kSeed);
  const Drawn d = GetParam().draw(copy);
  const Vec3 from{1, 2, 3};
  // One and a half frames of travel plus a thousandth: 3 units in 2.5 seconds allow about 0.031.
  const float tol = glm::length(d.offset) / d.time * static_cast<float>(kFrame) * 1.5f + 1e-3f;
  // Steps the scene on to time t, so the calls below have to go in rising order of time.
  auto at = [&](double t) {
    s.Until(t);
    return o.transform().position();
  };
  auto near = [&](Vec3 got, Vec3 want, const char* when) {
    EXPECT_NEAR(glm::length(got - want), 0, tol) << when;
  };
  const double leg = d.time, wait = d.delay;
  // A shorter wait is only a few frames long and leaves no clear moment to sample.
  if (wait > 0.05) near(at(wait * 0.5), from, "waiting before the first leg");
  near(at(wait + leg * 0.5), from + d.offset * 0.5f, "halfway out, linear");
  near(at(wait + leg), from + d.offset, "end of the first leg");
  if (wait > 0.05) near(at(wait + leg + wait * 0.5), from + d.offset, "waiting again before the way back");
  // For a leg of 4 seconds and a wait of 0.5 this is 6: two waits, the leg out and one second of
  // the way back.
  near(at(2 * wait + leg * 1.25), from + d.offset * 0.75f, "a quarter of the way back");
  near(at(2 * wait + leg * 2), from, "back where it started");
  near(at(3 * wait + leg * 2.5), from + d.offset * 0.5f, "out again for ever");
}

INSTANTIATE_TEST_SUITE_P(Obstacles, PingPongMover, ::testing::ValuesIn(kMovers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PingPongMover, SidewaysTravelFollowsTheObjectsOwnXAxis) {
  ObstacleScene s;
  GameObject& o = s.Object("mover");
  o.transform().SetLocalEulerAngles({0, 90, 0});  // own X now points along world -Z
  o.AddComponent<CubeHorizontalMovement>().transformDistance = 2;
  Random copy(kSeed);
  // Only the delay and time are used; the offset of 3 is not this mover's distance, which is 2.
  const Drawn d = Sideways(copy, 2.5f, 5);
  s.Until(d.delay + d.time + 0.02);
  const Vec3 p = o.transform().position();
  EXPECT_NEAR(p.x, 0, 1e-3f);
  // The absolute value checks the axis, not which way along it the mover went.
  EXPECT_NEAR(std::abs(p.z), 2, 0.05f);
}

}  // namespace
