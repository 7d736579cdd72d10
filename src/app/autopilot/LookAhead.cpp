#include "app/autopilot/LookAhead.h"

#include "shared/GameConstants.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace wopple {

namespace {

// Heights of the obstacle rays about the ball's centre: its bottom, middle and top, and above it
// for things that come down.
constexpr float kRayHeights[] = {-0.4f, 0.0f, 0.4f, 1.5f, 3.5f};
// Jumper pads lie flat on the track: their ray runs this far above the ball's bottom.
constexpr float kPadRayHeight = 0.05f;
constexpr int kTriggersPerPadRay = 8;  // the spawner, entry and remover volumes lie on the way too
// A ray cast on from inside what it met must start deeper than the 5 cm at which a surface
// behind the origin is still met.
constexpr float kStepInside = 0.06f;
// Spacing of the rays down onto the track: a gap the ball could drop into is wider than this.
constexpr float kProbeStep = 1.0f;

void Note(std::vector<SeenObstacle>& list, Collider& collider) {
  for (const SeenObstacle& s : list)
    if (s.collider.Get() == &collider) return;
  list.push_back({Ref<Collider>(&collider), WorldBounds(collider), Vec3(0), false});
}

// Reads every known collider's bounds again; forgets those gone or behind the ball.
void Refresh(std::vector<SeenObstacle>& list, Vec3 ball, float dt) {
  std::vector<SeenObstacle> kept;
  kept.reserve(list.size());
  for (SeenObstacle& s : list) {
    const Collider* c = s.collider.Get();
    if (!c || !c->inPhysicsWorld()) continue;
    const Box now = WorldBounds(*c);
    if (now.max.z < ball.z - 2) continue;
    if (dt > 0) {
      s.velocity = (now.center() - s.box.center()) / dt;
      s.moved = true;
    }
    s.box = now;
    kept.push_back(s);
  }
  list = std::move(kept);
}

}  // namespace

void LookAhead::CastObstacleRays(const PhysicsWorld& physics, Vec3 ball, float x) {
  for (const float h : kRayHeights) {
    Vec3 origin{x, ball.y + h, ball.z + 0.55f};
    float left = settings_.reach;
    for (int hit = 0; hit < settings_.hitsPerRay && left > 0; ++hit) {
      ++rays_;
      const auto found = physics.Raycast(origin, kForward, left);
      if (!found || !found->collider) break;
      if (found->collider->gameObject().CompareTag(GameConstants::TAG_OBSTACLE)) Note(seen_, *found->collider);
      const float advance = found->distance + kStepInside;
      origin.z += advance;
      left -= advance;
    }
  }
}

void LookAhead::CastPadRay(const PhysicsWorld& physics, Vec3 ball, float x, float trackY) {
  Vec3 origin{x, trackY + kPadRayHeight, ball.z + 0.55f};
  float left = settings_.reach;
  for (int hit = 0; hit < kTriggersPerPadRay && left > 0; ++hit) {
    ++rays_;
    const auto found = physics.Raycast(origin, kForward, left, ~0u, true);
    if (!found || !found->collider) break;
    if (found->collider->gameObject().CompareTag(GameConstants::TAG_JUMPER)) Note(pads_, *found->collider);
    const float advance = found->distance + kStepInside;
    origin.z += advance;
    left -= advance;
  }
}

void LookAhead::ProbeTrack(const PhysicsWorld& physics, Vec3 ball, float trackY) {
  gaps_.clear();
  const float bottom = trackY;
  for (float z = ball.z; z < ball.z + settings_.reach; z += kProbeStep) {
    ++rays_;
    const auto found = physics.Raycast({0, bottom + 2, z}, -kUp, 3);
    const bool track = found && found->point.y > bottom - 0.5f;
    if (track) continue;
    if (!gaps_.empty() && gaps_.back().end >= z - kProbeStep * 0.5f) gaps_.back().end = z + kProbeStep;
    else gaps_.push_back({z, z + kProbeStep});
  }
}

void LookAhead::Scan(const PhysicsWorld& physics, Vec3 ball, float halfWidth, float dt, float trackY) {
  Refresh(seen_, ball, dt);
  Refresh(pads_, ball, dt);
  rays_ = 0;
  ProbeTrack(physics, ball, trackY);
  const float edge = halfWidth + 0.5f;
  const int columns = static_cast<int>(2 * edge / settings_.columnStep + 0.5f) + 1;
  for (int i = 0; i < columns; ++i) {
    const float x = -edge + static_cast<float>(i) * settings_.columnStep;
    CastObstacleRays(physics, ball, x);
    CastPadRay(physics, ball, x, trackY);
  }
}

}  // namespace wopple
