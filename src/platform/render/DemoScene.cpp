/*
 * Fills a world with a fixed demo: a camera with fog, a light, a row of meshes along z, a particle
 * system, a text in the world and an interface panel. Small helpers make a sprite, a material, a
 * mesh object or an interface element, and the one public function calls them and sets what they
 * leave open. Objects are made through the world, and the references held here serve only to set
 * them up. Order matters in places: the fog copies the camera's colour, parents come before their
 * children, and the particle system is configured before it is attached.
 */
#include "platform/render/DemoScene.h"

#include <spdlog/spdlog.h>

#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIRect.h"

namespace wopple {

namespace {

// The demo's sprites, drawn for it (the same drawings as content/sprites/DemoHeart.svg and DemoPanel.svg).
constexpr const char* kHeartSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
<path d="M32 58 C12 42 4 32 4 20 C4 11 11 4 19 4 C25 4 29 7 32 12 C35 7 39 4 45 4 C53 4 60 11 60 20 C60 32 52 42 32 58 Z" fill="#ffffff"/>
</svg>)";
constexpr const char* kPanelSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="60" viewBox="0 0 100 60">
<rect x="1" y="1" width="98" height="58" rx="10" fill="#ffffff" stroke="#cccccc" stroke-width="2"/>
</svg>)";

// Returns null after logging when the bytes give no sprite. Callers store the result unchecked: an
// Image without a sprite is drawn by the interface drawer as a plain shape in the image's colour.
std::shared_ptr<Sprite> MakeSprite(const char* svg, const char* name) {
  std::string error;
  auto sprite = SpriteFromBytes(svg, Sprite::Format::Svg, name, error);
  if (!sprite) spdlog::error("demo sprite {}: {}", name, error);
  return sprite;
}

// The result is shared: objects given the same pointer show the same material, so a later change
// to its colour reaches all of them.
std::shared_ptr<Material> MakeMaterial(Color c, bool unlit = false) {
  auto m = std::make_shared<Material>();
  m->color = c;
  m->unlit = unlit;
  return m;
}

// Takes the material by value, so a caller can pass a pointer it goes on using for other meshes,
// or a temporary that is handed over whole.
GameObject& Mesh(World& world, const char* name, const char* mesh, Vec3 position, Vec3 euler, Vec3 scale,
                 std::shared_ptr<Material> material) {
  GameObject& o = world.CreateObject(name);
  o.transform().localPosition = position;
  o.transform().SetLocalEulerAngles(euler);
  o.transform().localScale = scale;
  auto& r = o.AddComponent<MeshRenderer>();
  r.mesh = mesh;
  r.material = std::move(material);
  return o;
}

// Both anchors get the same point, so a caller gives one anchor in the parent (0.5, 1 is its top
// centre), an offset from it and a size.
GameObject& Element(World& world, const char* name, Transform& parent, Vec2 anchor, Vec2 position, Vec2 size) {
  GameObject& o = world.CreateObject(name, &parent);
  auto& r = o.AddComponent<UIRect>();
  r.anchorMin = r.anchorMax = anchor;
  r.anchoredPosition = position;
  r.sizeDelta = size;
  return o;
}

}  // namespace

// Nothing here looks for objects from an earlier call, so calling it twice on one world adds
// everything twice.
void BuildDemoScene(World& world) {
  GameObject& camera = world.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().localPosition = {0, 5, -10};
  camera.transform().SetLocalEulerAngles({20, 0, 0});
  auto& cam = camera.AddComponent<Camera>();
  cam.backgroundColor = {0.13f, 0.13f, 0.19f, 1};

  auto& settings = world.CreateObject("Render Settings").AddComponent<RenderSettings>();
  settings.fog = true;
  // The same colour as the background, so distant meshes fade into the backdrop instead of showing
  // as silhouettes; the camera's colour has to be set before this copy.
  settings.fogColor = cam.backgroundColor;
  settings.fogStartDistance = 10;
  // Seen from the camera at z = -10, the last block at z = 53 is over 60 units away, so the row
  // runs out inside the fog.
  settings.fogEndDistance = 60;
  settings.ambientLight = {0.35f, 0.35f, 0.42f, 1};

  GameObject& sun = world.CreateObject("Sun");
  sun.transform().SetLocalEulerAngles({50, -30, 0});
  sun.AddComponent<Light>().intensity = 0.75f;

  // Track and pillar share the first material, blocks and wheel the second; the ball and the pad
  // get their own.
  auto track = MakeMaterial({0.85f, 0.85f, 0.9f, 1});
  auto accent = MakeMaterial({0.95f, 0.35f, 0.3f, 1});
  auto diamond = MakeMaterial({0.3f, 0.85f, 1.0f, 1});
  // With a box of side 1 this puts the top at y = 0 and runs from z = -10 to z = 70.
  Mesh(world, "Track", "box", {0, -0.5f, 30}, {0, 0, 0}, {6, 1, 80}, track);
  for (int i = 0; i < 8; ++i) {
    // Blocks stand 7 apart, at z = 4, 11 and so on to 53, left for even i and right for odd. Each
    // diamond sits 3.5 further on, halfway to the next block: 7.5 after the first.
    const float z = 4.0f + 7.0f * i;
    Mesh(world, "Block", "box", {i % 2 ? 1.8f : -1.8f, 0.5f, z}, {0, 15.0f * i, 0}, {1, 1, 1}, accent);
    Mesh(world, "Diamond", "octahedron", {0, 1.2f, z + 3.5f}, {0, 30.0f * i, 0}, {1, 1, 1}, diamond);
  }
  Mesh(world, "Ball", "sphere", {0, 0.5f, 0}, {0, 0, 0}, {1, 1, 1}, MakeMaterial({1, 0.8f, 0.2f, 1}));
  Mesh(world, "Pad", "prism", {-1.5f, 0.25f, 2}, {0, 0, 0}, {1.2f, 0.5f, 1.2f}, MakeMaterial({0.4f, 1, 0.4f, 1}));
  Mesh(world, "Pillar", "cylinder", {2.5f, 1, 1}, {0, 0, 0}, {0.6f, 1, 0.6f}, track);
  Mesh(world, "Wheel", "torus", {-2.6f, 0.6f, 0}, {0, 0, 0}, {1.2f, 1.2f, 1.2f}, accent);

  GameObject& sparks = world.CreateObject("Sparks");
  sparks.transform().localPosition = {0, 0.2f, 6};
  sparks.transform().SetLocalEulerAngles({-80, 0, 0});
  // Set before it is added: Awake starts it (already flowing, with prewarm).
  auto particles = std::make_unique<ParticleSystem>();
  // Refers to the object itself, not to the unique_ptr, which is empty once ownership is handed
  // over below.
  ParticleSystem& ps = *particles;
  // At 60 a second, each living 1.5 seconds, the steady flow keeps about 90 particles alive; the
  // burst adds 40 at time 0.
  ps.rateOverTime = 60;
  ps.startSpeed = 4;
  ps.startLifetime = 1.5f;
  ps.startSize = 0.25f;
  ps.startColor = {1, 0.85f, 0.4f, 1};
  ps.gravityModifier = 0.3f;
  ps.simulationSpace = ParticleSpace::World;
  ps.burstTimes = {0};
  ps.burstCounts = {40};
  ps.prewarm = true;
  sparks.AddComponent(std::move(particles));

  GameObject& marker = world.CreateObject("Best Marker");
  marker.transform().localPosition = {0, 2.2f, 12};
  auto& label = marker.AddComponent<TextMesh>();
  label.text = "BEST 128";
  label.characterSize = 0.8f;
  label.bold = true;

  // The interface: a panel with a picture, a half-empty heart, a line of text and a switch.
  GameObject& canvasObject = world.CreateObject("Canvas");
  auto& canvas = canvasObject.AddComponent<Canvas>();
  // The interface sizes below are laid out for this portrait screen: the panel's 900 units leave
  // 180 of its width free.
  canvas.referenceResolution = {1080, 1920};
  canvas.matchWidthOrHeight = 1;
  auto panelSprite = MakeSprite(kPanelSvg, "panel");
  GameObject& panel = Element(world, "Panel", canvasObject.transform(), {0.5f, 1}, {0, -220}, {900, 300});
  auto& panelImage = panel.AddComponent<Image>();
  panelImage.sprite = panelSprite;
  panelImage.SetColor({1, 1, 1, 0.85f});

  GameObject& heart = Element(world, "Heart", panel.transform(), {0, 0.5f}, {130, 0}, {160, 160});
  auto& heartImage = heart.AddComponent<Image>();
  heartImage.sprite = MakeSprite(kHeartSvg, "heart");
  heartImage.SetColor({0.9f, 0.15f, 0.25f, 1});
  heartImage.fillMethod = FillMethod::Vertical;
  // Only the mesh is cut by the fill; the sprite is rasterised at its whole size, so changing the
  // amount needs no new raster.
  heartImage.SetFillAmount(0.5f);

  GameObject& title = Element(world, "Title", panel.transform(), {0.5f, 0.5f}, {80, 40}, {520, 90});
  auto& text = title.AddComponent<Text>();
  text.SetText("Wopple demo");
  text.SetFontSize(64);
  text.SetColor({0.1f, 0.1f, 0.15f, 1});
  text.alignment = TextAlignment::MiddleLeft;

  GameObject& toggleObject = Element(world, "Sound Toggle", panel.transform(), {0.5f, 0.5f}, {80, -70}, {90, 90});
  auto& box = toggleObject.AddComponent<Image>();
  box.SetColor({0.2f, 0.2f, 0.3f, 1});
  auto& toggle = toggleObject.AddComponent<Toggle>();
  GameObject& check = Element(world, "Check", toggleObject.transform(), {0.5f, 0.5f}, {0, 0}, {60, 60});
  auto& checkImage = check.AddComponent<Image>();
  checkImage.SetColor({0.3f, 0.9f, 0.4f, 1});
  // Points at the Image on the child object, so the child has to stay for as long as the toggle
  // uses it.
  toggle.graphic = &checkImage;
  toggle.SetIsOnWithoutNotify(true);
  // Assigned after the initial state is set, so building the scene logs no toggle; it captures
  // nothing and so depends on no local here.
  toggle.onValueChanged = [](bool on) { spdlog::info("demo toggle {}", on ? "on" : "off"); };

  // With centred pivots the label's box starts at 330 - 190 = 140, just right of the switch, which
  // ends at 80 + 45 = 125.
  GameObject& labelObject = Element(world, "Toggle Label", panel.transform(), {0.5f, 0.5f}, {330, -70}, {380, 90});
  auto& toggleLabel = labelObject.AddComponent<Text>();
  toggleLabel.SetText("Sound");
  toggleLabel.SetFontSize(48);
  toggleLabel.SetColor({0.1f, 0.1f, 0.15f, 1});
  toggleLabel.alignment = TextAlignment::MiddleLeft;
}

}  // namespace wopple
