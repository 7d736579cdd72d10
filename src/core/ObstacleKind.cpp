/*
 * Names an obstacle by climbing its parents to the track segment or game-play object above it,
 * then taking the name of the piece on that path.
 */
#include "core/ObstacleKind.h"

#include "core/GameController.h"
#include "core/PlatformController.h"
#include "platform/engine/GameObject.h"

namespace wopple {

// The number goes only when a space precedes it: "Gate2" and "12" stay whole.
std::string WithoutNumber(std::string name) {
  const auto at = name.find_last_not_of("0123456789");
  if (at != std::string::npos && at + 1 < name.size() && name[at] == ' ') name.resize(at);
  return name;
}

// below trails piece by one step, so part is null when the obstacle itself hangs right under the
// owner; ObstacleKind then falls back to piece.
ObstaclePlace PlaceOf(const GameObject& obstacle) {
  const Transform* below = nullptr;
  const Transform* piece = &obstacle.transform();
  while (const Transform* up = piece->parent()) {
    const GameObject& owner = up->gameObject();
    if (owner.GetComponent<PlatformController>() || owner.GetComponent<GameController>())
      return {&owner, &piece->gameObject(), below ? &below->gameObject() : nullptr};
    below = piece;
    piece = up;
  }
  return {nullptr, &piece->gameObject(), nullptr};
}

std::string ObstacleKind(const GameObject& obstacle) {
  const ObstaclePlace at = PlaceOf(obstacle);
  if (!at.owner) return WithoutNumber(obstacle.name());
  // Under the game-play object the pieces are parts of the start track: the kind is one below.
  const bool startTrack = at.owner->GetComponent<GameController>() != nullptr;
  return WithoutNumber((startTrack && at.part ? at.part : at.piece)->name());
}

}  // namespace wopple
