/*
 * Checks when a coroutine resumes and what ends it, by letting its body write to a log. Log lines
 * that carry a frame count show both the order and the frame of a resumption. StartCoroutine runs
 * a body up to its first wait, and Step then moves the world on so that later parts can run. A
 * routine count of zero shows that nothing was left behind.
 */
#include <gtest/gtest.h>

#include "testing/Frames.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

class Timed : public Behaviour {
 public:
  std::vector<std::string> log;
  RoutineHandle handle;

  Routine Blink(float seconds) {
    log.push_back("begin@" + Now());
    co_await WaitForSeconds(seconds);
    log.push_back("after-wait@" + Now());
    co_await NextFrame();
    log.push_back("next-frame@" + Now());
    co_await WaitForEndOfFrame();
    log.push_back("end-of-frame@" + Now());
  }
  Routine Forever() {
    for (;;) {
      log.push_back("tick@" + Now());
      co_await NextFrame();
    }
  }
  Routine RealTime(float seconds) {
    co_await WaitForRealSeconds(seconds);
    log.push_back("real@" + Now());
  }
  // The stop comes while this body is still running, so the body goes on to its next wait; the
  // last line is logged only if the stop was lost.
  Routine StopsItself() {
    log.push_back("before");
    StopAllCoroutines();
    co_await NextFrame();
    log.push_back("never");
  }
  std::string Now() const { return std::to_string(world().time().frameCount); }
};

// The world is declared first because the two references below are initialised from it, in order
// of declaration.
struct Fixture {
  World world;
  GameObject& object = world.CreateObject("timed");
  Timed& timed = object.AddComponent<Timed>();
};

TEST(Routines, WaitsSecondsThenAFrameThenTheEndOfTheFrame) {
  Fixture f;
  f.timed.StartCoroutine(f.timed.Blink(0.1f));
  EXPECT_EQ(f.timed.log, (std::vector<std::string>{"begin@0"})) << "a routine runs at once up to its first wait";
  Step(f.world, 10);
  // 0.1 s at 1/60 s frames is reached in frame 6 (frame counting from 0: 6 frames = 0.1 s).
  EXPECT_EQ(f.timed.log, (std::vector<std::string>{"begin@0", "after-wait@5", "next-frame@6", "end-of-frame@6"}));
  EXPECT_EQ(f.world.routines().Count(), 0u);
}

TEST(Routines, GameTimeWaitsStandStillAtTimeScaleZeroButRealTimeWaitsDoNot) {
  Fixture f;
  f.timed.StartCoroutine(f.timed.Blink(0.5f));
  f.timed.StartCoroutine(f.timed.RealTime(0.5f));
  f.world.time().timeScale = 0;
  Step(f.world, 120);
  // Half a second is 30 frames of 1/60 s; counted from 0, the thirtieth is frame 29.
  EXPECT_EQ(f.timed.log, (std::vector<std::string>{"begin@0", "real@29"}));
  f.world.time().timeScale = 1;
  Step(f.world, 40);
  // Two lines are there already, and 40 frames cover the 30 Blink has still to wait, so its last
  // three lines follow.
  EXPECT_EQ(f.timed.log.size(), 5u);
}

TEST(Routines, StopByHandleAndByDeactivation) {
  Fixture f;
  const RoutineHandle h = f.timed.StartCoroutine(f.timed.Forever());
  Step(f.world, 2);
  f.timed.StopCoroutine(h);
  Step(f.world, 2);
  EXPECT_EQ(f.timed.log.size(), 2u) << "the first tick, one more the next frame, then nothing";

  f.timed.log.clear();
  f.timed.StartCoroutine(f.timed.Forever());
  f.object.SetActive(false);
  f.object.SetActive(true);
  Step(f.world, 3);
  EXPECT_EQ(f.timed.log.size(), 1u) << "deactivation ends the routine for good";
  EXPECT_EQ(f.world.routines().Count(), 0u);
}

TEST(Routines, EndWithTheirObjectAndCannotStartOnAnInactiveOne) {
  Fixture f;
  f.timed.StartCoroutine(f.timed.Forever());
  f.world.Destroy(f.object);
  Step(f.world, 3);
  EXPECT_EQ(f.world.routines().Count(), 0u);

  Fixture g;
  g.object.SetActive(false);
  // Calling Forever() only makes the routine: the empty log shows that its body does not run
  // before a start succeeds.
  EXPECT_FALSE(g.timed.StartCoroutine(g.timed.Forever()));
  EXPECT_TRUE(g.timed.log.empty());
}

TEST(Routines, ARoutineCanStopItselfSafely) {
  Fixture f;
  f.timed.StartCoroutine(f.timed.StopsItself());
  Step(f.world, 3);
  EXPECT_EQ(f.timed.log, (std::vector<std::string>{"before"}));
  EXPECT_EQ(f.world.routines().Count(), 0u);
}

}  // namespace
