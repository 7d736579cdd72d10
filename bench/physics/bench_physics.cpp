// Cost of one physics step on a run's worth of track, and memory over a long run.
#include <benchmark/benchmark.h>

#include <deque>
#include <malloc.h>

#include "platform/engine/World.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

using namespace wopple;

namespace {

constexpr float kSegmentLength = 300;

// Steers like a game ball: ground ray, then the velocity set to its speed along +Z.
class Roller : public Behaviour {
 public:
  float speed = 30;
  void FixedUpdate() override {
    auto* rb = gameObject().GetComponent<Rigidbody>();
    const Vec3 bottom = transform().position() - Vec3(0, 0.5f, 0);
    const bool grounded = world().GetService<PhysicsWorld>()->Raycast(bottom, -kUp, 0.1f, 1u).has_value();
    Vec3 v = rb->velocity();
    v.x = 0;
    v.z = speed;
    v.y = grounded ? 0 : v.y - 0.1f * speed;
    rb->SetVelocity(glm::normalize(v) * speed);
  }
};

GameObject& Piece(World& world, Transform& parent, Vec3 at, Vec3 size, bool trigger) {
  GameObject& o = world.CreateObject("piece", &parent);
  o.transform().SetLocalPosition(at);
  BoxCollider& b = o.AddComponent<BoxCollider>();
  b.size = size;
  b.isTrigger = trigger;
  return o;
}

// A third of the benchmark track: 100 static boxes (30 floor pieces, 70 side blocks), 13 movers
// sliding back and forth on tweens, 10 triggers across the track.
GameObject& Segment(World& world, float z) {
  GameObject& root = world.CreateObject("segment");
  root.transform().SetLocalPosition({0, 0, z});
  Transform& r = root.transform();
  for (int i = 0; i < 30; ++i) Piece(world, r, {0, -0.5f, 10.0f * static_cast<float>(i) + 5}, {12, 1, 10}, false);
  for (int i = 0; i < 70; ++i) {
    const float side = i % 2 ? 7.0f : -7.0f;
    Piece(world, r, {side, 1, 4.0f * static_cast<float>(i / 2) + 2}, {2, 2, 2}, false);
  }
  for (int i = 0; i < 13; ++i) {
    GameObject& m = Piece(world, r, {i % 2 ? 9.0f : -9.0f, 1, 23.0f * static_cast<float>(i) + 5}, {1, 2, 1}, false);
    TweenLocalPosition(m, m.transform().localPosition() + Vec3(i % 2 ? 1.5f : -1.5f, 0, 0), 1.0f)
        .SetLoops(-1, LoopType::Yoyo);
  }
  for (int i = 0; i < 10; ++i) Piece(world, r, {0, 1, 30.0f * static_cast<float>(i) + 15}, {12, 2, 1}, true);
  return root;
}

struct RunScene {
  World world;
  PhysicsWorld& physics = world.AddService(std::make_unique<PhysicsWorld>());
  std::deque<ObjectRef> segments;
  std::vector<GameObject*> balls;
  float nextSegment = 0;

  RunScene() {
    for (int i = 0; i < 3; ++i) Append();
    for (int i = 0; i < 5; ++i) {
      GameObject& b = world.CreateObject("ball");
      b.transform().SetLocalPosition({2.0f * static_cast<float>(i) - 4, 0.5f, 1});
      b.AddComponent<SphereCollider>();
      Rigidbody& rb = b.AddComponent<Rigidbody>();
      rb.freezeRotation = rb.frictionless = rb.smoothContacts = true;  // as the game's balls
      b.AddComponent<Roller>();
      balls.push_back(&b);
    }
  }
  void Append() {
    segments.push_back(Segment(world, nextSegment).ref());
    nextSegment += kSegmentLength;
  }
  // Puts the balls back at the start before they run off the three segments.
  void Rewind() {
    if (balls.front()->transform().position().z < 3 * kSegmentLength - 60) return;
    for (GameObject* b : balls) {
      const Vec3 p = b->transform().position();
      b->GetComponent<Rigidbody>()->SetPosition({p.x, 0.5f, 1});
    }
  }
  // As in a run: once the lead ball is well into the second segment, the first goes and a new one comes.
  void KeepTrackAhead() {
    const float lead = balls.front()->transform().position().z;
    if (lead > nextSegment - 2 * kSegmentLength + 50) {
      world.Destroy(*segments.front());
      segments.pop_front();
      Append();
    }
  }
};

// One frame of exactly one fixed step: behaviours' FixedUpdate (ground ray, velocity), the
// physics step with trigger calls, the movers' tweens.
void BM_FrameWithOneStep(benchmark::State& state) {
  RunScene s;
  for (int i = 0; i < 50; ++i) s.world.Frame(GameTime::kFixedStep);
  for (auto _ : state) {
    state.PauseTiming();
    s.Rewind();
    state.ResumeTiming();
    s.world.Frame(GameTime::kFixedStep);
  }
  state.counters["colliders"] = static_cast<double>(s.physics.stats().colliders);
  state.counters["lead_ball_y"] = s.balls.front()->transform().position().y;
}
BENCHMARK(BM_FrameWithOneStep)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// PhysicsWorld::FixedStep alone: movers pushed, one Bullet step, write-back, contacts and triggers.
void BM_PhysicsStep(benchmark::State& state) {
  RunScene s;
  for (int i = 0; i < 50; ++i) s.world.Frame(GameTime::kFixedStep);
  for (auto _ : state) {
    state.PauseTiming();
    s.world.tweens().Advance(GameTime::kFixedStep, GameTime::kFixedStep);  // the movers move between steps
    for (GameObject* b : s.balls) b->GetComponent<Rigidbody>()->SetVelocity({0, 0, 30});
    s.Rewind();
    state.ResumeTiming();
    s.physics.FixedStep(s.world, GameTime::kFixedStep);
  }
  state.counters["lead_ball_y"] = s.balls.front()->transform().position().y;
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// Bytes malloc has handed out and not had back: small blocks and large (mmapped) ones alike.
size_t HeapInUse() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

// 100,000 steps (33 minutes of play) with segments made and removed as the balls go.
void BM_LongRunMemory(benchmark::State& state) {
  for (auto _ : state) {
    const size_t before = HeapInUse();
    RunScene s;
    for (int i = 0; i < 1000; ++i) {
      s.world.Frame(GameTime::kFixedStep);
      s.KeepTrackAhead();
    }
    const size_t early = HeapInUse();
    size_t half = 0;
    for (int i = 1000; i < 100000; ++i) {
      s.world.Frame(GameTime::kFixedStep);
      s.KeepTrackAhead();
      if (i == 50000) half = HeapInUse();
    }
    const size_t late = HeapInUse();
    state.counters["heap_before_MB"] = static_cast<double>(before) / 1e6;
    state.counters["heap_after_1k_steps_MB"] = static_cast<double>(early) / 1e6;
    state.counters["heap_after_50k_steps_MB"] = static_cast<double>(half) / 1e6;
    state.counters["heap_after_100k_steps_MB"] = static_cast<double>(late) / 1e6;
    state.counters["segments_made"] = static_cast<double>(s.nextSegment / kSegmentLength);
    state.counters["colliders"] = static_cast<double>(s.physics.stats().colliders);
    state.counters["touching_pairs"] = static_cast<double>(s.physics.stats().touchingPairs);
    state.counters["lowest_ball_y"] = s.balls.back()->transform().position().y;
  }
}
BENCHMARK(BM_LongRunMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
