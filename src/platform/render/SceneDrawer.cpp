#include "platform/render/SceneDrawer.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <spdlog/fmt/fmt.h>

#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/GlResources.h"
#include "platform/render/Light.h"
#include "platform/render/MeshData.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Shaders.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TextRaster.h"
#include "platform/render/TrailRenderer.h"

namespace wopple {

struct SceneDrawer::Scene {
  std::vector<const Camera*> cameras;
  std::vector<const MeshRenderer*> meshes;
  std::vector<const ParticleSystem*> particles;
  std::vector<const TrailRenderer*> trails;
  std::vector<const TextMesh*> texts;
  const Light* light = nullptr;
  std::vector<const Light*> lights;  // all of them, in the scene's order
  const RenderSettings* settings = nullptr;
};

struct SceneDrawer::View {
  const Camera* camera = nullptr;
  Mat4 viewProj{1};
  Vec3 position{0};
  Vec3 right{1, 0, 0};
  Vec3 up{0, 1, 0};
  Vec3 forward{0, 0, 1};
  std::array<Vec4, 6> planes{};
  const Scene* scene = nullptr;
  bool Sees(int layer) const { return camera->DrawsLayer(layer); }
  // Whether a sphere is at least partly inside the view volume.
  bool Visible(Vec3 centre, float radius) const {
    for (const Vec4& p : planes)
      if (glm::dot(Vec3(p), centre) + p.w < -radius) return false;
    return true;
  }
};

namespace {

const Material& DefaultMaterial() {
  static const Material m;
  return m;
}

Vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

// The six planes of a view volume from its matrix (Gribb and Hartmann), normalised.
std::array<Vec4, 6> Planes(const Mat4& m) {
  const glm::mat4 t = glm::transpose(m);
  std::array<Vec4, 6> p = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  for (Vec4& plane : p) plane /= glm::length(Vec3(plane));
  return p;
}

// The fog plane of the shaders: its value at a point is the fog amount before clamping, by depth
// along the view from `start` (nothing) to `end` (all fog).
Vec4 FogPlane(Vec3 forward, Vec3 eye, float start, float end) {
  const Vec3 f = glm::normalize(forward) / std::max(end - start, 1e-4f);
  return {f, -glm::dot(f, eye) - start / std::max(end - start, 1e-4f)};
}

// Where the horizon crosses the camera's picture, in its -1 (foot) to 1 (top) height: where a far
// point level with the eye, straight ahead, lands; the middle when the camera looks straight down
// or up.
float HorizonHeight(const Mat4& viewProj, Vec3 forward, Vec3 eye, float far) {
  const Vec3 level{forward.x, 0, forward.z};
  if (glm::length(level) < 1e-4f) return 0;
  const Vec4 clip = viewProj * Vec4(eye + glm::normalize(level) * far * 0.5f, 1);
  return clip.w > 1e-4f ? clip.y / clip.w : 0;
}

float MaxScale(const Mat4& m) {
  return std::max({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))});
}

void Quad(std::vector<StreamVertex>& out, Vec3 centre, Vec3 right, Vec3 up, const Color& c) {
  const StreamVertex a{centre - right - up, {0, 1}, c}, b{centre + right - up, {1, 1}, c},
      d{centre + right + up, {1, 0}, c}, e{centre - right + up, {0, 0}, c};
  out.insert(out.end(), {a, b, d, a, d, e});
}

Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The enabled components of a kind in the scene's order.
template <class T>
std::vector<const T*> InSceneOrder(const World& world) {
  std::vector<T*> list = world.Listed<T>();
  world.SortInHierarchy(list, [](const T&) { return 0; });
  return {list.begin(), list.end()};
}

// Whether the first camera drawn clears the whole screen with its colour (and the depth), so
// nothing need be cleared before it.
bool ClearsScreen(const std::vector<const Camera*>& cameras, Vec4 screen) {
  for (const Camera* c : cameras) {
    if (c->overInterface) continue;
    if (c->clearFlags != CameraClear::SolidColor) return false;
    const Vec4 shown = c->PixelRect({screen.z, screen.w});
    return std::lround(shown.x) <= 0 && std::lround(shown.y) <= 0 &&
           std::lround(shown.x + shown.z) >= std::lround(screen.z) && std::lround(shown.y + shown.w) >= std::lround(screen.w);
  }
  return false;
}

}  // namespace

SceneDrawer::MeshProgram::MeshProgram(bool textured, bool lightPerPixel)
    : program("mesh", shaders::VariantSource(shaders::kMeshVertex, textured, lightPerPixel).c_str(),
              shaders::VariantSource(shaders::kMeshFragment, textured, lightPerPixel).c_str()),
      color(program.Uniform("uColor")),
      tiling(program.Uniform("uTiling")),
      lit(program.Uniform("uLit")),
      specular(program.Uniform("uSpecular")) {}

SceneDrawer::SceneDrawer(GlResources& gl, TextRaster& text) : gl_(gl), textRaster_(text) {}

void SceneDrawer::SetView(GlProgram& program, bool mesh) const {
  program.Use();
  program.Set("uViewProj", view_.viewProj);
  program.Set("uFogPlane", view_.fogPlane);
  program.Set("uFogColor", view_.fogColor);
  program.Set("uTexture", 0);
  if (!mesh) return;
  program.Set("uEye", view_.eye);
  program.Set("uLightDirection", view_.lightDirection);
  program.Set("uLightColor", view_.lightColor);
  program.Set("uAmbient", view_.ambient);
}

const SceneDrawer::MeshProgram& SceneDrawer::Mesh(bool textured, bool lightPerPixel) {
  auto& p = meshPrograms_[MeshVariant(textured, lightPerPixel)];
  if (!p) {
    p = std::make_unique<MeshProgram>(textured, lightPerPixel);
    SetView(p->program, true);
  }
  return *p;
}

GlProgram& SceneDrawer::Sky() {
  if (!skyProgram_) skyProgram_ = std::make_unique<GlProgram>("sky", shaders::kSkyVertex, shaders::kPlainFragment);
  return *skyProgram_;
}

GlProgram& SceneDrawer::Stream(bool textured) {
  auto& p = streamPrograms_[textured ? 1 : 0];
  if (!p) {
    p = std::make_unique<GlProgram>("stream", shaders::kStreamVertex,
                                    shaders::VariantSource(shaders::kStreamFragment, textured, false).c_str());
    SetView(*p, false);
  }
  return *p;
}

void SceneDrawer::Collect(const World& world, Scene& s) const {
  // The world keeps what is enabled in lists, so nothing here walks the scene. What blends over
  // what keeps the scene's order: cameras of one depth, particles, trails and texts.
  auto cameras = world.Listed<Camera>();
  world.SortInHierarchy(cameras, [](const Camera& c) { return c.depth; });
  s.cameras.assign(cameras.begin(), cameras.end());
  const auto meshes = world.Listed<MeshRenderer>();
  s.meshes.assign(meshes.begin(), meshes.end());
  s.particles = InSceneOrder<ParticleSystem>(world);
  s.trails = InSceneOrder<TrailRenderer>(world);
  s.texts = InSceneOrder<TextMesh>(world);
  s.light = World::FirstInHierarchy(world.Listed<Light>());
  s.lights = InSceneOrder<Light>(world);
  s.settings = RenderSettings::Find(world);
}

void SceneDrawer::Draw(const World& world, Vec4 screen) {
  stats_ = {};
  scene_ = std::make_shared<Scene>();
  Scene& scene = *scene_;
  Collect(world, scene);
  shadows_ = FindBlobShadows(scene.meshes, scene.settings ? scene.settings->shadowFadeHeight : 10.0f);
  glEnable(GL_SCISSOR_TEST);
  if (!ClearsScreen(scene.cameras, screen)) {
    // Nothing clears the whole screen first: black, rather than last frame's pixels.
    glScissor(static_cast<GLint>(screen.x), static_cast<GLint>(screen.y), static_cast<GLsizei>(screen.z),
              static_cast<GLsizei>(screen.w));
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ++stats_.screenClears;
  }
  for (const Camera* camera : scene.cameras)
    if (!camera->overInterface) DrawCamera(*camera, scene, screen);
  stats_.cameras = static_cast<int>(scene.cameras.size());
}

void SceneDrawer::DrawOverInterface(Vec4 screen) {
  if (!scene_) return;
  glEnable(GL_SCISSOR_TEST);
  for (const Camera* camera : scene_->cameras)
    if (camera->overInterface) DrawCamera(*camera, *scene_, screen);
  scene_.reset();
}

void SceneDrawer::DrawCamera(const Camera& camera, const Scene& scene, Vec4 screen) {
  // The picture fills the whole viewport; only its part on the screen is cleared and drawn.
  const Vec4 shown = camera.PixelRect({screen.z, screen.w});
  const GLsizei sw = static_cast<GLsizei>(std::lround(shown.z)), sh = static_cast<GLsizei>(std::lround(shown.w));
  if (sw <= 0 || sh <= 0) return;
  const Vec4 r = camera.ViewRect({screen.z, screen.w});
  const GLint x = static_cast<GLint>(std::lround(screen.x + r.x)), y = static_cast<GLint>(std::lround(screen.y + r.y));
  const GLsizei w = static_cast<GLsizei>(std::lround(r.z)), h = static_cast<GLsizei>(std::lround(r.w));
  if (w <= 0 || h <= 0) return;
  glViewport(x, y, w, h);
  glScissor(static_cast<GLint>(std::lround(screen.x + shown.x)), static_cast<GLint>(std::lround(screen.y + shown.y)), sw, sh);
  glDepthMask(GL_TRUE);
  switch (camera.clearFlags) {
    case CameraClear::SolidColor: {
      const Color& c = camera.backgroundColor;
      glClearColor(c.r, c.g, c.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    case CameraClear::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
    case CameraClear::Nothing: break;
  }

  View view;
  view.camera = &camera;
  view.scene = &scene;
  view.viewProj = camera.ProjectionMatrix(static_cast<float>(w) / static_cast<float>(h)) * camera.ViewMatrix();
  view.position = camera.transform().position();
  const Quat rot = camera.transform().rotation();
  view.right = rot * kRight;
  view.up = rot * kUp;
  view.forward = rot * kForward;
  view.planes = Planes(view.viewProj);

  const RenderSettings* rs = scene.settings;
  // A camera is lit by the first light on a layer it draws (a preview scene off to the side brings
  // its own, facing the way its camera looks), else by the scene's first.
  const Light* light = scene.light;
  for (const Light* l : scene.lights)
    if (camera.DrawsLayer(l->gameObject().layer())) {
      light = l;
      break;
    }
  view_.viewProj = view.viewProj;
  view_.fogPlane = rs && rs->fog ? FogPlane(view.forward, view.position, rs->fogStartDistance, rs->fogEndDistance) : Vec4(0);
  view_.fogColor = rs ? Rgb(rs->fogColor) : Vec3(0);
  // A window in a panel (drawn over the interface) keeps its own background: the sky is the world's.
  const bool sky = rs && rs->fog && rs->sky && !camera.overInterface;
  view_.eye = view.position;
  view_.lightDirection = light ? glm::normalize(light->transform().forward()) : glm::normalize(Vec3(0.3f, -1, 0.5f));
  view_.lightColor = light ? Rgb(light->color) * light->intensity : Vec3(0);
  view_.ambient = rs ? Rgb(rs->ambientLight) : (light ? Vec3(0.4f) : Vec3(1));
  // Per-view state every program shares, set on those made so far (a new one gets it when made).
  for (const auto& mesh : meshPrograms_)
    if (mesh) SetView(mesh->program, true);
  for (const auto& stream : streamPrograms_)
    if (stream) SetView(*stream, false);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);

  std::vector<const MeshRenderer*> opaque, blended;
  for (const MeshRenderer* m : scene.meshes) {
    if (!view.Sees(m->gameObject().layer())) continue;
    const Material& mat = m->material ? *m->material : DefaultMaterial();
    (mat.transparent() ? blended : opaque).push_back(m);
  }
  DrawMeshes(opaque, view, false);
  if (sky) DrawSky(view);

  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  DrawShadows(view);
  glEnable(GL_CULL_FACE);
  DrawMeshes(blended, view, true);

  // CPU-built geometry: both faces, fogged like the meshes.
  glDisable(GL_CULL_FACE);
  DrawAlike<ParticleSystem>(scene.particles, view, &SceneDrawer::LookOf, &SceneDrawer::AddParticles);
  DrawAlike<TrailRenderer>(scene.trails, view, &SceneDrawer::LookOf, &SceneDrawer::AddTrail);
  for (const TextMesh* t : scene.texts)
    if (view.Sees(t->gameObject().layer())) DrawTextMesh(*t);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void SceneDrawer::DrawMeshes(const std::vector<const MeshRenderer*>& list, const View& view, bool blended) {
  visible_.clear();
  for (const MeshRenderer* r : list) {
    const MeshData* data = r->Mesh();
    if (!data) continue;
    const GlMesh& mesh = gl_.Mesh(*data);
    const Mat4 model = r->transform().LocalToWorld();
    const Vec3 centre = Vec3(model * Vec4(mesh.centre, 1));
    if (!view.Visible(centre, mesh.radius * MaxScale(model))) {
      ++stats_.meshesCulled;
      continue;
    }
    const Material* mat = r->material ? r->material.get() : &DefaultMaterial();
    const float d = glm::distance(centre, view.position);
    visible_.push_back({&mesh, mat, d, d, {model, glm::transpose(glm::inverse(glm::mat3(model)))}});
  }
  if (blended) {
    // Far to near, each alone, so nearer see-through surfaces blend over farther ones.
    std::stable_sort(visible_.begin(), visible_.end(),
                     [](const Visible& a, const Visible& b) { return a.distance > b.distance; });
  } else {
    // Near to far, so hidden pixels fail the depth test before they are shaded (it matters more
    // than state changes on a software rasteriser), in batches of one mesh and material.
    std::map<std::pair<const GlMesh*, const Material*>, float> nearest;
    for (const Visible& v : visible_) {
      auto [it, added] = nearest.try_emplace({v.mesh, v.material}, v.distance);
      if (!added) it->second = std::min(it->second, v.distance);
    }
    for (Visible& v : visible_) v.batchDistance = nearest[{v.mesh, v.material}];
    std::sort(visible_.begin(), visible_.end(), [](const Visible& a, const Visible& b) {
      if (a.batchDistance != b.batchDistance) return a.batchDistance < b.batchDistance;
      if (a.mesh != b.mesh) return a.mesh < b.mesh;
      if (a.material != b.material) return a.material < b.material;
      return a.distance < b.distance;
    });
  }

  glActiveTexture(GL_TEXTURE0);
  const MeshProgram* bound = nullptr;
  for (size_t begin = 0; begin < visible_.size();) {
    const Visible& first = visible_[begin];
    size_t end = begin + 1;
    while (!blended && end < visible_.size() && visible_[end].mesh == first.mesh &&
           visible_[end].material == first.material)
      ++end;
    const Material& mat = *first.material;
    const GLuint texture = gl_.TextureOf(mat.mainTexture);
    // The cheapest program that draws the batch exactly: no sampling of the white texture, and
    // the light per vertex on flat faces.
    const MeshProgram& p = Mesh(texture != gl_.white(), !first.mesh->flatFaces);
    if (&p != bound) p.program.Use();
    bound = &p;
    glUniform4f(p.color, mat.color.r, mat.color.g, mat.color.b, mat.color.a);
    glUniform4f(p.tiling, mat.tiling.x, mat.tiling.y, mat.offset.x, mat.offset.y);
    glUniform1i(p.lit, mat.unlit ? 0 : 1);
    glUniform2f(p.specular, mat.specular, mat.shininess);
    glBindTexture(GL_TEXTURE_2D, texture);
    instances_.clear();
    for (size_t i = begin; i < end; ++i) instances_.push_back(visible_[i].instance);
    gl_.DrawInstances(*first.mesh, instances_.data(), instances_.size());
    stats_.meshesDrawn += static_cast<int>(end - begin);
    ++stats_.meshBatches;
    begin = end;
  }
}

void SceneDrawer::DrawSky(const View& view) {
  const RenderSettings* rs = view.scene->settings;
  const Camera& camera = *view.camera;
  // Two bands across the picture: from the foot's colour (the camera clears to it, so there is no
  // edge) a little below the horizon to the horizon's at the horizon's height, and on to the top's.
  // Below them the camera's clear is the sky: the track covers most of that. The bands lie at a
  // depth inside the far plane, so the track's far end, lost in the fog there, is hidden too.
  const float horizon = std::clamp(HorizonHeight(view.viewProj, view.forward, view.position, camera.farClipPlane), -1.0f, 1.0f);
  const Vec4 wall = view.viewProj * Vec4(view.position + view.forward * (camera.farClipPlane * 0.9f), 1);
  const float z = wall.w > 1e-6f ? std::clamp(wall.z / wall.w, -1.0f, 0.99999f) : 0.99999f;
  auto colour = [](const Color& c) { return Color{c.r, c.g, c.b, 1}; };
  const float heights[3] = {std::max(horizon - 2 * RenderSettings::kHaze, -1.0f), horizon, 1};
  const Color colours[3] = {colour(rs->skyBottomColor), colour(rs->fogColor), colour(rs->skyTopColor)};
  scratch_.clear();
  for (int band = 0; band < 2; ++band) {
    const float low = heights[band], high = heights[band + 1];
    if (high <= low) continue;
    const StreamVertex a{{-1, low, z}, {}, colours[band]}, b{{1, low, z}, {}, colours[band]},
        d{{1, high, z}, {}, colours[band + 1]}, e{{-1, high, z}, {}, colours[band + 1]};
    scratch_.insert(scratch_.end(), {a, b, d, a, d, e});
  }
  if (scratch_.empty()) return;
  Sky().Use();
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  gl_.DrawStream(scratch_);
  glEnable(GL_CULL_FACE);
}

void SceneDrawer::DrawShadows(const View& view) {
  const RenderSettings* rs = view.scene->settings;
  scratch_.clear();
  constexpr float kLift = 0.04f;  // over the surface, under the pads lying on it
  for (const BlobShadow& s : shadows_) {
    if (!view.Sees(s.caster->gameObject().layer()) || !view.Visible(s.centre, std::max(s.halfSize.x, s.halfSize.y)))
      continue;
    // Drawn without fog (the sky takes none): a shadow fades out into the fog instead.
    const float fogged = rs ? rs->FogAmount(glm::dot(s.centre - view.position, view.forward)) : 0.0f;
    if (fogged >= 1) continue;
    Quad(scratch_, s.centre + Vec3(0, kLift, 0), {s.halfSize.x, 0, 0}, {0, 0, s.halfSize.y},
         Color{0, 0, 0, s.strength * (1 - fogged)});
    ++stats_.shadows;
  }
  if (scratch_.empty()) return;
  // Dark to half way out, then soft: the caster hides the middle, its rim is what shows.
  constexpr float kShadowSoftness = 0.5f;
  glDisable(GL_CULL_FACE);
  SetStreamState(gl_.white(), false, kShadowSoftness);
  GlProgram& program = Stream(false);
  program.Set("uFogPlane", Vec4(0));
  gl_.DrawStream(scratch_);
  program.Set("uFogPlane", view_.fogPlane);
}

void SceneDrawer::SetStreamState(GLuint texture, bool additive, float round) {
  GlProgram& program = Stream(texture != gl_.white());
  program.Use();
  program.Set("uAdditive", additive ? 1 : 0);
  program.Set("uRound", round);
  glBindTexture(GL_TEXTURE_2D, texture);
  if (additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void SceneDrawer::Batch(const StreamLook& look) {
  if (pending_ && !(*pending_ == look)) FlushStream();
  pending_ = look;
}

void SceneDrawer::FlushStream() {
  if (pending_ && !scratch_.empty()) {
    SetStreamState(pending_->texture, pending_->additive, pending_->round);
    gl_.DrawStream(scratch_);
  }
  pending_.reset();
  scratch_.clear();
}

template <class T>
void SceneDrawer::DrawAlike(const std::vector<const T*>& items, const View& view,
                            std::optional<StreamLook> (SceneDrawer::*lookOf)(const T&),
                            void (SceneDrawer::*add)(const T&, const View&)) {
  scratch_.clear();
  for (const T* item : items) {
    if (!view.Sees(item->gameObject().layer())) continue;
    const std::optional<StreamLook> look = (this->*lookOf)(*item);
    if (!look) continue;
    Batch(*look);
    (this->*add)(*item, view);
  }
  FlushStream();
}

std::optional<SceneDrawer::StreamLook> SceneDrawer::LookOf(const ParticleSystem& system) {
  if (system.particles().empty()) return std::nullopt;
  const Material* mat = system.material.get();
  return StreamLook{gl_.TextureOf(mat ? mat->mainTexture : nullptr), system.additive, mat && mat->mainTexture ? 0.0f : 0.4f};
}

std::optional<SceneDrawer::StreamLook> SceneDrawer::LookOf(const TrailRenderer& trail) {
  if (trail.points().size() < 2 || trail.time <= 0) return std::nullopt;
  const Material* mat = trail.material.get();
  return StreamLook{gl_.TextureOf(mat ? mat->mainTexture : nullptr), false, 0.0f};
}

void SceneDrawer::AddParticles(const ParticleSystem& system, const View& view) {
  const Material* mat = system.material.get();
  const Color tint = mat ? mat->color : Color{};
  const bool local = !system.worldSpace();
  const Mat4 toWorld = local ? system.transform().LocalToWorld() : Mat4(1);
  for (const ParticleSystem::Particle& p : system.particles()) {
    const float t = glm::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    const float half = p.size * (1 + (system.endSizeFactor - 1) * t) * 0.5f;
    Color c = Times(p.color, tint);
    if (system.fadeOut) c.a *= 1 - t;
    const Vec3 centre = local ? Vec3(toWorld * Vec4(p.position, 1)) : p.position;
    // A streak: as long as its motion in `stretch` seconds, as wide as its size, facing the camera.
    const Vec3 along = (local ? Vec3(toWorld * Vec4(p.velocity, 0)) : p.velocity) * (system.stretch * 0.5f);
    const Vec3 side = glm::cross(along, view.position - centre);
    const float sideLength = glm::length(side);
    if (system.stretch > 0 && sideLength > 1e-6f) Quad(scratch_, centre, side * (half / sideLength), along, c);
    else Quad(scratch_, centre, view.right * half, view.up * half, c);
  }
  stats_.particles += static_cast<int>(system.particles().size());
}

void SceneDrawer::AddTrail(const TrailRenderer& trail, const View& view) {
  const auto& points = trail.points();
  const double now = points.back().born;
  const Material* mat = trail.material.get();
  const Color tint = mat ? mat->color : Color{};
  auto edge = [&](size_t i, Vec3& left, Vec3& right, Color& c, float& u) {
    const Vec3 p = points[i].position;
    const Vec3 prev = points[i > 0 ? i - 1 : i].position, next = points[i + 1 < points.size() ? i + 1 : i].position;
    const Vec3 along = next - prev;
    Vec3 side = glm::cross(along, view.position - p);
    const float len = glm::length(side);
    side = len > 1e-6f ? side / len : view.right;
    const float f = glm::clamp(static_cast<float>((now - points[i].born) / trail.time), 0.0f, 1.0f);
    const float half = (trail.startWidth + (trail.endWidth - trail.startWidth) * f) * 0.5f;
    left = p - side * half;
    right = p + side * half;
    c = Times(Mix(trail.startColor, trail.endColor, f), tint);
    u = f;
  };
  Vec3 l0, r0, l1, r1;
  Color c0, c1;
  float u0, u1;
  edge(0, l0, r0, c0, u0);
  for (size_t i = 1; i < points.size(); ++i) {
    edge(i, l1, r1, c1, u1);
    const StreamVertex a{l0, {u0, 0}, c0}, b{r0, {u0, 1}, c0}, c{r1, {u1, 1}, c1}, d{l1, {u1, 0}, c1};
    scratch_.insert(scratch_.end(), {a, b, c, a, c, d});
    l0 = l1;
    r0 = r1;
    c0 = c1;
    u0 = u1;
  }
}

void SceneDrawer::DrawTextMesh(const TextMesh& text) {
  if (text.text.empty() || text.color.a <= 0) return;
  const int size = std::clamp(text.fontSize, 4, 512);
  const TextRaster::Align align = text.anchor == TextAnchor::Left    ? TextRaster::Align::Left
                                  : text.anchor == TextAnchor::Right ? TextRaster::Align::Right
                                                                     : TextRaster::Align::Center;
  const TextRaster::Face face = TextRaster::FaceOf(text.face, text.bold);
  const RasterTexture& t =
      texts_.Get(fmt::format("{}|{}|{}|{}", size, static_cast<int>(face), static_cast<int>(align), text.text), nullptr,
                 [&] { return textRaster_.Render(text.text, size, face, align, 0); });
  if (!t.id) return;
  const float unitsPerPixel = text.characterSize / static_cast<float>(textRaster_.LineHeight(size, face));
  const float w = t.width * unitsPerPixel, h = t.height * unitsPerPixel;
  const float x0 = align == TextRaster::Align::Left ? 0 : align == TextRaster::Align::Right ? -w : -w / 2;
  const Mat4 m = text.transform().LocalToWorld();
  auto at = [&](float x, float y) { return Vec3(m * Vec4(x, y, 0, 1)); };
  const Color& c = text.color;
  const StreamVertex a{at(x0, -h / 2), {0, 1}, c}, b{at(x0 + w, -h / 2), {1, 1}, c}, d{at(x0 + w, h / 2), {1, 0}, c},
      e{at(x0, h / 2), {0, 0}, c};
  scratch_.assign({a, b, d, a, d, e});
  SetStreamState(t.id, false, 0.0f);
  gl_.DrawStream(scratch_);
}

}  // namespace wopple
