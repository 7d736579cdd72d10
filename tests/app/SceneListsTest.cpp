// Through a whole played game: the world's lists of cameras, lights, renderers, particles and
// canvases hold exactly what a walk of the scene finds, and every kept world matrix is the one
// the parent chain gives, while segments come and go, panels open and close and the scene is
// loaded again.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/autopilot/Autopilot.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Canvas.h"
#include "testing/Harness.h"
#include "testing/ChainMatrix.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

// What a walk from the roots finds: enabled components on active objects.
template <class T>
std::set<const T*> Walked(const World& world) {
  std::set<const T*> out;
  for (GameObject* root : world.Roots())
    for (const T* c : root->GetComponentsInChildren<T>())
      if (c->enabled()) out.insert(c);
  return out;
}

template <class T>
std::set<const T*> Listed(const World& world) {
  const auto list = world.Listed<T>();
  return {list.begin(), list.end()};
}


// Returns what differs, or an empty text.
std::string Check(const World& world) {
  std::string wrong;
  auto same = [&](const char* kind, const auto& listed, const auto& walked) {
    if (listed != walked)
      wrong += std::string(kind) + ": " + std::to_string(listed.size()) + " listed, " + std::to_string(walked.size()) + " found; ";
  };
  same("meshes", Listed<MeshRenderer>(world), Walked<MeshRenderer>(world));
  same("cameras", Listed<Camera>(world), Walked<Camera>(world));
  same("lights", Listed<Light>(world), Walked<Light>(world));
  same("particles", Listed<ParticleSystem>(world), Walked<ParticleSystem>(world));
  same("trails", Listed<TrailRenderer>(world), Walked<TrailRenderer>(world));
  same("texts", Listed<TextMesh>(world), Walked<TextMesh>(world));
  same("canvases", Listed<Canvas>(world), Walked<Canvas>(world));
  same("settings", Listed<RenderSettings>(world), Walked<RenderSettings>(world));
  for (const MeshRenderer* r : world.Listed<MeshRenderer>())
    if (r->transform().LocalToWorld() != ChainMatrix(r->transform()))
      wrong += "stale matrix on '" + r->gameObject().name() + "'; ";
  for (const ParticleSystem* p : world.Listed<ParticleSystem>())
    if (p->transform().LocalToWorld() != ChainMatrix(p->transform()))
      wrong += "stale matrix on '" + p->gameObject().name() + "'; ";
  return wrong;
}

TEST(SceneLists, HoldWhatTheSceneHoldsThroughPlayedRunsAndASceneReload) {
  Harness::Options options;
  options.seed = 5;
  options.scene = "Game";
  Harness h(options);
  // It lets go of each run after twenty seconds: runs end, the results panel opens, it retries.
  Autopilot autopilot(h.world(), Autopilot::Settings{20});
  ASSERT_EQ(Check(h.world()), "");
  std::set<Screen> seen;
  size_t most = 0;
  for (int frame = 0; frame < 70 * 60; ++frame) {
    autopilot.Act();
    h.Step();
    seen.insert(autopilot.screen());
    most = std::max(most, h.world().Listed<MeshRenderer>().size());
    const std::string wrong = Check(h.world());
    ASSERT_EQ(wrong, "") << "frame " << frame;
  }
  EXPECT_TRUE(seen.count(Screen::Run) && seen.count(Screen::Results)) << "the play went through runs and results";
  EXPECT_GT(most, 40u);
  ASSERT_TRUE(h.runtime().LoadScene("Game"));
  for (int frame = 0; frame < 10 * 60; ++frame) {
    autopilot.Act();
    h.Step();
    ASSERT_EQ(Check(h.world()), "") << "frame " << frame << " after the reload";
  }
  EXPECT_NE(Camera::Main(h.world()), nullptr);
}

}  // namespace
