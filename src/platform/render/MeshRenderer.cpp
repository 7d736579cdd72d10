/*
 * Looks up built-in geometry by name on each call and splits off a private material on demand.
 */
#include "platform/render/MeshRenderer.h"

#include <spdlog/spdlog.h>

#include "platform/engine/GameObject.h"
#include "platform/render/MeshData.h"

namespace wopple {

const MeshData* MeshRenderer::Mesh() const {
  const MeshData* m = BuiltinMesh(mesh);
  // Remembering the last bad name stops repeat logging, while a different bad name is still
  // reported.
  if (!m && warnedFor_ != mesh) {
    warnedFor_ = mesh;
    spdlog::error("{}: unknown mesh \"{}\" (known: {}); nothing is drawn", gameObject().name(), mesh,
                  BuiltinMeshNames());
  }
  return m;
}

Material& MeshRenderer::OwnMaterial() {
  if (!ownsMaterial_) {
    material = std::make_shared<Material>(material ? *material : Material{});
    ownsMaterial_ = true;
  }
  return *material;
}

}  // namespace wopple
