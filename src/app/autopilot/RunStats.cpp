#include "app/autopilot/RunStats.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/GameController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "core/PlatformController.h"
#include "platform/render/GlObjects.h"

namespace wopple {

namespace {
// Adds what the counter did since it was last seen; the first frame also counts what came before
// it (the scene's first textures), which is part of what the run cost.
void Count(RunStats::GlWork& work, int64_t& seen, int64_t now) {
  const int64_t inFrame = now - std::max<int64_t>(seen, 0);
  work.total += inFrame;
  work.mostInAFrame = std::max(work.mostInAFrame, inFrame);
  seen = now;
}
}  // namespace

void RunStats::Observe(const World& world, double frameMilliseconds) {
  times_.Add(frameMilliseconds);
  Count(drawCalls_, drawCallsSeen_, gl::Counted().drawCalls);
  Count(textureUploads_, textureUploadsSeen_, gl::Counted().textureUploads);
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
  // VmHWM belongs to this program's own address space, which exec starts afresh; getrusage's
  // ru_maxrss is kept across exec, so it would give the launching process's peak when that was
  // larger (a shell, a test runner that had grown big).
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);  // "VmHWM:  51624 kB"
  return 0;  // no /proc: not known
}

}  // namespace wopple
