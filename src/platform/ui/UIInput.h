#pragma once
#include <vector>

#include "platform/engine/EngineService.h"
#include "platform/engine/Math.h"
#include "platform/engine/ObjectRef.h"

namespace wopple {

class Graphic;
class Selectable;
class World;

// Every hit-testable graphic under a screen point (pixels, origin bottom-left), topmost first.
// A graphic is hit where its rectangle covers the point, rotation and scale included.
std::vector<Graphic*> HitTestAll(const World& world, Vec2 screenPoint, Vec2 screenPixels);

// The pointer's side of the interface: hit-testing and clicks.
// Add it after Input (services run in the order they are added), so in stage 1 of each frame it
// sees that frame's pointer: a press of button 0 over a control remembers it, and the release
// over the same control clicks it (Button::onClick, or a Toggle flips and notifies); the pressed
// control also hears the press, each move while held and the release (a slider's drag). Clicks are
// thus delivered before any Update of the frame. Without an Input service it does nothing.
class UIInput : public EngineService {
 public:
  void BeginFrame(World& world) override;

  // Whether the primary pointer (mouse, or the first touch) is over any hit-testable element
  // this frame. False before the first frame and without Input.
  bool IsPointerOverUIObject() const;
  bool IsPointerOverUIObject(Vec2 screenPoint) const;
  // Topmost first.
  std::vector<Graphic*> RaycastAll(Vec2 screenPoint) const;
  // The live control a click at the point would press, or null.
  Selectable* ControlAt(Vec2 screenPoint) const;

 private:
  Vec2 ScreenPixels() const;
  // A screen point in 0..1 of the control's own rectangle.
  Vec2 PointIn(const Selectable& control, Vec2 screenPoint) const;
  World* world_ = nullptr;
  Ref<Selectable> pressed_;
};

}  // namespace wopple
