#include <gtest/gtest.h>

#include "platform/window/FramePacer.h"

namespace wopple {
namespace {

using Clock = FramePacer::Clock;
using std::chrono::microseconds;

TEST(FramePacer, FramesAreDueOnAFixedScheduleAndASlowFrameRestartsIt) {
  FramePacer pacer(50);  // 20 ms a frame
  const Clock::time_point t0{};
  EXPECT_EQ(pacer.Due(t0), t0 + microseconds(20000));
  // A frame that ends early or late (within its slot) leaves the schedule alone: sleeps that
  // wake a little late do not add up.
  EXPECT_EQ(pacer.Due(t0 + microseconds(20300)), t0 + microseconds(40000));
  EXPECT_EQ(pacer.Due(t0 + microseconds(41000)), t0 + microseconds(60000));
  // A frame that took longer than its slot goes at once, and the schedule starts again from it.
  EXPECT_EQ(pacer.Due(t0 + microseconds(95000)), t0 + microseconds(95000));
  EXPECT_EQ(pacer.Due(t0 + microseconds(96000)), t0 + microseconds(115000));
}

TEST(FramePacer, ZeroOrLessNeverWaits) {
  for (double fps : {0.0, -60.0}) {
    FramePacer pacer(fps);
    EXPECT_FALSE(pacer.paces());
    const Clock::time_point now = Clock::now();
    EXPECT_EQ(pacer.Due(now), now);
  }
}

}  // namespace
}  // namespace wopple
