#include "platform/window/FramePacer.h"

#include <thread>

namespace wopple {

FramePacer::FramePacer(double framesPerSecond) : fps_(framesPerSecond > 0 ? framesPerSecond : 0) {
  if (fps_ > 0)
    period_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps_));
}

FramePacer::Clock::time_point FramePacer::Due(Clock::time_point now) {
  if (!paces()) return now;
  if (!started_) {
    started_ = true;
    next_ = now;
  }
  next_ += period_;
  if (next_ <= now) next_ = now;  // behind: this frame goes at once and the schedule restarts here
  return next_;
}

void FramePacer::Wait() {
  if (!paces()) return;
  // The clock's own sleep, not SDL_Delay: that one sleeps whole milliseconds, which at 144 or
  // 240 frames a second (6.9 or 4.2 ms a frame) would miss the rate by a tenth or more.
  std::this_thread::sleep_until(Due(Clock::now()));
}

}  // namespace wopple
