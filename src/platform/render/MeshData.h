#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace wopple {

// Triangles with a normal and a texture coordinate per vertex. Front faces wind counter-clockwise
// as seen on screen through our left-handed projection.
struct MeshData {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<uint32_t> indices;
  Vec3 boundsMin{0};
  Vec3 boundsMax{0};
};

// The meshes made in code, by the names content uses: "box" (1 unit cube), "sphere" (diameter 1),
// "octahedron" (a diamond 1 unit tall), "cylinder" (diameter 1, height 2 like the usual primitive),
// "prism" (triangular, 1 unit), "torus" (a wheel: outer diameter 1, facing +X), "quad" (1x1 in
// the XY plane, facing -Z). nullptr for any other name. Built once, on first use.
const MeshData* BuiltinMesh(std::string_view name);
// The names above, for the content check of mesh names and for error messages.
const std::vector<std::string>& BuiltinMeshNameList();
const char* BuiltinMeshNames();

}  // namespace wopple
