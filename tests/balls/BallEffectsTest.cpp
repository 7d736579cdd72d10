// How the player ball looks as it rolls and as it crashes, in the game's own content: the trail
// behind it, the rolling of its mesh, the speed lines, and the shake, flash, burst and sound of a
// crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "balls/BallController.h"
#include "balls/CrashPunch.h"
#include "core/CameraFollow.h"
#include "core/GameController.h"
#include "core/WarpParticleFollow.h"
#include "shared/GameManager.h"
#include "shared/ScreenMessage.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/World.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/GlObjects.h"
#include "platform/render/InterfaceDrawer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/window/Presentation.h"
#include "testing/Harness.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

class BallEffects : public ::testing::Test {
 protected:
  void SetUp() override {
    Harness::Options o;
    o.scene = "Game";
    h = std::make_unique<Harness>(o);
    h->StepSeconds(5.6);  // the splash, then the main menu with its preview ball
  }
  // Starts a run; with `atSpeed` > 0, as a continuation that resumes at that speed.
  void StartRun(float atSpeed = 0) {
    if (atSpeed > 0) {
      GameManager::Instance()->IsGameContinue(true);
      GameManager::Instance()->LastGameBallSpeed(atSpeed);
    }
    // As the menu's tap does.
    SendScreenMessage(h->world(), "ActivateGamePlay", true);
    SendScreenMessage(h->world(), "ActivateGameHUDPanel", true);
    SendScreenMessage(h->world(), "ActivateMainMenuPanel", false);
    h->Step();
    ASSERT_NE(GameController::Instance(), nullptr);
    ball = h->world().FindWithTag("Player");
    ASSERT_NE(ball, nullptr);
  }
  // Steps until the ball nobody steers meets an obstacle.
  void RunIntoAnObstacle() {
    for (int i = 0; i < 60 * 60 && GameController::isGameRunning; ++i) Step();
    ASSERT_FALSE(GameController::isGameRunning) << "a ball nobody steers meets an obstacle within a minute";
  }
  void Step() { h->Step(); }
  CameraFollow& Camera() { return *h->world().FindWithTag("MainCamera")->GetComponent<CameraFollow>(); }
  GameObject* InRun(const char* name) {
    Transform* t = GameController::Instance()->transform().Find(name);
    return t ? &t->gameObject() : nullptr;
  }

  std::unique_ptr<Harness> h;
  GameObject* ball = nullptr;
};

// Whether `p` lies between the main camera and the ball: drawn over the ball, as the trail was
// over its lower half when it left from the ball's middle.
bool InFrontOfTheBall(Vec3 p, Vec3 eye, Vec3 centre, float radius) {
  const Vec3 d = glm::normalize(p - eye);
  const Vec3 toCentre = centre - eye;
  const float along = glm::dot(toCentre, d);
  const float miss2 = glm::dot(toCentre, toCentre) - along * along;
  if (miss2 > radius * radius) return false;  // the sight line passes beside the ball
  const float firstHit = along - std::sqrt(radius * radius - miss2);
  return glm::distance(eye, p) < firstHit;
}

TEST_F(BallEffects, TheTrailStartsBehindTheBallAndNeverLiesOverIt) {
  StartRun();
  auto* trail = ball->transform().Find("Trail")->gameObject().GetComponent<TrailRenderer>();
  ASSERT_NE(trail, nullptr);
  const float radius = ball->GetComponent<SphereCollider>()->radius;
  const GameObject* eye = h->world().FindWithTag("MainCamera");
  int checked = 0;
  for (int i = 0; i < 90; ++i) {
    Step();
    if (!trail->gameObject().activeInHierarchy() || trail->points().size() < 2) continue;
    const Vec3 centre = ball->transform().position();
    const Vec3 motion = ball->GetComponent<Rigidbody>()->velocity();
    const Vec3 start = trail->points().back().position;
    EXPECT_LT(glm::dot(start - centre, motion), 0) << "frame " << i << ": the trail starts behind the ball";
    const float half = trail->startWidth / 2;
    for (const TrailRenderer::Point& p : trail->points())
      for (float side : {-half, 0.0f, half}) {
        const Vec3 edge = p.position + Vec3(side, 0, 0);
        EXPECT_FALSE(InFrontOfTheBall(edge, eye->transform().position(), centre, radius))
            << "frame " << i << ": a trail point at z " << edge.z - centre.z << " behind is drawn over the ball";
      }
    ++checked;
  }
  EXPECT_GT(checked, 60) << "the ball rolls on the ground with its trail for most of its first second and a half";
}

TEST_F(BallEffects, TheBallTurnsByTheDistanceItRollsOverItsRadius) {
  StartRun();
  const Transform& mesh = *ball->transform().Find("Mesh");
  const float radius = ball->GetComponent<SphereCollider>()->radius * mesh.lossyScale().y;
  Step();
  float turned = 0, rolled = 0;
  Quat before = mesh.rotation();
  Vec3 from = ball->transform().position();
  for (int i = 0; i < 60; ++i) {
    Step();
    const float w = std::abs((mesh.rotation() * glm::inverse(before)).w);
    turned += 2 * std::acos(std::min(w, 1.0f));
    rolled += glm::distance(from, ball->transform().position());
    before = mesh.rotation();
    from = ball->transform().position();
  }
  ASSERT_GT(rolled, 20) << "a second at the start speed";
  EXPECT_NEAR(turned, rolled / radius, 0.01f * rolled / radius) << "radians: distance over radius";
}

TEST_F(BallEffects, ACrashShakesFlashesBurstsAndSoundsAndTheShakeEnds) {
  StartRun();
  RunIntoAnObstacle();
  CameraFollow& camera = Camera();
  EXPECT_TRUE(camera.IsShaking());
  GameObject* punch = InRun("CrashPunch");
  ASSERT_NE(punch, nullptr);
  const CrashPunch& crash = *punch->GetComponent<CrashPunch>();
  EXPECT_GT(crash.FlashCover(), 0.4f) << "the flash covers the picture at first";
  GameObject* sound = h->world().Find("CrashSound");
  ASSERT_NE(sound, nullptr);
  EXPECT_TRUE(sound->GetComponent<AudioSource>()->isPlaying());
  Step();
  EXPECT_GT(glm::length(camera.ShakeOffset()), 0.05f);
  const ParticleSystem& burst = *InRun("Explosion")->GetComponent<ParticleSystem>();
  EXPECT_GE(burst.particleCount(), 100) << "a big burst at once";

  const Vec3 still = ball->transform().position() + camera.offSet;
  for (int i = 0; i < 30; ++i) Step();  // half a second
  EXPECT_FALSE(camera.IsShaking());
  EXPECT_EQ(camera.ShakeOffset(), Vec3(0));
  const Vec3 at = camera.transform().position();
  EXPECT_NEAR(at.x, CameraFollow::ReMap(still.x, -4, 4, -2, 2), 1e-4f);
  EXPECT_NEAR(at.y, still.y, 1e-4f);
  EXPECT_NEAR(at.z, still.z, 1e-4f);
  EXPECT_FALSE(crash.flash->gameObject().activeSelf()) << "a faded flash is switched off";
  EXPECT_TRUE(sound && h->world().Find("CrashSound")) << "the crash sound plays on";
}

// The pace goes from the start speed's streaks to the top speed's: more of them, drawn longer.
TEST_F(BallEffects, SpeedLinesComeMoreOftenAndLongerAtTopSpeed) {
  struct Lines {
    int count = 0;
    float stretch = 0;
  };
  float top = 0;
  auto linesAt = [&](float speed) {
    StartRun(speed);
    top = ball->GetComponent<BallController>()->ballTopSpeed;
    for (int i = 0; i < 90; ++i) Step();
    GameObject* warp = h->world().FindWithTag("WarpParticle");
    const auto& p = *warp->GetComponent<ParticleSystem>();
    Lines l{p.particleCount(), p.stretch};
    SendScreenMessage(h->world(), "ActivateGamePlay", false);
    h->Step();
    return l;
  };
  const Lines slow = linesAt(0);
  const Lines fast = linesAt(top);
  EXPECT_GT(fast.count, slow.count * 2);
  EXPECT_GT(fast.stretch, slow.stretch * 2);
  EXPECT_GT(slow.count, 0) << "a few at the start speed too";
}

// The run's frame, crash included, stays within the draw calls of the frame budget at both sizes:
// whatever the interface made ahead of time, what a run shows draws from one atlas page.
TEST_F(BallEffects, ARunAndItsCrashTakeAtMost13DrawCallsAFrame) {
  for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    h.reset();
    auto harness = std::make_unique<Harness>();
    PresentationOptions o;
    o.offscreen = true;
    o.width = width;
    o.height = height;
    auto presentation = Presentation::Open(harness->world(), o);
    ASSERT_TRUE(harness->runtime().LoadScene("Game"));
    for (int i = 0; i < 60 * 6; ++i) presentation->RunFrame();  // the splash and the menu
    SendScreenMessage(harness->world(), "ActivateGamePlay", true);
    SendScreenMessage(harness->world(), "ActivateGameHUDPanel", true);
    SendScreenMessage(harness->world(), "ActivateMainMenuPanel", false);
    const InterfaceDrawer& interface = harness->world().GetService<Renderer>()->interface();
    uint64_t most = 0;
    std::vector<size_t> interfaceDraws;  // from the first counted frame on
    int afterCrash = -1, crashAt = -1;
    for (int i = 0; i < 60 * 60 && afterCrash < 25; ++i) {  // until just before the continue dialog
      const uint64_t draws = gl::Counted().drawCalls;
      presentation->RunFrame();
      if (i > 30) {  // after the run's flash
        most = std::max(most, gl::Counted().drawCalls - draws);
        interfaceDraws.push_back(interface.draws());
      }
      if (afterCrash < 0 && !GameController::isGameRunning) crashAt = static_cast<int>(interfaceDraws.size()) - 1;
      if (afterCrash >= 0 || !GameController::isGameRunning) ++afterCrash;
    }
    ASSERT_GE(afterCrash, 25) << "the ball met an obstacle";
    ASSERT_GT(crashAt, 1);
    EXPECT_LE(most, 13u);
    // The crash's flash shows from the frame of the hit, the one before the run ends: it covers the
    // screen in a plain colour, drawn in a call of its own without a texture.
    const auto hit = interfaceDraws.begin() + (crashAt - 1);
    EXPECT_EQ(*std::max_element(interfaceDraws.begin(), hit), 1u) << "the run's interface draws in one call";
    EXPECT_LE(*std::max_element(hit, interfaceDraws.end()), 2u);
  }
}

}  // namespace
