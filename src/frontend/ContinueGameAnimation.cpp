/*
 * Reads the dialog's resting scale in Awake, before the first growth changes it, and starts the
 * heart's endless yoyo pulse.
 */
#include "frontend/ContinueGameAnimation.h"

#include "platform/engine/GameObject.h"

namespace wopple {

void ContinueGameAnimation::StoreInitialPositions() {
  initialContinueGameDialogScale = LocalScaleOf(continueGameDialog);
  if (GameObject* h = heart.Get())
    KeepLooping(heartPulse, [h] {
      return TweenLocalScale(*h, Vec3(1.1f), 0.5f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
    });
}

}  // namespace wopple
