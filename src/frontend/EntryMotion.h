#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Tween.h"
#include "platform/ui/UIRect.h"

namespace wopple {

// The steps every panel's entry animation is made of. Entries ease OutBack, the slight
// overshoot the panels arrive with; all run on scaled game time, so a video stops them (but for
// the pause panel's, which the caller sets to run on wall-clock time).

// A dialog's growth to full size: from the resting size content gives it (the desktop's
// overlays rest at half size), in this long.
inline constexpr float kDialogGrowSeconds = 0.5f;

// The entry tweens of one panel: started together on activation and stopped together on
// deactivation, so a panel hidden in the middle of its entry stays where it was put back.
class EntryTweens {
 public:
  void Add(Tween tween) { running_.push_back(tween); }
  void StopAll();

 private:
  std::vector<Tween> running_;
};

// Resting values, read when a panel is created (zero and one when the content left an element out).
Vec2 AnchoredPositionOf(const Ref<UIRect>& element);
Vec3 LocalScaleOf(const ObjectRef& element);
// Straight back to a resting value.
void PlaceAt(const Ref<UIRect>& element, Vec2 anchoredPosition);
void ScaleTo(const ObjectRef& element, Vec3 localScale);

// One entry row: an anchored X or Y, or the local scale, to `end` over `duration` after `delay`.
// An element the content left out gives no tween.
Tween SlideX(const Ref<UIRect>& element, float end, float duration, float delay);
Tween SlideY(const Ref<UIRect>& element, float end, float duration, float delay);
Tween Grow(const ObjectRef& element, Vec3 end, float duration, float delay);

// One sliding row of a panel's entry: the panel's element, the axis, and SlideX's or SlideY's
// end, duration and delay. A panel with several rows keeps them in one table, so its entry, its
// resting positions and its putting back all walk the same list in the same order.
template <class Panel>
struct SlideRow {
  Ref<UIRect> Panel::*element;
  bool alongX;
  float end;
  float duration;
  float delay;
};

template <class Panel, std::size_t N>
std::array<Vec2, N> RestingPositions(const Panel& panel, const std::array<SlideRow<Panel>, N>& rows) {
  std::array<Vec2, N> at{};
  for (std::size_t i = 0; i < N; ++i) at[i] = AnchoredPositionOf(panel.*rows[i].element);
  return at;
}

template <class Panel, std::size_t N>
void StartSlides(EntryTweens& entry, const Panel& panel, const std::array<SlideRow<Panel>, N>& rows) {
  for (const SlideRow<Panel>& row : rows)
    entry.Add((row.alongX ? SlideX : SlideY)(panel.*row.element, row.end, row.duration, row.delay));
}

template <class Panel, std::size_t N>
void PlaceBack(const Panel& panel, const std::array<SlideRow<Panel>, N>& rows, const std::array<Vec2, N>& at) {
  for (std::size_t i = 0; i < N; ++i) PlaceAt(panel.*rows[i].element, at[i]);
}

// An endless loop (a pulse, a spin) that one showing starts and later showings keep: `start`
// runs only while no loop of this handle is running, so a loop never stacks on itself.
template <class Start>
void KeepLooping(Tween& loop, Start start) {
  if (!loop.IsActive()) loop = start();
}

}  // namespace wopple
