/*
 * Keeps a trail's points in order of age, dropping expired ones from the front and adding new ones
 * at the back.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace wopple {

void TrailRenderer::Record(double now) {
  while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
  // Expiry has already run, so a trail that stops emitting still shrinks away.
  if (!emitting) return;
  const Vec3 here = transform().position();
  if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance)
    points_.push_back({here, now});
  else
    points_.back().born = now;  // the head stays fresh while the object stands still
}

void TrailRenderer::LateUpdate() { Record(world().time().time); }

}  // namespace wopple
