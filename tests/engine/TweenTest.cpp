/*
 * Checks the easing curves, the tweens built by chained calls, and the tweens described by a list
 * of named values. The tests start a tween on an object, step the world by game seconds, and read
 * the transform back at moments where the value can be worked out by hand. The world's tween count
 * then tells a tween that has ended from one that still runs or was left behind.
 */
#include <gtest/gtest.h>

#include "platform/engine/Behaviour.h"
#include "platform/engine/NamedTween.h"
#include "testing/Frames.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

struct CurvePoint {
  Ease ease;
  float t;
  float expected;
};

TEST(Ease, CurvesAtKnownPoints) {
  // InBack at 0.5 is 2.70158 * 0.125 - 1.70158 * 0.25 = -0.0876975, and OutBack mirrors it to
  // 1.0876975. The last two points pin the ends of the exponential curves: the bare formula would
  // give 1 - 2^-10 = 0.99902 at 1, and 0.00098 at 0, both outside the tolerance.
  const std::vector<CurvePoint> points{
      {Ease::Linear, 0.25f, 0.25f},      {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::OutExpo, 0.5f, 1 - std::pow(2.0f, -5.0f)},                        {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::OutExpo, 1.0f, 1.0f},        {Ease::InExpo, 0.0f, 0.0f},
  };
  for (const CurvePoint& p : points) EXPECT_NEAR(Evaluate(p.ease, p.t), p.expected, 1e-4f) << static_cast<int>(p.ease) << "@" << p.t;
}

TEST(Ease, NamesInEitherStyle) {
  EXPECT_EQ(EaseFromName("linear"), Ease::Linear);
  EXPECT_EQ(EaseFromName("easeOutExpo"), Ease::OutExpo);
  EXPECT_EQ(EaseFromName("OutBack"), Ease::OutBack);
  EXPECT_EQ(EaseFromName("InOutSine"), Ease::InOutSine);
  // An unknown name gives no value instead of falling back to some curve, so the caller has to
  // choose the default.
  EXPECT_EQ(EaseFromName("wobbly"), std::nullopt);
}

TEST(Tween, FluentScaleWithDelayCompletesOnce) {
  World world;
  GameObject& o = world.CreateObject("dialog");
  o.transform().SetLocalScale(Vec3(0));
  int completed = 0;
  TweenLocalScale(o, Vec3(1), 0.5f).SetDelay(0.2f).SetEase(Ease::Linear).SetOnComplete([&] { ++completed; });
  StepSeconds(world, 0.2);
  EXPECT_NEAR(o.transform().localScale().x, 0.0f, 1e-4f) << "nothing moves during the delay";
  StepSeconds(world, 0.25);
  EXPECT_NEAR(o.transform().localScale().x, 0.5f, 1e-3f);
  // Only 0.25 s of the tween is left, so the extra frames would show a completion that is called
  // more than once.
  StepSeconds(world, 0.5);
  EXPECT_EQ(o.transform().localScale(), Vec3(1));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(world.tweens().Count(), 0u);
}

// At time scale 0 (a paused game) a tween of the game stands still and one set to unscaled time
// (the pause panel's growth) runs on; at time scale 1 both run alike.
TEST(Tween, AnUnscaledTweenRunsWhileTheGameTimeStandsStill) {
  World world;
  GameObject& game = world.CreateObject("mover");
  GameObject& panel = world.CreateObject("panel");
  world.time().timeScale = 0;
  TweenLocalScale(game, Vec3(2), 0.5f).SetEase(Ease::Linear);
  TweenLocalScale(panel, Vec3(2), 0.5f).SetEase(Ease::Linear).SetUnscaled();
  StepSeconds(world, 0.25);
  EXPECT_EQ(game.transform().localScale(), Vec3(1));
  EXPECT_NEAR(panel.transform().localScale().x, 1.5f, 1e-3f);
  StepSeconds(world, 0.3);
  EXPECT_EQ(panel.transform().localScale(), Vec3(2));
  EXPECT_EQ(game.transform().localScale(), Vec3(1));
  world.time().timeScale = 1;
  StepSeconds(world, 0.55);
  EXPECT_EQ(game.transform().localScale(), Vec3(2));
  EXPECT_EQ(world.tweens().Count(), 0u);
}

TEST(Tween, YoyoPulseReturnsToItsStartAndNeverEnds) {
  World world;
  GameObject& o = world.CreateObject("retry");
  TweenUniformScale(o, 1.1f, 0.5f).SetLoops(-1, LoopType::Yoyo);
  StepSeconds(world, 0.5);
  EXPECT_NEAR(o.transform().localScale().x, 1.1f, 1e-3f);
  StepSeconds(world, 0.5);
  EXPECT_NEAR(o.transform().localScale().x, 1.0f, 1e-3f);
  // The total is now 11.25 s, or 22.5 legs of 0.5 s: halfway along an outward leg, where the scale
  // must lie above 1.
  StepSeconds(world, 10.25);
  EXPECT_GT(o.transform().localScale().x, 1.0f);
  EXPECT_EQ(world.tweens().Count(), 1u);
}

TEST(Tween, AddedRotationRestartsEachLoopFromTheStart) {
  World world;
  GameObject& o = world.CreateObject("spin");
  // The turn is 359 degrees and not 360 so that a loop leaves a trace. A restart from the first
  // rotation reads 179.5 again in the next loop; adding onto the last end would read 359 + 179.5 -
  // 360 = 178.5, which the tolerance rejects.
  TweenLocalRotateAdd(o, Vec3(0, 0, 359), 1.0f).SetEase(Ease::Linear).SetLoops(-1);
  StepSeconds(world, 0.5);
  EXPECT_NEAR(ToEulerDegrees(o.transform().localRotation()).z, 179.5f, 0.1f);
  StepSeconds(world, 1.0);
  EXPECT_NEAR(ToEulerDegrees(o.transform().localRotation()).z, 179.5f, 0.1f);
}

TEST(Tween, StandsStillAtTimeScaleZeroAndDiesWithItsTarget) {
  World world;
  GameObject& o = world.CreateObject("heart");
  TweenUniformScale(o, 2.0f, 1.0f).SetEase(Ease::Linear);
  StepSeconds(world, 0.5);
  const float half = o.transform().localScale().x;
  world.time().timeScale = 0;
  StepSeconds(world, 3);
  EXPECT_EQ(o.transform().localScale().x, half);
  world.time().timeScale = 1;
  // The tween has half a second to go and only two frames follow, so a count of zero comes from
  // the lost target and not from reaching the end.
  world.Destroy(o);
  Step(world, 2);
  EXPECT_EQ(world.tweens().Count(), 0u);
}

struct Panel : Behaviour {};

// A tween tied to a panel ends with the panel, its completion unsaid; one that is not tied to it
// runs on after the panel is hidden, as before.
TEST(Tween, AnOwnedTweenEndsWhenItsOwnerIsSwitchedOffOrGoes) {
  World world;
  GameObject& panelObject = world.CreateObject("panel");
  Panel& panel = panelObject.AddComponent<Panel>();
  // The box is a child of the panel, so hiding the panel hides the target of both tweens; only the
  // owner can explain why one ends and the other runs on.
  GameObject& box = world.CreateObject("box", &panelObject.transform());
  int completed = 0;
  Tween owned = TweenLocalPosition(box, Vec3(10, 0, 0), 1).SetOwner(panel).SetOnComplete([&] { ++completed; });
  // Adding 10 here and 1 above lets a single sum tell which completions ran: 10 means this one
  // alone, 11 would mean both.
  Tween free = TweenUniformScale(box, 2, 1).SetOnComplete([&] { completed += 10; });
  EXPECT_EQ(world.tweens().CountOn(box), 2u);
  StepSeconds(world, 0.5);
  panelObject.SetActive(false);
  EXPECT_FALSE(owned.IsActive());
  EXPECT_TRUE(free.IsActive());
  const Vec3 where = box.transform().localPosition();
  panelObject.SetActive(true);
  StepSeconds(world, 1);
  EXPECT_EQ(box.transform().localPosition(), where) << "a showing again does not bring it back";
  EXPECT_EQ(completed, 10);

  panelObject.SetActive(false);
  EXPECT_FALSE(TweenLocalPosition(box, Vec3(0), 1).SetOwner(panel).IsActive()) << "an inactive owner starts nothing";
  panelObject.SetActive(true);
  Tween doomed = TweenLocalPosition(box, Vec3(0), 1).SetOwner(panel);
  world.Destroy(panelObject);
  EXPECT_FALSE(doomed.IsActive()) << "gone with its owner at once, not at the end of the frame";
  Step(world, 2);
  EXPECT_EQ(world.tweens().Count(), 0u);
}

TEST(NamedTween, MoveByDefaultsToOutExpoAlongOwnAxes) {
  World world;
  GameObject& diamond = world.CreateObject("diamond");
  diamond.transform().SetLocalRotation(EulerDegrees(Vec3(0, 0, 90)));  // own up is world -X
  MoveBy(diamond, {{"y", 1.5f}, {"time", 0.25f}});
  StepSeconds(world, 0.125);
  // OutExpo at half time is 1 - 2^-5 = 0.96875, so x should be near -1.453.
  EXPECT_NEAR(diamond.transform().position().x, -1.5f * Evaluate(Ease::OutExpo, 0.5f), 1e-2f);
  StepSeconds(world, 0.2);
  EXPECT_NEAR(diamond.transform().position().x, -1.5f, 1e-4f);
  EXPECT_NEAR(diamond.transform().position().y, 0.0f, 1e-4f);
  EXPECT_EQ(world.tweens().Count(), 0u) << "no loop by default";
}

TEST(NamedTween, PingPongWaitsTheDelayBeforeEveryLeg) {
  World world;
  GameObject& cube = world.CreateObject("cube");
  // With a delay before the first leg only, the cube would be back at 3 by 1.75 s; the samples at
  // 1.75 and 3.25 catch that.
  MoveBy(cube, {{"x", 4.0f}, {"time", 1.0f}, {"delay", 0.5f}, {"easetype", "linear"}, {"looptype", "pingPong"}});
  struct Sample {
    double at;
    float x;
  };
  // delay 0.5, out 1.0 (to 4), delay 0.5 (rest at 4), back 1.0 (to 0), delay 0.5, out again...
  const std::vector<Sample> samples{{0.25, 0}, {1.0, 2}, {1.5, 4}, {1.75, 4}, {2.5, 2}, {3.0, 0}, {3.25, 0}, {4.0, 2}};
  double now = 0;
  for (const Sample& s : samples) {
    StepSeconds(world, s.at - now);
    now = s.at;
    // The cube moves 4 units a second, about 0.067 in a frame of 1/60 s, so the tolerance forgives
    // one frame.
    EXPECT_NEAR(cube.transform().position().x, s.x, 0.08f) << "at " << s.at;
  }
}

TEST(NamedTween, MoveToChangesOnlyTheNamedWorldAxis) {
  World world;
  GameObject& t = world.CreateObject("triangle");
  t.transform().SetLocalPosition(Vec3(3, 8, 40));
  // The axes not named here must keep their values: treating them as 0 would end at (0, 5, 0).
  MoveTo(t, {{"y", 5.0f}, {"time", 1.0f}, {"easetype", "linear"}});
  StepSeconds(world, 0.5);
  EXPECT_NEAR(t.transform().position().y, 6.5f, 0.05f);
  StepSeconds(world, 0.6);
  EXPECT_EQ(t.transform().position(), Vec3(3, 5, 40));
}

}  // namespace
