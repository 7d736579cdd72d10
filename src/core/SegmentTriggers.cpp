#include "core/SegmentTriggers.h"

#include "core/CameraSight.h"
#include "shared/GameConstants.h"
#include "shared/GameManager.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "core/PlatformController.h"

namespace wopple {

void EntryDetection::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag(GameConstants::TAG_PLAYER)) return;
  Transform* segment = transform().parent();
  auto* platform = segment ? segment->gameObject().GetComponent<PlatformController>() : nullptr;
  if (platform) GameManager::Instance()->CurrentPlayerTrackIndex(platform->PlatformIndex());
}

namespace {

// World units by which a segment must be out of the picture before it goes.
constexpr float kSightMargin = 2;

// The segment's own remover trigger (a direct child), if it has one.
Destroyer* RemoverOf(const Transform& segment) {
  for (Transform* c : segment.children())
    if (auto* d = c->gameObject().GetComponent<Destroyer>()) return d;
  return nullptr;
}

}  // namespace

void Destroyer::OnTriggerExit(Collider& other) {
  if (markedToGo || !other.gameObject().CompareTag(GameConstants::TAG_PLAYER)) return;
  Transform* segment = transform().parent();
  if (!segment) return;
  if (Transform* track = segment->parent())
    for (Transform* s : track->children())
      if (const Destroyer* d = s != segment ? RemoverOf(*s) : nullptr; d && d->MarkedToGo()) world().Destroy(s->gameObject());
  markedToGo = true;
}

void Destroyer::LateUpdate() {
  // A segment destroyed now is still drawn in this frame and gone from the next. The camera runs
  // on and away from what it has left behind; the margin covers its rise and fall over a jump.
  if (!markedToGo) return;
  Transform* segment = transform().parent();
  const Camera* camera = Camera::Main(world());
  if (segment && (!camera || OutOfSight(*camera, segment->gameObject(), kSightMargin))) world().Destroy(segment->gameObject());
}

}  // namespace wopple
