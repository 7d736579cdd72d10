#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/autopilot/FrameTimes.h"
#include "platform/engine/ObjectRef.h"

namespace wopple {

class World;

// What a whole run of the program did, frame by frame: how long the frames took, how many track
// segments were made and how many segments and objects were alive at most.
class RunStats {
 public:
  // After every frame, with the time the frame took.
  void Observe(const World& world, double frameMilliseconds);

  uint64_t frames() const { return times_.count(); }
  const FrameTimes& times() const { return times_; }
  int segmentsSpawned() const { return segmentsSpawned_; }
  int segmentsAliveMax() const { return segmentsAliveMax_; }
  size_t objectsAliveMax() const { return objectsAliveMax_; }

 private:
  FrameTimes times_;
  std::vector<ObjectRef> segments_;  // the segments alive at the last frame
  int segmentsSpawned_ = 0;
  int segmentsAliveMax_ = 0;
  size_t objectsAliveMax_ = 0;
};

// The most memory this program has held resident since it started (exec), in kB; 0 where the
// system does not say.
long PeakRssKb();

}  // namespace wopple
