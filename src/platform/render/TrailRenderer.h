#pragma once
#include <deque>
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/render/Material.h"

namespace wopple {

// A ribbon left behind a moving object: points are recorded after every frame's movement
// (LateUpdate, game time) and live `time` seconds; the renderer draws them as a strip facing the
// camera, `startWidth` wide at the object narrowing to `endWidth`, coloured from `startColor` to
// `endColor` (times the material's colour and texture).
class TrailRenderer : public Behaviour {
 public:
  TrailRenderer() { ListAs<TrailRenderer>(); }
  struct Point {
    Vec3 position;
    double born;
  };

  float time = 1;
  float startWidth = 1;
  float endWidth = 0;
  Color startColor;
  Color endColor{1, 1, 1, 0};
  float minVertexDistance = 0.1f;
  bool emitting = true;
  std::shared_ptr<Material> material;  // shared: a new texture shows on every trail at once

  static void DeclareFields(FieldList<TrailRenderer>& f) {
    f.Add("time", &TrailRenderer::time)
        .Add("startWidth", &TrailRenderer::startWidth)
        .Add("endWidth", &TrailRenderer::endWidth)
        .Add("startColor", &TrailRenderer::startColor)
        .Add("endColor", &TrailRenderer::endColor)
        .Add("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Add("emitting", &TrailRenderer::emitting)
        .Add("material", &TrailRenderer::material);
  }

  // Oldest first; the newest is where the object was at the end of the last frame.
  const std::deque<Point>& points() const { return points_; }
  void Clear() { points_.clear(); }
  // Records the object's position at `now` (LateUpdate calls it with the game time).
  void Record(double now);

  void OnEnable() override { Clear(); }
  void LateUpdate() override;

 private:
  std::deque<Point> points_;
};

}  // namespace wopple
