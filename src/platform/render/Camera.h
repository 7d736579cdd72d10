#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/ui/EnumField.h"

namespace wopple {

class World;

// What the camera clears before it draws: its rectangle to the background colour, only the
// depth (it draws over the cameras before it), or nothing.
enum class CameraClear { SolidColor, Depth, Nothing };
template <>
struct EnumNames<CameraClear> {
  static constexpr const char* kTypeName = "camera clear";
  static constexpr std::array<const char*, 3> kNames{"SolidColor", "Depth", "Nothing"};
};

// A perspective view from the object's pose, looking along its +Z. Cameras draw in `depth` order,
// lowest first, each into its viewport rectangle (0..1 of the screen, origin bottom-left) and only
// objects whose layer is in `cullingMask`; so a second camera can draw one layer into part of the
// screen over the main view.
class Camera : public Component {
 public:
  Camera() { ListAs<Camera>(); }
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  CameraClear clearFlags = CameraClear::SolidColor;
  int cullingMask = -1;              // bit n set: layer n is drawn
  float depth = 0;
  Vec2 viewportPosition{0, 0};
  Vec2 viewportSize{1, 1};
  // Drawn after the interface, over it: a live 3D window inside a full-screen panel.
  bool overInterface = false;

  static void DeclareFields(FieldList<Camera>& f) {
    f.Add("fieldOfView", &Camera::fieldOfView)
        .Add("nearClipPlane", &Camera::nearClipPlane)
        .Add("farClipPlane", &Camera::farClipPlane)
        .Add("backgroundColor", &Camera::backgroundColor)
        .Add("clearFlags", &Camera::clearFlags)
        .Add("cullingMask", &Camera::cullingMask)
        .Add("depth", &Camera::depth)
        .Add("viewportPosition", &Camera::viewportPosition)
        .Add("viewportSize", &Camera::viewportSize)
        .Add("overInterface", &Camera::overInterface);
  }

  // The enabled camera tagged "MainCamera" on an active object (the first enabled of several), or nullptr.
  static Camera* Main(const World& world);

  bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1); }
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix(float aspect) const;
  // The viewport in pixels of a screen of this size: x, y (bottom-left), width, height. The
  // viewport may reach past the screen's edges (a window sliding in with its panel): ViewRect is
  // the whole of it, where the picture lies, and PixelRect the part on the screen, which is drawn.
  Vec4 ViewRect(Vec2 screenPixels) const;
  Vec4 PixelRect(Vec2 screenPixels) const;
  // Screen pixels (origin bottom-left) to 0..1 across this camera's viewport; z is kept.
  Vec3 ScreenToViewportPoint(Vec3 screen, Vec2 screenPixels) const;
  // A world point to screen pixels (origin bottom-left); z is the distance in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 world, Vec2 screenPixels) const;
};

}  // namespace wopple
