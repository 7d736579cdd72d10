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
  // GL work of the drawn frames: draw calls and texture uploads, in all and the most in one frame.
  struct GlWork {
    int64_t total = 0;
    int64_t mostInAFrame = 0;
  };
  const GlWork& drawCalls() const { return drawCalls_; }
  const GlWork& textureUploads() const { return textureUploads_; }

 private:
  FrameTimes times_;
  std::vector<ObjectRef> segments_;  // the segments alive at the last frame
  int segmentsSpawned_ = 0;
  int segmentsAliveMax_ = 0;
  size_t objectsAliveMax_ = 0;
  GlWork drawCalls_, textureUploads_;
  int64_t drawCallsSeen_ = -1, textureUploadsSeen_ = -1;  // the counts at the last frame; -1 before the first
};

// The most memory this program has held resident since it started (exec), in kB; 0 where the
// system does not say.
long PeakRssKb();

}  // namespace wopple
