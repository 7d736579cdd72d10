// The same scripted run gives the same positions, bit for bit.
#include <gtest/gtest.h>

#include <cstring>

#include "PhysicsScene.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

// Balls steered by a fixed script over track with moving walls, a pad force and triggers.
class Scripted : public Behaviour {
 public:
  // Public so that each ball can start at another point of the script and the balls do not move in
  // unison.
  int step = 0;
  void FixedUpdate() override {
    auto* rb = gameObject().GetComponent<Rigidbody>();
    const float side = std::sin(static_cast<float>(step) * 0.05f) * 3;
    Vec3 v = rb->velocity();
    // The vertical speed goes into the direction before scaling, so the total speed is 30 whatever
    // the bounce. With side 3 and v.y 0 the result is about (2.99, 0, 29.85).
    rb->SetVelocity(glm::normalize(Vec3(side, v.y, 30)) * 30.0f);
    // Four steps in every fifty push upward. A ball starting at step 0 is pushed at once, one
    // starting at 7 only 43 steps later.
    if (step % 50 < 4) rb->AddForce({0, 1000, 0});
    ++step;
  }
};

// Hashes the raw bits of the floats, so a difference in the last bit counts, with no tolerance.
uint64_t Mix(uint64_t h, const Vec3& v) {
  uint32_t bits[3];
  std::memcpy(bits, &v, sizeof bits);
  for (uint32_t b : bits) h = (h ^ b) * 1099511628211ull;
  return h;
}

// Builds a fresh scene on each call and mixes in every ball after every frame, so a brief
// divergence still changes the result. The balls must be visited in the same order each time.
uint64_t RunAndHash() {
  PhysicsScene s;
  s.Track(60, 10);
  for (int i = 0; i < 20; ++i) {
    GameObject& wall = s.Box("wall", {(i % 2 ? -4.0f : 4.0f), 1, 30.0f + 25.0f * static_cast<float>(i)}, {2, 2, 1});
    TweenPosition(wall, wall.transform().position() + Vec3(i % 2 ? 6 : -6, 0, 0), 0.7f).SetLoops(-1, LoopType::Yoyo);
    s.Box("gate", {0, 1, 20.0f + 25.0f * static_cast<float>(i)}, {10, 2, 1}, true).AddComponent<EventLog>();
  }
  std::vector<GameObject*> balls;
  for (int i = 0; i < 5; ++i) {
    GameObject& b = s.Ball("ball", {static_cast<float>(i) - 2, 0.5f, 1});
    b.AddComponent<Scripted>().step = i * 7;
    balls.push_back(&b);
  }
  uint64_t h = 1469598103934665603ull;
  for (int f = 0; f < 600; ++f) {
    s.world.Frame(kFrame);
    for (GameObject* b : balls) h = Mix(Mix(h, b->transform().position()), b->GetComponent<Rigidbody>()->velocity());
  }
  return h;
}

TEST(Determinism, TheSameScriptedRunHashesTheSame) {
  const uint64_t first = RunAndHash();
  EXPECT_EQ(RunAndHash(), first);
  EXPECT_EQ(RunAndHash(), first);
}

}  // namespace
