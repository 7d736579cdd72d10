#pragma once
#include <cstdint>
#include <vector>

#include "app/autopilot/WorldBounds.h"
#include "platform/engine/ObjectRef.h"

namespace wopple {

class Collider;
class PhysicsWorld;

// An obstacle seen ahead: where its collider's bounds stand now and how fast they move.
struct SeenObstacle {
  Ref<Collider> collider;
  Box box;
  Vec3 velocity{0};
  bool moved = false;  // seen in two frames, so `velocity` is measured
};

// What the ball's path meets: rays cast forward from in front of the ball, in columns across the
// lane and at a few heights about the ball, find the obstacles ahead (and, by casting on from
// inside each one, those behind it); rays just above the track, which also meet trigger volumes,
// find the jumper pads; rays straight down along the middle find gaps in the track. What was found stays known until it is behind the ball or gone, and each
// frame its bounds are read again, which gives its velocity.
class LookAhead {
 public:
  struct Settings {
    float reach = 120;        // how far ahead the rays go
    float columnStep = 0.5f;  // at most the ball's radius, so nothing as wide as the ball slips between
    int hitsPerRay = 3;       // obstacles found one behind the other along one ray
  };
  LookAhead() = default;
  explicit LookAhead(Settings settings) : settings_(settings) {}

  // `halfWidth`: how far either side of the middle the ball can go (its centre's limit);
  // `trackY`: the height of the track's surface under the ball.
  void Scan(const PhysicsWorld& physics, Vec3 ball, float halfWidth, float dt, float trackY = 0);
  void Clear() {
    seen_.clear();
    pads_.clear();
    gaps_.clear();
  }
  const std::vector<SeenObstacle>& obstacles() const { return seen_; }
  const std::vector<SeenObstacle>& pads() const { return pads_; }
  // Stretches ahead, as forward positions [start, end), where the middle of the lane has no track
  // under it.
  struct Gap {
    float start;
    float end;
  };
  const std::vector<Gap>& gaps() const { return gaps_; }
  int raysLastScan() const { return rays_; }

 private:
  void CastObstacleRays(const PhysicsWorld& physics, Vec3 ball, float x);
  void CastPadRay(const PhysicsWorld& physics, Vec3 ball, float x, float trackY);
  void ProbeTrack(const PhysicsWorld& physics, Vec3 ball, float trackY);
  Settings settings_;
  std::vector<SeenObstacle> seen_;  // in the order they were first seen
  std::vector<SeenObstacle> pads_;
  std::vector<Gap> gaps_;
  int rays_ = 0;
};

}  // namespace wopple
