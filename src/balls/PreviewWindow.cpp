/*
 * Converts the frame's current screen rectangle, less its inset, into fractions of the screen for
 * the camera on the same object.
 */
#include "balls/PreviewWindow.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace wopple {

void PreviewWindow::FollowFrame() {
  auto* camera = gameObject().GetComponent<Camera>();
  const UIRect* rect = frame.Get();
  const Input* input = world().GetService<Input>();
  if (!camera || !rect || !input) return;
  const Vec2 screen = input->screenSize();
  if (screen.x <= 0 || screen.y <= 0) return;
  const Rect r = rect->ScreenRect(screen);
  const Vec2 size = r.size();
  const Vec2 lo = r.min + size * inset;
  const Vec2 hi = r.max - size * inset;
  camera->viewportPosition = lo / screen;
  // Insets that overlap, such as 0.6 on each side, would give a negative size; it is held at zero.
  camera->viewportSize = glm::max(hi - lo, Vec2(0)) / screen;
}

}  // namespace wopple
