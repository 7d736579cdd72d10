/*
 * Turns the camera's pose and lens fields into matrices, and maps points between the world, the
 * screen and the viewport. Both point conversions measure against `ViewRect`, the unclipped
 * viewport, so a window partly off the screen keeps its picture's scale.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/World.h"

namespace wopple {

Camera* Camera::Main(const World& world) {
  for (Camera* c : world.Listed<Camera>())
    if (c->gameObject().CompareTag("MainCamera") && !c->gameObject().IsDestroying()) return c;
  return nullptr;
}

Mat4 Camera::ViewMatrix() const {
  const Transform& t = transform();
  // Scale never distorts the view: only the pose counts.
  const Mat4 pose = glm::translate(Mat4(1), t.position()) * glm::mat4_cast(t.rotation());
  return glm::inverse(pose);
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
  const float nearPlane = std::max(nearClipPlane, 1e-4f);
  // Keeps the depth range above zero: with both planes set to 0, near becomes 0.0001 and far
  // 0.0001001.
  const float farPlane = std::max(farClipPlane, nearPlane * 1.001f);
  return glm::perspectiveLH_NO(glm::radians(glm::clamp(fieldOfView, 1.0f, 179.0f)), std::max(aspect, 1e-4f),
                               nearPlane, farPlane);
}

Vec4 Camera::ViewRect(Vec2 screen) const {
  const Vec2 size = glm::max(viewportSize, Vec2(0));
  return {viewportPosition.x * screen.x, viewportPosition.y * screen.y, size.x * screen.x, size.y * screen.y};
}

Vec4 Camera::PixelRect(Vec2 screen) const {
  const Vec2 lo = glm::clamp(viewportPosition, Vec2(0), Vec2(1));
  // Clamping both corners, not the size, cuts off what hangs outside: x -0.25 with width 0.5 gives
  // 0 to 0.25.
  const Vec2 hi = glm::clamp(viewportPosition + viewportSize, Vec2(0), Vec2(1));
  return {lo.x * screen.x, lo.y * screen.y, (hi.x - lo.x) * screen.x, (hi.y - lo.y) * screen.y};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen, Vec2 screenPixels) const {
  const Vec4 r = ViewRect(screenPixels);
  return {r.z > 0 ? (screen.x - r.x) / r.z : 0, r.w > 0 ? (screen.y - r.y) / r.w : 0, screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world, Vec2 screenPixels) const {
  const Vec4 r = ViewRect(screenPixels);
  const Vec4 view = ViewMatrix() * Vec4(world, 1);
  const Vec4 clip = ProjectionMatrix(r.w > 0 ? r.z / r.w : 1) * view;
  // clip.w equals view.z here, so a point level with the camera would divide by zero; it gets the
  // viewport's corner instead.
  if (std::abs(clip.w) < 1e-6f) return {r.x, r.y, view.z};
  // Behind the camera w is negative and x and y come out mirrored; the negative z returned tells.
  const Vec2 ndc = Vec2(clip) / clip.w;
  return {r.x + (ndc.x + 1) / 2 * r.z, r.y + (ndc.y + 1) / 2 * r.w, view.z};
}

}  // namespace wopple
