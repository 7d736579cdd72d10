#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace wopple {

class World;
struct Replay;

// A see-through ball rolling the best run's path on the same track, in the look of the ball that
// made it: it goes where that run's ball was at the same time since the start, and it touches
// nothing (a look copy without colliders; no draw of any random stream).
class GhostBall : public Behaviour {
 public:
  std::vector<Vec3> path;  // every Replay::kPathStep seconds from the start
  double startTime = 0;    // the game time of the start it follows from
  void LateUpdate() override;
};

// The ghost of `best` under the run's object, from now; nothing when the best holds no path, or
// when it was made on another track than `seed`.
void AddGhost(World& world, const Replay& best, uint64_t seed);

// Alpha of the ghost's surfaces.
inline constexpr float kGhostAlpha = 0.35f;

}  // namespace wopple
