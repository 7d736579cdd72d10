#include "platform/render/BlobShadows.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/render/MeshData.h"
#include "platform/render/MeshRenderer.h"

namespace wopple {

namespace {

struct Bounds {
  Vec3 centre, half;
};

// The world bounds of a mesh: exact for a turned box and for a turned sphere, whose reach along an
// axis does not change as it rolls (a box's bounds would grow and shrink with the turn).
Bounds WorldBounds(const MeshRenderer& r, const MeshData& mesh) {
  const Mat4& m = r.transform().LocalToWorld();
  const Vec3 localCentre = (mesh.boundsMin + mesh.boundsMax) * 0.5f, localHalf = (mesh.boundsMax - mesh.boundsMin) * 0.5f;
  static const MeshData* const sphere = BuiltinMesh("sphere");
  const bool round = &mesh == sphere;
  Vec3 half{0};
  for (int axis = 0; axis < 3; ++axis) {
    float sum = 0, squares = 0;
    for (int column = 0; column < 3; ++column) {
      const float reach = m[column][axis] * localHalf[column];
      sum += std::abs(reach);
      squares += reach * reach;
    }
    half[axis] = round ? std::sqrt(squares) : sum;
  }
  return {Vec3(m * Vec4(localCentre, 1)), half};
}

}  // namespace

std::vector<BlobShadow> FindBlobShadows(const std::vector<const MeshRenderer*>& meshes, float fadeHeight) {
  std::vector<Bounds> surfaces;
  std::vector<std::pair<const MeshRenderer*, Bounds>> casters;
  for (const MeshRenderer* r : meshes) {
    if (!r->material) continue;
    const bool casts = r->material->shadow > 0, receives = r->material->receivesShadows;
    if (!casts && !receives) continue;
    const MeshData* mesh = BuiltinMesh(r->mesh);
    if (!mesh) continue;
    const Bounds b = WorldBounds(*r, *mesh);
    if (receives) surfaces.push_back(b);
    if (casts) casters.emplace_back(r, b);
  }
  constexpr float kResting = 0.05f;  // a caster this far into a top still stands on it
  constexpr float kSpread = 1.6f;    // the soft edge reaches past the footprint
  std::vector<BlobShadow> shadows;
  for (const auto& [caster, b] : casters) {
    const float bottom = b.centre.y - b.half.y;
    float top = -INFINITY;
    for (const Bounds& s : surfaces) {
      const float sTop = s.centre.y + s.half.y;
      if (std::abs(b.centre.x - s.centre.x) <= s.half.x && std::abs(b.centre.z - s.centre.z) <= s.half.z &&
          sTop <= bottom + kResting)
        top = std::max(top, sTop);
    }
    if (!std::isfinite(top)) continue;
    const float height = std::max(bottom - top, 0.0f);
    const float risen = fadeHeight > 0 ? std::min(height / fadeHeight, 1.0f) : 1.0f;
    if (risen >= 1) continue;
    BlobShadow s;
    s.caster = caster;
    s.centre = {b.centre.x, top, b.centre.z};
    s.halfSize = Vec2(b.half.x, b.half.z) * (kSpread * (1 - 0.5f * risen));
    s.strength = caster->material->shadow * (1 - risen);
    s.height = height;
    shadows.push_back(s);
  }
  return shadows;
}

}  // namespace wopple
