#include "balls/CrashPunch.h"

#include <algorithm>

#include "balls/ThemeManager.h"
#include "core/CameraFollow.h"
#include "platform/engine/World.h"

namespace wopple {

void CrashPunch::Awake() {
  if (GameObject* camera = world().FindWithTag("MainCamera"))
    if (auto* follow = camera->GetComponent<CameraFollow>()) follow->Shake(shakeSeconds, shakeAmplitude, shakeFrequency);
  if (Image* image = flash.Get()) {
    Color c = ThemeManager::Instance() ? ThemeManager::Instance()->BallExplosionColor() : Color{};
    c.a = FlashCover();
    image->SetColor(c);
  }
}

float CrashPunch::FlashCover() const {
  if (age >= flashSeconds) return 0;
  const float left = 1 - age / flashSeconds;
  return std::clamp(flashAlpha, 0.0f, 1.0f) * left * left;  // fast at first, then a soft tail
}

void CrashPunch::Update() {
  Image* image = flash.Get();
  if (!image || !image->gameObject().activeSelf()) return;
  age += world().time().deltaTime;
  image->SetAlpha(FlashCover());
  // Gone once faded: a clear full-screen image would still cost a draw.
  if (FlashCover() <= 0) image->gameObject().SetActive(false);
}

}  // namespace wopple
