#pragma once
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/render/Material.h"
#include "platform/ui/EnumField.h"

namespace wopple {

enum class ParticleSpace { Local, World };
template <>
struct EnumNames<ParticleSpace> {
  static constexpr const char* kTypeName = "simulation space";
  static constexpr std::array<const char*, 2> kNames{"Local", "World"};
};
enum class ParticleShape { Cone, Sphere, Point };
template <>
struct EnumNames<ParticleShape> {
  static constexpr const char* kTypeName = "particle shape";
  static constexpr std::array<const char*, 3> kNames{"Cone", "Sphere", "Point"};
};

// A particle system simulated on game time in Update (so it runs and stands still with the game,
// headless too) and drawn by the renderer as camera-facing round sprites.
// Emission: `rateOverTime` particles a second while playing, plus bursts (burstCounts[i] particles
// at burstTimes[i] seconds into each cycle of `duration`). Particles leave the shape (Cone along
// +Z with `shapeAngle`, Sphere of `shapeRadius`, or Point) at `startSpeed`, live
// `startLifetime` seconds, fade out and shrink to `endSizeFactor` of `startSize`.
// In World space they stay where they were emitted when the object moves; in Local space they
// move with it.
class ParticleSystem : public Behaviour {
 public:
  ParticleSystem() { ListAs<ParticleSystem>(); }
  struct Particle {
    Vec3 position{0};  // world or local, as the system's space says
    Vec3 velocity{0};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color;
  };

  bool playOnAwake = true;
  bool prewarm = false;  // starts as if it had been running for one lifetime already
  bool looping = true;
  float duration = 5;
  float rateOverTime = 10;
  std::vector<float> burstTimes;
  std::vector<int> burstCounts;
  float startLifetime = 2;
  float startSpeed = 5;
  float startSize = 0.3f;
  float endSizeFactor = 1;
  Color startColor;  // new particles take it; set at run time to recolour the stream
  bool fadeOut = true;
  ParticleSpace simulationSpace = ParticleSpace::Local;
  ParticleShape shape = ParticleShape::Cone;
  float shapeAngle = 25;  // degrees, cone
  float shapeInnerAngle = 0;  // degrees, cone: none leave closer to its axis (a hollow cone)
  float shapeRadius = 0.5f;
  float gravityModifier = 0;
  int maxParticles = 1000;
  bool additive = false;               // glowing streaks add light instead of covering
  float stretch = 0;  // > 0: each is drawn long along its motion, as far as it goes in this many seconds
  std::shared_ptr<Material> material;  // optional: texture and tint

  static void DeclareFields(FieldList<ParticleSystem>& f) {
    f.Add("playOnAwake", &ParticleSystem::playOnAwake)
        .Add("prewarm", &ParticleSystem::prewarm)
        .Add("looping", &ParticleSystem::looping)
        .Add("duration", &ParticleSystem::duration)
        .Add("rateOverTime", &ParticleSystem::rateOverTime)
        .Add("burstTimes", &ParticleSystem::burstTimes)
        .Add("burstCounts", &ParticleSystem::burstCounts)
        .Add("startLifetime", &ParticleSystem::startLifetime)
        .Add("startSpeed", &ParticleSystem::startSpeed)
        .Add("startSize", &ParticleSystem::startSize)
        .Add("endSizeFactor", &ParticleSystem::endSizeFactor)
        .Add("startColor", &ParticleSystem::startColor)
        .Add("fadeOut", &ParticleSystem::fadeOut)
        .Add("simulationSpace", &ParticleSystem::simulationSpace)
        .Add("shape", &ParticleSystem::shape)
        .Add("shapeAngle", &ParticleSystem::shapeAngle)
        .Add("shapeInnerAngle", &ParticleSystem::shapeInnerAngle)
        .Add("shapeRadius", &ParticleSystem::shapeRadius)
        .Add("gravityModifier", &ParticleSystem::gravityModifier)
        .Add("maxParticles", &ParticleSystem::maxParticles)
        .Add("additive", &ParticleSystem::additive)
        .Add("stretch", &ParticleSystem::stretch)
        .Add("material", &ParticleSystem::material);
  }

  void Play();
  // Stops emitting; living particles play out.
  void Stop();
  void Clear() { particles_.clear(); }
  // Emits `count` particles at once, playing or not.
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  bool worldSpace() const { return simulationSpace == ParticleSpace::World; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  // Advances by `dt` seconds (called by Update with the game's frame time).
  void Simulate(float dt);

  void Awake() override;
  void Update() override;

 private:
  Vec3 RandomDirection();
  float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }

  std::vector<Particle> particles_;
  bool playing_ = false;
  float cycleTime_ = 0;
  float emitDebt_ = 0;  // fractional particles owed by the rate
  // Its own generator: effects never change the game's random draws.
  std::minstd_rand rng_{12345};
};

}  // namespace wopple
