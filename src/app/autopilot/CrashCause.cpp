#include "app/autopilot/CrashCause.h"

#include "app/autopilot/WorldBounds.h"
#include "core/GameController.h"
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

// "Pillars 12" gives "Pillars": the kind of piece, not which one.
std::string Kind(std::string name) {
  const auto at = name.find_last_not_of("0123456789");
  if (at != std::string::npos && at + 1 < name.size() && name[at] == ' ') name.resize(at);
  return name;
}

std::string Named(const GameObject& obstacle) {
  // Walk up to the piece that hangs right under a segment, or under a part of the game-play
  // template (its start track).
  const Transform* below = nullptr;
  const Transform* piece = &obstacle.transform();
  while (const Transform* up = piece->parent()) {
    const GameObject& owner = up->gameObject();
    if (owner.GetComponent<PlatformController>()) return Template(owner.name()) + "/" + Kind(piece->gameObject().name());
    if (owner.GetComponent<GameController>())
      return "GamePlay/" + piece->gameObject().name() + (below ? "/" + Kind(below->gameObject().name()) : "");
    below = piece;
    piece = up;
  }
  return Kind(piece->gameObject().name());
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
