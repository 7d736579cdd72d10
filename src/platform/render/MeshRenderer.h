#pragma once
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/render/Material.h"
#include "platform/render/MeshData.h"

namespace wopple {

// Draws one of the built-in meshes (see MeshData.h) with a material, through the object's transform.
class MeshRenderer : public Component {
 public:
  MeshRenderer() { ListAs<MeshRenderer>(); }
  std::string mesh = "box";
  std::shared_ptr<Material> material;  // shared: changing it changes every renderer holding it

  static void DeclareFields(FieldList<MeshRenderer>& f) {
    f.Add("mesh", &MeshRenderer::mesh).OneOf(BuiltinMeshNameList()).Add("material", &MeshRenderer::material);
  }

  // The mesh of `mesh`, or nullptr for an unknown name (logged once per renderer).
  const MeshData* Mesh() const;
  // A copy of the shared material that only this renderer uses from now on (made on first call).
  Material& OwnMaterial();

 private:
  mutable std::string warnedFor_;
  bool ownsMaterial_ = false;
};

}  // namespace wopple
