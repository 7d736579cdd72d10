#include "core/SegmentTriggers.h"

#include "core/GameConstants.h"
#include "core/GameManager.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "track/PlatformController.h"

namespace wopple {

void EntryDetection::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag(GameConstants::TAG_PLAYER)) return;
  Transform* segment = transform().parent();
  auto* platform = segment ? segment->gameObject().GetComponent<PlatformController>() : nullptr;
  if (platform) GameManager::Instance()->CurrentPlayerTrackIndex(platform->PlatformIndex());
}

void Destroyer::OnTriggerExit(Collider& other) {
  if (!other.gameObject().CompareTag(GameConstants::TAG_PLAYER)) return;
  if (Transform* segment = transform().parent()) world().Destroy(segment->gameObject());
}

}  // namespace wopple
