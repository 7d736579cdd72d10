#include "app/autopilot/RunStats.h"

#include <algorithm>
#include <sys/resource.h>

#include "core/GameController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "core/PlatformController.h"

namespace wopple {

void RunStats::Observe(const World& world, double frameMilliseconds) {
  times_.Add(frameMilliseconds);
  objectsAliveMax_ = std::max(objectsAliveMax_, world.ObjectCount());
  std::vector<ObjectRef> alive;
  if (const GameController* run = GameController::Instance())
    for (const PlatformController* segment : run->gameObject().GetComponentsInChildren<PlatformController>(true))
      alive.push_back(segment->gameObject().ref());
  for (const ObjectRef& s : alive)
    if (std::find(segments_.begin(), segments_.end(), s) == segments_.end()) ++segmentsSpawned_;
  segmentsAliveMax_ = std::max(segmentsAliveMax_, static_cast<int>(alive.size()));
  segments_ = std::move(alive);
}

long PeakRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;  // kB on Linux
}

}  // namespace wopple
