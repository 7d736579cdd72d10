#pragma once
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/BlobShadows.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GlResources.h"
#include "platform/render/RasterCache.h"

namespace wopple {

class Camera;
struct Material;
class MeshRenderer;
class ParticleSystem;
class TextMesh;
class TextRaster;
class TrailRenderer;
class World;

// Draws the 3D world: every active camera in depth order into its part of the screen, each with
// the objects of the layers it sees. Opaque meshes first, then see-through meshes far to near,
// then particles, trails and world texts.
class SceneDrawer {
 public:
  struct Stats {
    int cameras = 0;
    int meshesDrawn = 0;
    int meshesCulled = 0;
    int meshBatches = 0;  // draw calls for meshes
    int particles = 0;
    int shadows = 0;  // blob shadows drawn, over every camera
    int screenClears = 0;  // clears of the whole screen that no camera's own clear made
  };

  SceneDrawer(GlResources& gl, TextRaster& text);
  // `screen` is the game's screen in drawable pixels: x, y (bottom-left), width, height.
  // Cameras marked `overInterface` wait for DrawOverInterface, after the interface is drawn.
  void Draw(const World& world, Vec4 screen);
  void DrawOverInterface(Vec4 screen);
  void EndFrame() { texts_.EndFrame(); }
  const Stats& stats() const { return stats_; }
  const RasterCache& texts() const { return texts_; }

 private:
  struct Scene;
  struct View;
  void Collect(const World& world, Scene& scene) const;
  void DrawCamera(const Camera& camera, const Scene& scene, Vec4 screen);
  // Opaque meshes go near to far in batches of one mesh and material; see-through ones far to
  // near, one by one.
  void DrawMeshes(const std::vector<const MeshRenderer*>& list, const View& view, bool blended);
  // The sky's gradient, in a draw of its own after the opaque meshes: opaque, the depth test
  // sparing the pixels they cover.
  void DrawSky(const View& view);
  // In one draw after the opaque meshes, without fog: the blob shadows the camera sees.
  void DrawShadows(const View& view);
  struct StreamLook {
    GLuint texture;
    bool additive;
    float round;
    bool operator==(const StreamLook&) const = default;
  };
  // Particle systems (and trails) next to each other in the scene's order that draw alike
  // (texture, blending, disc) share one draw; their quads keep that order, so the picture is the
  // same as one draw each. `lookOf` gives nothing for an item with nothing to draw.
  template <class T>
  void DrawAlike(const std::vector<const T*>& items, const View& view,
                 std::optional<StreamLook> (SceneDrawer::*lookOf)(const T&),
                 void (SceneDrawer::*add)(const T&, const View&));
  std::optional<StreamLook> LookOf(const ParticleSystem& system);
  std::optional<StreamLook> LookOf(const TrailRenderer& trail);
  void AddParticles(const ParticleSystem& system, const View& view);
  void AddTrail(const TrailRenderer& trail, const View& view);
  // Adds to the pending draw, first drawing what is pending when it looks otherwise.
  void Batch(const StreamLook& look);
  void FlushStream();
  void DrawTextMesh(const TextMesh& text);
  // Binds the stream program for `texture` (the plain one for the white texture) and the texture,
  // and sets the blending.
  // `round` above 0 draws a disc softening over that much of its radius (see Shaders.h).
  void SetStreamState(GLuint texture, bool additive, float round);

  // A variant of the mesh program (Shaders.h) with the locations of what each batch sets.
  struct MeshProgram {
    GlProgram program;
    GLint color, tiling, lit, specular;
    MeshProgram(bool textured, bool lightPerPixel);
  };
  static size_t MeshVariant(bool textured, bool lightPerPixel) { return (textured ? 2 : 0) + (lightPerPixel ? 1 : 0); }
  // The camera's state every program shares, kept so a program made in the middle of a view
  // gets it too.
  struct ViewState {
    Mat4 viewProj{1};
    Vec4 fogPlane{0};
    Vec3 fogColor{0}, lightDirection{0}, lightColor{0}, ambient{0}, eye{0};
  };
  void SetView(GlProgram& program, bool mesh) const;
  // The variants are compiled when first drawn with: the driver compiles and keeps machine code
  // for each, and a scene seldom draws with all of them.
  const MeshProgram& Mesh(bool textured, bool lightPerPixel);
  GlProgram& Stream(bool textured);
  GlProgram& Sky();

  GlResources& gl_;
  TextRaster& textRaster_;
  std::array<std::unique_ptr<MeshProgram>, 4> meshPrograms_;
  std::array<std::unique_ptr<GlProgram>, 2> streamPrograms_;  // plain, textured
  std::unique_ptr<GlProgram> skyProgram_;
  ViewState view_;
  RasterCache texts_;
  std::vector<StreamVertex> scratch_;
  std::optional<StreamLook> pending_;  // the look of what scratch_ holds, while batching
  Stats stats_;
  std::shared_ptr<Scene> scene_;  // this frame's, kept for the cameras drawn over the interface
  struct Visible {
    const GlMesh* mesh;
    const Material* material;
    float distance;
    float batchDistance;  // the nearest of its batch: batches go near to far
    MeshInstance instance;
  };
  std::vector<Visible> visible_;
  std::vector<MeshInstance> instances_;
  std::vector<BlobShadow> shadows_;  // this frame's
};

}  // namespace wopple
