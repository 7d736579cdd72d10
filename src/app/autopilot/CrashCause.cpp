#include "app/autopilot/CrashCause.h"

#include "app/autopilot/WorldBounds.h"
#include "core/ObstacleKind.h"
#include "core/PlatformController.h"
#include "shared/GameConstants.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"

namespace wopple {

namespace {

// Obstacles further than this from the ball's last place did not end the run (a frame at top
// speed covers one unit).
constexpr float kNear = 3;

// "Segment5(Clone)" gives "Segment5".
std::string Template(std::string name) {
  if (const auto at = name.find('('); at != std::string::npos) name.resize(at);
  return name;
}

std::string Named(const GameObject& obstacle) {
  const ObstaclePlace at = PlaceOf(obstacle);
  if (!at.owner) return WithoutNumber(at.piece->name());
  if (at.owner->GetComponent<PlatformController>())
    return Template(at.owner->name()) + "/" + WithoutNumber(at.piece->name());
  return "GamePlay/" + at.piece->name() + (at.part ? "/" + WithoutNumber(at.part->name()) : "");
}

}  // namespace

std::string CrashCause(const World& world, Vec3 ball) {
  const GameObject* nearest = nullptr;
  float best = kNear * kNear;
  for (const GameObject* o : world.FindGameObjectsWithTag(GameConstants::TAG_OBSTACLE)) {
    const Collider* c = o->GetComponent<Collider>();
    if (!c || !c->inPhysicsWorld()) continue;
    const float d = DistanceSquared(WorldBounds(*c), ball);
    if (d < best) {
      best = d;
      nearest = o;
    }
  }
  return nearest ? Named(*nearest) : "unknown";
}

}  // namespace wopple
