// What the interface costs each frame: the layout walk the drawer does, a pointer hit-test over
// a menu's worth of elements, and gathering a frame of input.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageMesh.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIRect.h"

namespace wopple {
namespace {

// A canvas of `panels` panels, each holding a 3x3 grid of images.
void BuildMenu(World& world, int panels) {
  GameObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  for (int p = 0; p < panels; ++p) {
    GameObject& panel = world.CreateObject("Panel", &canvas.transform());
    UIRect& r = panel.AddComponent<UIRect>();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    // The width offset runs 0, -40, -80, -120, -160 and then starts again, so panel 7 has the same
    // -80 as panel 2.
    r.sizeDelta = {-40.0f * static_cast<float>(p % 5), -40};
    // The panel's own image is no raycast target, which leaves its nine items as the targets for
    // BM_HitTest.
    panel.AddComponent<Image>().raycastTarget = false;
    for (int i = 0; i < 9; ++i) {
      GameObject& item = world.CreateObject("Item", &panel.transform());
      UIRect& ir = item.AddComponent<UIRect>();
      // Column i % 3 and row i / 3 sit at a quarter, half and three quarters of the panel: item 5
      // is at (0.75, 0.5). Both anchors are the same point, so the size comes from sizeDelta
      // alone.
      ir.anchorMin = ir.anchorMax = {0.25f + 0.25f * static_cast<float>(i % 3), 0.25f + 0.25f * static_cast<float>(i / 3)};
      ir.sizeDelta = {150, 150};
      item.AddComponent<Image>();
    }
  }
}

void BM_LayoutWalk(benchmark::State& state) {
  World world;
  BuildMenu(world, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    int n = 0;
    // Summing the depths gives the callback a result that depends on each element visited, and
    // DoNotOptimize keeps the compiler from dropping it.
    ForEachUIElement(world, {1080, 1920}, [&n](const UIElement& e) { n += e.depth; });
    benchmark::DoNotOptimize(n);
  }
  // Ten elements a panel, the panel and its nine items; the canvas is not counted. Keep the 10 in
  // step with BuildMenu.
  state.SetItemsProcessed(state.iterations() * state.range(0) * 10);
}
BENCHMARK(BM_LayoutWalk)->Arg(5)->Arg(20)->Arg(100);

// The same small menu in a world full of scene objects (track pieces, pickups).
void BM_LayoutWalkInABusyWorld(benchmark::State& state) {
  World world;
  // Each segment is one parent with nine children, so an argument of 1000 makes 100 segments and
  // 1000 objects in all.
  for (int i = 0; i < state.range(0) / 10; ++i) {
    GameObject& segment = world.CreateObject("Segment");
    for (int j = 0; j < 9; ++j) world.CreateObject("Piece", &segment.transform());
  }
  // The menu stays at five panels for both arguments, so a difference between them, or from
  // BM_LayoutWalk with 5, comes from the other objects in the world.
  BuildMenu(world, 5);
  for (auto _ : state) {
    int n = 0;
    ForEachUIElement(world, {1080, 1920}, [&n](const UIElement& e) { n += e.depth; });
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_LayoutWalkInABusyWorld)->Arg(1000)->Arg(5000);

void BM_HitTest(benchmark::State& state) {
  World world;
  BuildMenu(world, static_cast<int>(state.range(0)));
  // The point is the middle of the 1080x1920 screen. In every panel item 4 is anchored at the
  // panel's own middle, (0.5, 0.5).
  for (auto _ : state) benchmark::DoNotOptimize(HitTestAll(world, {540, 960}, {1080, 1920}));
  state.SetItemsProcessed(state.iterations() * state.range(0) * 10);
}
BENCHMARK(BM_HitTest)->Arg(5)->Arg(20)->Arg(100);

void BM_RadialFillMesh(benchmark::State& state) {
  World world;
  Image& image = world.CreateObject("Heart").AddComponent<Image>();
  image.fillMethod = FillMethod::Radial360;
  image.SetFillAmount(0.6f);
  // The rectangle is passed in directly, so the image needs no canvas or layout and the mesh
  // building is timed alone.
  for (auto _ : state) benchmark::DoNotOptimize(BuildImageMesh(image, Rect{{-50, -50}, {50, 50}}));
}
BENCHMARK(BM_RadialFillMesh);

void BM_InputFrame(benchmark::State& state) {
  Input input;
  float x = 0;
  for (auto _ : state) {
    // One mouse move, one key and one touch are queued before each Advance. The x position changes
    // every time, while the key is sent as down again and never released.
    input.InjectMouse(PointerAction::Move, {x, 10});
    input.InjectKey(Key::Left, true);
    input.InjectTouch(TouchPhase::Moved, {x, 20}, 1);
    x += 1;
    input.Advance();
  }
}
BENCHMARK(BM_InputFrame);

}  // namespace
}  // namespace wopple
