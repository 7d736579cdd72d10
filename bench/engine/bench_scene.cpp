// What drawing asks of the scene each frame, on the shipped Game scene while the autopilot plays
// a run headless: the cameras, light, render settings, renderers, particle systems, trails, world
// texts and canvases, the main camera, and the world matrix of every renderer. Timed both ways:
// walking the scene from its roots and multiplying each parent chain (as drawing did), and
// reading the world's lists and the transforms' kept matrices (as drawing does). Only that step
// is timed; the frames in between are played as in the game.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/GameRuntime.h"
#include "app/autopilot/Autopilot.h"
#include "app/autopilot/FrameTimes.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UILayout.h"
#include "testing/ChainMatrix.h"
#include "testing/TempDir.h"

using namespace wopple;
using wopple::testing::ChainMatrix;
using Clock = std::chrono::steady_clock;

namespace {

// What one frame's drawing needs; the sums keep the compiler from dropping the work.
struct Found {
  size_t count = 0;
  float sum = 0;
};


template <class T>
void Walk(const World& world, Found& f) {
  for (GameObject* root : world.Roots())
    for (const T* c : root->GetComponentsInChildren<T>())
      if (c->enabled()) ++f.count;
}

bool InsideAnotherCanvas(const Canvas& c) {
  for (const Transform* t = c.transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return true;
  return false;
}

Found ByWalks(const World& world) {
  Found f;
  Walk<Camera>(world, f);
  Walk<ParticleSystem>(world, f);
  Walk<TrailRenderer>(world, f);
  Walk<TextMesh>(world, f);
  for (GameObject* root : world.Roots()) {
    if (root->GetComponentInChildren<Light>()) ++f.count;
    if (root->GetComponentInChildren<RenderSettings>()) ++f.count;
    for (const Canvas* c : root->GetComponentsInChildren<Canvas>())
      if (c->isActiveAndEnabled() && !InsideAnotherCanvas(*c)) ++f.count;
    for (const MeshRenderer* m : root->GetComponentsInChildren<MeshRenderer>())
      if (m->enabled()) f.sum += ChainMatrix(m->transform())[3][2];
  }
  for (GameObject* o : world.FindGameObjectsWithTag("MainCamera"))
    if (o->GetComponent<Camera>()) ++f.count;
  return f;
}

template <class T>
void List(const World& world, Found& f) {
  std::vector<T*> list = world.Listed<T>();
  world.SortInHierarchy(list, [](const T&) { return 0; });
  f.count += list.size();
}

Found ByLists(const World& world) {
  Found f;
  std::vector<Camera*> cameras = world.Listed<Camera>();
  world.SortInHierarchy(cameras, [](const Camera& c) { return c.depth; });
  f.count += cameras.size();
  List<ParticleSystem>(world, f);
  List<TrailRenderer>(world, f);
  List<TextMesh>(world, f);
  if (World::FirstInHierarchy(world.Listed<Light>())) ++f.count;
  if (RenderSettings::Find(world)) ++f.count;
  f.count += CanvasesInDrawOrder(world).size();
  for (const MeshRenderer* m : world.Listed<MeshRenderer>()) f.sum += m->transform().LocalToWorld()[3][2];
  if (Camera::Main(world)) ++f.count;
  return f;
}

template <Found (*Find)(const World&)>
void SceneQueries(benchmark::State& state) {
  const testing::TempDir dir;  // the store's folder
  RuntimeOptions options;
  options.dataDir = dir.path();
  options.seed = 5;
  GameRuntime game(options);
  game.LoadScene("Game");
  World& world = game.world();
  Autopilot autopilot(world);
  for (int i = 0; i < 10 * 60; ++i) {  // past the menu and into the run
    autopilot.Act();
    world.Frame(1.0 / 60);
  }
  FrameTimes times;
  size_t found = 0;
  for (auto _ : state) {
    autopilot.Act();
    world.Frame(1.0 / 60);
    const auto start = Clock::now();
    const Found f = Find(world);
    const std::chrono::duration<double> took = Clock::now() - start;
    benchmark::DoNotOptimize(f.sum);
    found += f.count;
    state.SetIterationTime(took.count());
    times.Add(took.count() * 1000);
  }
  state.counters["median_ms"] = times.Percentile(0.5);
  state.counters["p99_ms"] = times.Percentile(0.99);
  state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
  state.counters["objects"] = static_cast<double>(world.ObjectCount());
}
BENCHMARK(SceneQueries<ByWalks>)->Name("SceneQueriesByWalks")->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK(SceneQueries<ByLists>)->Name("SceneQueriesByLists")->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
