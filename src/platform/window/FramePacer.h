#pragma once
#include <chrono>

namespace wopple {

// Holds a frame loop to a number of frames a second when nothing else does (a display without
// vsync, or a chosen cap): after each frame it sleeps until the next one is due. Frames are due
// on a fixed schedule, so the rate stays exact even though each sleep wakes a little late; a loop
// that falls behind (a slow frame) starts a new schedule from now instead of racing to catch up.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // 0 frames a second: never waits.
  explicit FramePacer(double framesPerSecond = 0);
  double framesPerSecond() const { return fps_; }
  bool paces() const { return fps_ > 0; }

  // When the frame after the one that just ended at `now` is due (now itself: at once).
  Clock::time_point Due(Clock::time_point now);
  // Sleeps until the next frame is due.
  void Wait();

 private:
  double fps_;
  Clock::duration period_{0};
  Clock::time_point next_{};
  bool started_ = false;
};

}  // namespace wopple
