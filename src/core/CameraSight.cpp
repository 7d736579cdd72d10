#include "core/CameraSight.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "shared/GameConstants.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshData.h"
#include "platform/render/MeshRenderer.h"

namespace wopple {

namespace {

// The 8 corners of the box lo..hi through the matrix m.
std::array<Vec4, 8> Corners(const Mat4& m, Vec3 lo, Vec3 hi) {
  std::array<Vec4, 8> out;
  for (size_t i = 0; i < 8; ++i) out[i] = m * Vec4((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z, 1);
  return out;
}

// Clip-space points that all lie beyond the same side of the view volume (-w..w on each axis).
bool AllBeyondOneSide(const std::array<Vec4, 8>& clip) {
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-1.0f, 1.0f})
      if (std::all_of(clip.begin(), clip.end(), [&](const Vec4& c) { return side * c[axis] > c.w; })) return true;
  return false;
}

// The world box around a renderer's mesh, or none for an unknown mesh.
std::optional<std::pair<Vec3, Vec3>> WorldBox(const MeshRenderer& renderer) {
  const MeshData* mesh = renderer.Mesh();
  if (!mesh) return std::nullopt;
  Vec3 lo(1e30f), hi(-1e30f);
  for (const Vec4& p : Corners(renderer.transform().LocalToWorld(), mesh->boundsMin, mesh->boundsMax)) {
    lo = glm::min(lo, Vec3(p));
    hi = glm::max(hi, Vec3(p));
  }
  return std::pair{lo, hi};
}

// How high the meshes of an object and its children reach.
float Top(const GameObject& object) {
  float top = -1e30f;
  for (const MeshRenderer* renderer : object.GetComponentsInChildren<MeshRenderer>())
    if (const auto box = WorldBox(*renderer)) top = std::max(top, box->second.y);
  return top;
}

}  // namespace

bool OutOfSight(const Camera& camera, const GameObject& object, float margin) {
  const Mat4 viewProj = camera.ProjectionMatrix(1.0f) * camera.ViewMatrix();
  for (const MeshRenderer* renderer : object.GetComponentsInChildren<MeshRenderer>()) {
    const auto box = WorldBox(*renderer);
    if (box && !AllBeyondOneSide(Corners(viewProj, box->first - margin, box->second + margin))) return false;
  }
  return true;
}

std::vector<GameObject*> ObstaclesInTheWay(const PhysicsWorld& physics, Vec3 from, const Camera& camera) {
  const Transform& eye = camera.transform();
  const float near = camera.nearClipPlane;
  // Half the near plane's height, and as much across (portrait screens are narrower), grown by half.
  const float half = 1.5f * near * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
  const Vec3 centre = eye.position() + eye.forward() * near;
  const std::array<Vec3, 5> targets{eye.position(), centre + (eye.right() + eye.up()) * half,
                                    centre + (eye.right() - eye.up()) * half, centre - (eye.right() + eye.up()) * half,
                                    centre - (eye.right() - eye.up()) * half};
  float lowest = targets[0].y;
  for (const Vec3& to : targets) lowest = std::min(lowest, to.y);
  std::vector<GameObject*> found;
  for (const Vec3& to : targets) {
    const float length = glm::distance(from, to);
    if (length < 1e-4f) continue;
    const Vec3 dir = (to - from) / length;
    // A ray meets only the nearest collider and none it starts inside, so each next ray starts
    // just inside the collider met.
    float along = 0;
    for (int met = 0; met < 8 && along < length; ++met) {
      const auto hit = physics.Raycast(from + dir * along, dir, length - along);
      if (!hit) break;
      GameObject& object = hit->collider->gameObject();
      // One that stays below the camera only covers the foot of the ball for a moment after the
      // ball has passed it, as anything would; it is left alone.
      if (object.CompareTag(GameConstants::TAG_OBSTACLE) && std::find(found.begin(), found.end(), &object) == found.end() &&
          Top(object) >= lowest)
        found.push_back(&object);
      along += hit->distance + 0.1f;
    }
  }
  return found;
}

}  // namespace wopple
