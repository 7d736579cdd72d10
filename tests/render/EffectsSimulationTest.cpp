// Particle systems and trails step on game time, headless.
#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "testing/Frames.h"

namespace wopple {
namespace {

using testing::Step;
using testing::StepSeconds;

// Drives particle systems and trails through whole steps of a bare World and checks how many
// particles or points are left. Each test sets rates, bursts, limits or positions, steps the world
// or emits by hand, then reads the result. AddSystem takes its reference before the unique_ptr is
// moved into the object, so a test can go on tuning a system the object owns. The 10 second
// lifetime outlasts the tests that keep it, so their counts show emission alone.
ParticleSystem& AddSystem(World& world, float rate) {
  GameObject& o = world.CreateObject("Particles");
  auto system = std::make_unique<ParticleSystem>();
  system->rateOverTime = rate;
  system->startLifetime = 10;
  auto& ref = *system;
  o.AddComponent(std::move(system));
  return ref;
}

TEST(Particles, EmitAtTheirRatePlusBurstsAndDieAtTheEndOfTheirLifetime) {
  World world;
  ParticleSystem& ps = AddSystem(world, 30);
  ps.burstTimes = {0.5f};
  ps.burstCounts = {20};
  StepSeconds(world, 1.0);
  EXPECT_NEAR(ps.particleCount(), 30 + 20, 1);

  ps.startLifetime = 0.5f;
  ps.rateOverTime = 0;
  ps.burstCounts = {};
  // The particles of the first second would live for 10, so they must go before seven are counted.
  // The new ones live 0.5: all are there at 0.4 and none at 0.6.
  ps.Clear();
  ps.Emit(7);
  StepSeconds(world, 0.4);
  EXPECT_EQ(ps.particleCount(), 7);
  StepSeconds(world, 0.2);
  EXPECT_EQ(ps.particleCount(), 0);
}

TEST(Particles, StandStillAtTimeScaleZeroAndStopEmittingWhenStopped) {
  World world;
  ParticleSystem& ps = AddSystem(world, 60);
  world.time().timeScale = 0;
  StepSeconds(world, 1.0);
  EXPECT_EQ(ps.particleCount(), 0);
  world.time().timeScale = 1;
  StepSeconds(world, 0.5);
  const int before = ps.particleCount();
  EXPECT_NEAR(before, 30, 1);
  ps.Stop();
  EXPECT_FALSE(ps.isPlaying());
  StepSeconds(world, 0.5);
  // Nothing dies in this half second either, so the count must match exactly.
  EXPECT_EQ(ps.particleCount(), before) << "living particles play out, no new ones";
  ps.Play();
  StepSeconds(world, 0.5);
  EXPECT_GT(ps.particleCount(), before);
}

TEST(Particles, ANonLoopingSystemStopsAfterItsDurationAndMaxParticlesCaps) {
  World world;
  ParticleSystem& ps = AddSystem(world, 100);
  ps.looping = false;
  ps.duration = 0.5f;
  // Far above the 50 that 100 a second gives in 0.5 seconds, so it is the duration that ends
  // emission, not the cap.
  ps.maxParticles = 1000;
  StepSeconds(world, 1.0);
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_NEAR(ps.particleCount(), 50, 2);

  ps.Clear();
  ps.maxParticles = 10;
  ps.Emit(100);
  EXPECT_EQ(ps.particleCount(), 10);
}

TEST(Particles, StartColourSetAtRunTimeColoursOnlyNewParticles) {
  World world;
  ParticleSystem& ps = AddSystem(world, 0);
  ps.startColor = {1, 1, 1, 1};
  ps.Emit(3);
  ps.startColor = {0, 0, 0, 1};
  ps.Emit(2);
  ASSERT_EQ(ps.particleCount(), 5);
  // Relies on particles being kept in the order they were emitted.
  EXPECT_EQ(ps.particles()[0].color, (Color{1, 1, 1, 1}));
  EXPECT_EQ(ps.particles()[4].color, (Color{0, 0, 0, 1}));
}

TEST(Particles, WorldSpaceParticlesStayBehindWhileLocalOnesMoveWithTheObject) {
  for (const ParticleSpace space : {ParticleSpace::World, ParticleSpace::Local}) {
    World world;
    ParticleSystem& ps = AddSystem(world, 0);
    ps.simulationSpace = space;
    // No speed and a point shape leave the object's position as the only thing that can place the
    // particle.
    ps.startSpeed = 0;
    ps.shape = ParticleShape::Point;
    ps.gameObject().transform().SetLocalPosition({5, 0, 0});
    ps.Emit(1);
    ps.gameObject().transform().SetLocalPosition({50, 0, 0});
    Step(world);
    const Vec3 p = ps.particles()[0].position;
    const Vec3 onScreen = ps.worldSpace() ? p : ps.transform().TransformPoint(p);
    EXPECT_FLOAT_EQ(onScreen.x, space == ParticleSpace::World ? 5.0f : 50.0f) << EnumName(space);
  }
}

TEST(Trails, RecordTheMovingObjectAndForgetPointsOlderThanTheirTime) {
  World world;
  GameObject& ball = world.CreateObject("Ball");
  auto& trail = ball.AddComponent<TrailRenderer>();
  trail.time = 0.5f;
  trail.minVertexDistance = 0.1f;
  for (int i = 0; i < 30; ++i) {  // half a second at 12 units a second
    ball.transform().SetLocalPosition(ball.transform().localPosition() + Vec3(0, 0, 0.2f));
    Step(world);
  }
  // Each 0.2 step is beyond the 0.1 minimum and adds a point; the tolerance covers one just
  // reaching the age limit.
  EXPECT_NEAR(static_cast<int>(trail.points().size()), 30, 1);
  EXPECT_NEAR(trail.points().back().position.z, 6.0f, 1e-4f);

  // Standing still adds nothing, and the old points age out.
  StepSeconds(world, 0.6);
  EXPECT_EQ(trail.points().size(), 1u) << "only the head stays where the ball stands";

  // Movements shorter than minVertexDistance do not add points.
  for (int i = 0; i < 5; ++i) {
    ball.transform().SetLocalPosition(ball.transform().localPosition() + Vec3(0.01f, 0, 0));
    Step(world);
  }
  EXPECT_EQ(trail.points().size(), 1u);

  // Without emission the 5 unit jump adds no point, and 0.6 seconds outlasts even the head.
  trail.emitting = false;
  ball.transform().SetLocalPosition(ball.transform().localPosition() + Vec3(0, 0, 5));
  StepSeconds(world, 0.6);
  EXPECT_TRUE(trail.points().empty());
}

}  // namespace
}  // namespace wopple
