// Frame dispatch and tween costs of the engine core.
#include <benchmark/benchmark.h>

#include "platform/engine/World.h"

using namespace wopple;

namespace {

class Spinning : public Behaviour {
 public:
  float angle = 0;
  void Update() override { angle += world().time().deltaTime; }
  void FixedUpdate() override { angle -= 0.0001f; }
};

// One frame of 1/60 s (one fixed step most frames) with 10,000 behaviours on 1,000 objects.
void BM_FrameDispatch10kBehaviours(benchmark::State& state) {
  World world;
  for (int i = 0; i < 1000; ++i) {
    GameObject& o = world.CreateObject("o");
    for (int k = 0; k < 10; ++k) o.AddComponent<Spinning>();
  }
  world.Frame(1.0 / 60);
  for (auto _ : state) world.Frame(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameDispatch10kBehaviours)->Unit(benchmark::kMicrosecond);

// Advancing 1,000 endless tweens (scale pulses and anchored-position style float tweens) by a frame.
void BM_Advance1000Tweens(benchmark::State& state) {
  World world;
  std::vector<float> values(500, 0.0f);
  for (int i = 0; i < 500; ++i) {
    GameObject& o = world.CreateObject("t");
    TweenUniformScale(o, 1.1f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    float* v = &values[static_cast<size_t>(i)];
    TweenFloat(o, [v] { return *v; }, [v](float x) { *v = x; }, 100.0f, 1.0f).SetEase(Ease::OutBack).SetLoops(-1);
  }
  for (auto _ : state) world.tweens().Advance(1.0f / 60, 1.0f / 60);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Advance1000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
