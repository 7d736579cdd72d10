#pragma once
#include <vector>

#include "platform/engine/Math.h"

namespace wopple {

class MeshRenderer;

// A soft dark disc under a mesh, lying on the surface below it: cheaper than a shadow map on a
// software rasteriser (one small blended quad per caster, all in one draw), and it tells where a
// ball or a falling pillar will come down.
struct BlobShadow {
  const MeshRenderer* caster = nullptr;
  Vec3 centre{0};        // on the surface, under the caster's middle
  Vec2 halfSize{0};      // along world x and z
  float strength = 0;    // its darkness in the middle, 0..1
  float height = 0;      // from the surface to the caster's lowest point
};

// The shadows the meshes drop: a mesh whose material has a shadow darkens the highest top below its
// middle of a mesh whose material receives shadows (the track's boxes, taken by their bounds, so
// flat and level tops), sized like the caster's footprint. It fades out and shrinks as the caster
// rises and is gone `fadeHeight` above the surface; a caster with no such surface below (off the
// track) drops none. Plain data, so headless runs can check it.
std::vector<BlobShadow> FindBlobShadows(const std::vector<const MeshRenderer*>& meshes, float fadeHeight);

}  // namespace wopple
