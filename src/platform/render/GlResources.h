#pragma once
#include <epoxy/gl.h>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/MeshData.h"
#include "platform/render/Texture.h"

namespace wopple {

// One built-in mesh in GL buffers.
struct GlMesh {
  GLuint vao = 0, vbo = 0, ebo = 0;
  GLsizei indexCount = 0;
  Vec3 centre{0};
  float radius = 0;  // bounding sphere around `centre`, for culling
  bool flatFaces = false;  // each triangle's three normals are the same: light per vertex is exact
};

// Per-instance data of a mesh drawn many times in one call.
struct MeshInstance {
  Mat4 model;
  glm::mat3 normalMatrix;
};

// Vertex of everything drawn from the CPU each frame: particles, trails, world texts, interface.
struct StreamVertex {
  Vec3 position;
  Vec2 uv;
  Color color;
};

// GL objects shared by the scene and interface drawers: meshes uploaded once, textures uploaded on
// first use and again when their version changes (dropped once nobody holds the Texture), and one
// streaming buffer for geometry rebuilt every frame. Needs the GL context current for its life.
class GlResources {
 public:
  GlResources();
  ~GlResources();
  GlResources(const GlResources&) = delete;
  GlResources& operator=(const GlResources&) = delete;

  const GlMesh& Mesh(const MeshData& data);
  // The GL texture of `texture`, or a white one for nullptr.
  GLuint TextureOf(const std::shared_ptr<Texture>& texture);
  GLuint white() const { return white_; }
  // Draws the mesh once per instance in one call (the program is already bound).
  void DrawInstances(const GlMesh& mesh, const MeshInstance* instances, size_t count);
  // Draws `vertices` as triangles from the streaming buffer (the program is already bound).
  void DrawStream(const std::vector<StreamVertex>& vertices);
  // The same in parts: one upload of a frame's vertices, then a draw of each run of them that
  // shares a texture (vertices [first, first + count)).
  void FillStream(const std::vector<StreamVertex>& vertices);
  void DrawStreamPart(size_t first, size_t count);
  // Frees textures whose Texture no longer exists (call once a frame).
  void Collect();

  // A new RGBA texture from rows given top first; linear filtering, clamped or repeating.
  static GLuint Upload(int width, int height, const uint8_t* rgba, bool repeat);

 private:
  struct CachedTexture {
    std::weak_ptr<Texture> source;
    GLuint id = 0;
    uint64_t version = 0;
  };
  std::unordered_map<const MeshData*, GlMesh> meshes_;
  std::unordered_map<const Texture*, CachedTexture> textures_;
  GLuint white_ = 0;
  GLuint streamVao_ = 0, streamVbo_ = 0;
  GLuint instanceVbo_ = 0;
  size_t instanceCapacity_ = 0;
  size_t streamCapacity_ = 0;
};

}  // namespace wopple
