#pragma once

namespace wopple {

class World;

// An engine service (physics, drawing, input, sound, the store) hooked into fixed points of the
// frame. Each has a headless twin or simply is not added when there is nothing to drive.
class EngineService {
 public:
  virtual ~EngineService() = default;
  // 1. Gather input events.
  virtual void BeginFrame(World&) {}
  // 2. After every FixedUpdate of one fixed step: simulate, then raise trigger and contact calls.
  virtual void FixedStep(World&, float /*dt*/) {}
  // 6. Draw the frame.
  virtual void Draw(World&) {}
  // After the end-of-frame routines, before destroyed objects are removed (the store flushes here).
  virtual void EndFrame(World&) {}
};

}  // namespace wopple
