// Offscreen frame time of a busy scene: 400 meshes, 2 particle systems of 500 particles, and an
// interface of 20 images and 10 texts, at 540x960 and 1080x1920. Each frame is timed whole
// (events, behaviours, drawing) up to glFinish; the counters give the median and 95th percentile.
//   taskset -c 0,1 env LP_NUM_THREADS=2 build/bench/render/render_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <epoxy/gl.h>

#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "platform/window/Presentation.h"

namespace wopple {
namespace {

// One fixed scene is built in code and whole frames of it are timed. FrameTime opens the
// presentation on a new world, fills that world through BuildBusyScene, runs some untimed frames,
// then clocks each frame itself. Every sample goes both to the library, as manual iteration time
// in seconds, and to a list in milliseconds that is sorted at the end for the counters.
constexpr const char* kSprite = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
<circle cx="32" cy="32" r="30" fill="#ffffff" stroke="#888888" stroke-width="3"/></svg>)";

void BuildBusyScene(World& world) {
  GameObject& camera = world.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().SetLocalPosition({0, 6, -12});
  camera.transform().SetLocalEulerAngles({20, 0, 0});
  camera.AddComponent<Camera>();
  auto& settings = world.CreateObject("Settings").AddComponent<RenderSettings>();
  settings.fog = true;
  settings.fogEndDistance = 120;
  world.CreateObject("Sun").transform().SetLocalEulerAngles({50, -30, 0});
  world.Find("Sun")->AddComponent<Light>();

  std::vector<std::shared_ptr<Material>> materials;
  // Red rises from 0.3 to 0.9 while green falls from 0.8 to 0.4. The meshes share these five
  // materials through the pointers, 80 meshes to each.
  for (int i = 0; i < 5; ++i) {
    auto m = std::make_shared<Material>();
    m->color = {0.3f + 0.15f * i, 0.8f - 0.1f * i, 0.5f, 1};
    materials.push_back(m);
  }
  const char* meshes[] = {"box", "sphere", "octahedron", "cylinder"};
  for (int i = 0; i < 400; ++i) {
    GameObject& o = world.CreateObject("Mesh");
    // Rows of eight across x from -3.5 to 3.5, each row 2 further along z. The last one, i = 399,
    // is in row 49 at z = 100, about 112 from the camera and so still short of the fog's end at
    // 120.
    o.transform().SetLocalPosition({static_cast<float>(i % 8) - 3.5f, (i % 3) * 0.5f, 2.0f + static_cast<float>(i / 8) * 2});
    o.transform().SetLocalEulerAngles({0, static_cast<float>(i * 17 % 360), 0});
    auto& r = o.AddComponent<MeshRenderer>();
    r.mesh = meshes[i % 4];
    // Four meshes against five materials give 20 different pairs before the pattern repeats, at i
    // = 20.
    r.material = materials[static_cast<size_t>(i) % materials.size()];
  }
  for (int i = 0; i < 2; ++i) {
    auto ps = std::make_unique<ParticleSystem>();
    // 250 particles a second living 2 seconds make a steady 500, which is just the maximum set
    // below. Changing one of the three values changes the load; prewarm is there so that the count
    // need not build up during the timed frames.
    ps->rateOverTime = 250;
    ps->startLifetime = 2;
    ps->maxParticles = 500;
    ps->startSpeed = 3;
    ps->prewarm = true;
    ps->simulationSpace = ParticleSpace::World;
    GameObject& o = world.CreateObject("Particles");
    o.transform().SetLocalPosition({i ? 2.0f : -2.0f, 1, 10});
    // Ownership moves to the object here, so the settings have to be made before this line; ps is
    // null after it.
    o.AddComponent(std::move(ps));
  }

  GameObject& canvasObject = world.CreateObject("Canvas");
  canvasObject.AddComponent<Canvas>().matchWidthOrHeight = 1;
  std::string error;
  auto sprite = SpriteFromBytes(kSprite, Sprite::Format::Svg, "ring", error);
  for (int i = 0; i < 30; ++i) {
    GameObject& o = world.CreateObject("Element", &canvasObject.transform());
    auto& rect = o.AddComponent<UIRect>();
    rect.anchorMin = rect.anchorMax = {0, 1};
    rect.pivot = {0, 1};
    // Five columns 200 apart and rows 160 apart, counted down from the top left corner, leave gaps
    // of 20 around elements of 180 by 140. Element 29 lands at (840, -840).
    rect.anchoredPosition = {40.0f + (i % 5) * 200, -40.0f - (i / 5) * 160};
    rect.sizeDelta = {180, 140};
    if (i < 20) {
      auto& image = o.AddComponent<Image>();
      image.sprite = sprite;
      image.SetColor({1, 1, 1, 0.9f});
      // Five of the 20 images (0, 4, 8, 12 and 16) take the radial fill, the rest stay plain.
      if (i % 4 == 0) {
        image.fillMethod = FillMethod::Radial360;
        image.SetFillAmount(0.7f);
      }
    } else {
      auto& text = o.AddComponent<Text>();
      text.SetText("Score " + std::to_string(i * 37));
      text.SetFontSize(40);
    }
  }
}

void FrameTime(benchmark::State& state) {
  // The last argument 0 keeps a driver already set in the environment. It is set before the
  // presentation opens.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  World world(1);
  PresentationOptions options;
  options.offscreen = true;
  options.width = static_cast<int>(state.range(0));
  options.height = static_cast<int>(state.range(1));
  auto presentation = Presentation::Open(world, options);
  BuildBusyScene(world);
  for (int i = 0; i < 10; ++i) presentation->RunFrame();  // warm caches: meshes, rasters, shaders
  // Waits for the warm-up's drawing, which would otherwise be finished inside the first timed
  // frame.
  glFinish();

  std::vector<double> ms;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    presentation->RunFrame();
    // GL calls may return before their drawing is done; without this wait the clock would miss
    // part of the frame.
    glFinish();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    ms.push_back(took.count() * 1000);
  }
  std::sort(ms.begin(), ms.end());
  // With an even number of samples this is the upper of the two middle ones: index 5 of 10.
  state.counters["median_ms"] = ms[ms.size() / 2];
  // 200 samples give index 190. Integer division rounds down, so 10 samples give index 9, the
  // slowest frame.
  state.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
  state.counters["fps_median"] = 1000 / ms[ms.size() / 2];
}

// UseManualTime makes the library count the times handed to SetIterationTime, so the 3 second
// minimum is measured in frame time and leaves out building the scene.
BENCHMARK(FrameTime)->Args({540, 960})->Args({1080, 1920})->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
}  // namespace wopple
