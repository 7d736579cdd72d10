/*
 * Helpers the panel animations share: read a resting value, start a delayed tween away from it,
 * then kill the tween and write the value back. Each one accepts an empty reference, so a panel
 * needs no checks of its own.
 */
#include "frontend/EntryMotion.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/UITweens.h"

namespace wopple {

// Call this before putting elements back, or a tween still running would move them again. Finished
// tweens also stay in the list until this clears it.
void EntryTweens::StopAll() {
  for (Tween& t : running_) t.Kill();
  running_.clear();
}

Vec2 AnchoredPositionOf(const Ref<UIRect>& element) {
  const UIRect* rect = element.Get();
  return rect ? rect->anchoredPosition : Vec2(0);
}

Vec3 LocalScaleOf(const ObjectRef& element) {
  const GameObject* o = element.Get();
  return o ? o->transform().localScale() : Vec3(1);
}

void PlaceAt(const Ref<UIRect>& element, Vec2 anchoredPosition) {
  if (UIRect* rect = element.Get()) rect->anchoredPosition = anchoredPosition;
}

void ScaleTo(const ObjectRef& element, Vec3 localScale) {
  if (GameObject* o = element.Get()) o->transform().SetLocalScale(localScale);
}

Tween SlideX(const Ref<UIRect>& element, float end, float duration, float delay) {
  UIRect* rect = element.Get();
  // The caller still adds this empty tween to its list.
  if (!rect) return {};
  return TweenAnchoredX(*rect, end, duration).SetDelay(delay).SetEase(Ease::OutBack);
}

Tween SlideY(const Ref<UIRect>& element, float end, float duration, float delay) {
  UIRect* rect = element.Get();
  if (!rect) return {};
  return TweenAnchoredY(*rect, end, duration).SetDelay(delay).SetEase(Ease::OutBack);
}

Tween Grow(const ObjectRef& element, Vec3 end, float duration, float delay) {
  GameObject* o = element.Get();
  if (!o) return {};
  return TweenLocalScale(*o, end, duration).SetDelay(delay).SetEase(Ease::OutBack);
}

}  // namespace wopple
