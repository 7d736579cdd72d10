/*
 * Moves, ages, emits and removes particles in steps of game time. Update feeds the frame time to
 * Simulate, which first advances the living particles and then, while playing, turns bursts and
 * the rate into Emit calls. Play and Stop only switch emission, so particles go on moving after a
 * stop.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace wopple {

void ParticleSystem::Awake() {
  static uint32_t seeds = 1;
  // Each system takes the next seed, so two systems with equal settings don't emit identical
  // streams.
  rng_.seed(seeds++);
  if (!playOnAwake) return;
  Play();
  // Must follow Play, as Simulate emits only while playing. A lifetime of 2 takes about 60 steps.
  if (prewarm)
    for (float t = 0; t < startLifetime; t += 1.0f / 30) Simulate(1.0f / 30);
}

void ParticleSystem::Play() {
  if (!playing_) {
    cycleTime_ = 0;
    emitDebt_ = 0;
  }
  playing_ = true;
}

void ParticleSystem::Stop() { playing_ = false; }

Vec3 ParticleSystem::RandomDirection() {
  if (shape == ParticleShape::Sphere) {
    // Uniform height plus uniform angle spreads directions evenly over the sphere; two uniform
    // angles would crowd the poles.
    const float z = Uniform(-1, 1), t = Uniform(0, 6.2831853f), r = std::sqrt(1 - z * z);
    return {r * std::cos(t), r * std::sin(t), z};
  }
  if (shape == ParticleShape::Point) return kForward;
  // Cone around +Z: uniform over the cap of the cone's half angle, less its inner one.
  const float outer = glm::clamp(shapeAngle, 0.0f, 180.0f), inner = glm::clamp(shapeInnerAngle, 0.0f, outer);
  // Cosine falls as the angle grows, so the outer angle gives the lower bound: 25 degrees gives z
  // from about 0.906 to 1.
  const float cosMax = std::cos(glm::radians(outer)), cosMin = std::cos(glm::radians(inner));
  const float z = Uniform(cosMax, cosMin), t = Uniform(0, 6.2831853f), r = std::sqrt(std::max(0.0f, 1 - z * z));
  return {r * std::cos(t), r * std::sin(t), z};
}

void ParticleSystem::Emit(int count) {
  const bool world = worldSpace();
  const Transform& t = transform();
  const Mat4 toWorld = t.LocalToWorld();
  // Particles over the cap are dropped, not owed for later.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < std::max(0, maxParticles); ++i) {
    Particle p;
    const Vec3 dir = RandomDirection();
    const Vec3 local = shape == ParticleShape::Point ? Vec3(0) : dir * shapeRadius * Uniform(0, 1);
    p.position = world ? Vec3(toWorld * Vec4(local, 1)) : local;
    p.velocity = (world ? t.TransformDirection(dir) : dir) * startSpeed;
    p.lifetime = std::max(startLifetime, 1e-3f);
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  // Gravity pulls along world -Y; in local space it is turned into the object's frame.
  Vec3 gravity{0, -9.81f * gravityModifier, 0};
  if (!worldSpace() && gravityModifier != 0) gravity = glm::inverse(transform().rotation()) * gravity;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  // Removing the expired before emitting frees their room under maxParticles.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (!playing_) return;
  const float length = std::max(duration, 1e-3f);
  const float before = cycleTime_;
  cycleTime_ += dt;
  // The start is included and the end is not, so a burst on a step boundary fires in one step
  // only.
  for (size_t i = 0; i < burstTimes.size() && i < burstCounts.size(); ++i)
    if (burstTimes[i] >= before && burstTimes[i] < cycleTime_) Emit(burstCounts[i]);
  // The fraction carries over: rate 10 with dt 0.25 owes 2.5, so two leave now and 0.5 waits.
  emitDebt_ += std::max(rateOverTime, 0.0f) * dt;
  const int due = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(due);
  Emit(due);
  if (cycleTime_ >= length) {
    if (looping) {
      // Keeps the overshoot: with length 5, a time of 5.1 becomes 0.1, and bursts before 0.1 fire
      // below.
      cycleTime_ = std::fmod(cycleTime_, length);
      // A burst at time 0 belongs to the new cycle too.
      for (size_t i = 0; i < burstTimes.size() && i < burstCounts.size(); ++i)
        if (burstTimes[i] < cycleTime_) Emit(burstCounts[i]);
    } else {
      playing_ = false;
    }
  }
}

void ParticleSystem::Update() { Simulate(world().time().deltaTime); }

}  // namespace wopple
