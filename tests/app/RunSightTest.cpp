// What the camera shows of the shipped track during a run: the segment just left stays until the
// camera cannot see it, an obstacle between the ball and the camera is hidden instead of filling
// the screen, and the score markers read as a line across the track with a label and a score.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "app/autopilot/Autopilot.h"
#include "app/autopilot/Finger.h"
#include "app/autopilot/WorldBounds.h"
#include "core/CameraFollow.h"
#include "shared/DataStorage.h"
#include "shared/GameConstants.h"
#include "core/GameController.h"
#include "shared/GameManager.h"
#include "shared/ScreenMessage.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshData.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "testing/Harness.h"
#include "core/PlatformController.h"
#include "shared/RunSeed.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

using Corners = std::array<Vec3, 8>;

Corners MeshCorners(const MeshRenderer& r) {
  const MeshData* mesh = r.Mesh();
  const Vec3 lo = mesh ? mesh->boundsMin : Vec3(0), hi = mesh ? mesh->boundsMax : Vec3(0);
  const Mat4 m = r.transform().LocalToWorld();
  Corners out;
  for (int i = 0; i < 8; ++i)
    out[static_cast<size_t>(i)] = Vec3(m * Vec4((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z, 1));
  return out;
}

// Whether any part of a box can be in the camera's picture: false only when all its corners lie
// beyond one side of the view volume.
bool InView(const Camera& camera, float aspect, const Corners& corners) {
  const Mat4 viewProj = camera.ProjectionMatrix(aspect) * camera.ViewMatrix();
  std::array<Vec4, 8> clip;
  for (size_t i = 0; i < 8; ++i) clip[i] = viewProj * Vec4(corners[i], 1);
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-1.0f, 1.0f})
      if (std::all_of(clip.begin(), clip.end(), [&](const Vec4& c) { return side * c[axis] > c.w; })) return false;
  return true;
}

std::vector<GameObject*> Segments() {
  std::vector<GameObject*> out;
  if (GameController* run = GameController::Instance())
    for (Transform* c : run->transform().children())
      if (c->gameObject().GetComponent<PlatformController>() && !c->gameObject().IsDestroying())
        out.push_back(&c->gameObject());
  return out;
}

GameObject* PlayerBall() {
  GameController* run = GameController::Instance();
  if (!run) return nullptr;
  for (Transform* c : run->transform().children())
    if (c->gameObject().CompareTag(GameConstants::TAG_PLAYER)) return &c->gameObject();
  return nullptr;
}

struct Screen {
  int width, height;
};
void PrintTo(const Screen& s, std::ostream* out) { *out << s.width << "x" << s.height; }

class SegmentRemoval : public ::testing::TestWithParam<Screen> {};

// The autopilot plays the shipped Run scene; at every segment change, the segment that went was
// out of the picture in the first frame drawn without it.
TEST_P(SegmentRemoval, ASegmentLeftBehindGoesOnlyOnceTheCameraCannotSeeIt) {
  Harness::Options o;
  o.scene = "Run";
  o.seed = 1;
  o.screenWidth = GetParam().width;
  o.screenHeight = GetParam().height;
  Harness h(o);
  const float aspect = static_cast<float>(o.screenWidth) / static_cast<float>(o.screenHeight);
  Autopilot autopilot(h.world());
  struct Seen {
    ObjectRef segment;
    std::vector<Corners> meshes;
  };
  std::vector<Seen> last;
  int removed = 0;
  size_t mostAlive = 0;
  for (int frame = 0; frame < 120 * 60 && removed < 3; ++frame) {
    autopilot.Act();
    h.Step();
    if (!GameController::isGameRunning) break;
    const Camera* camera = Camera::Main(h.world());
    ASSERT_NE(camera, nullptr);
    for (const Seen& s : last) {
      if (s.segment.Get()) continue;
      ++removed;
      const float cameraZ = camera->transform().position().z;
      for (const Corners& c : s.meshes) EXPECT_FALSE(InView(*camera, aspect, c)) << "camera at z " << cameraZ;
    }
    last.clear();
    const std::vector<GameObject*> alive = Segments();
    mostAlive = std::max(mostAlive, alive.size());
    for (GameObject* segment : alive) {
      Seen s{segment->ref(), {}};
      for (const MeshRenderer* r : segment->GetComponentsInChildren<MeshRenderer>())
        if (r->gameObject().activeInHierarchy()) s.meshes.push_back(MeshCorners(*r));
      last.push_back(std::move(s));
    }
  }
  EXPECT_GE(removed, 2) << "the run passed too few segment changes";
  EXPECT_LE(mostAlive, 3u) << "segments left behind must not pile up";
}

INSTANTIATE_TEST_SUITE_P(Screens, SegmentRemoval, ::testing::Values(Screen{540, 960}, Screen{1080, 2400}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// A camera left at its rest position sees the whole track ahead, so a segment left behind waits;
// but only one waits: leaving the next segment takes it away at once.
TEST(SegmentRemovalBound, ASegmentStillInSightWaitsButOnlyOneWaits) {
  Harness::Options o;
  o.scene = "Run";
  o.seed = 1;
  Harness h(o);
  h.Find("Main Camera")->GetComponent<CameraFollow>()->SetEnabled(false);
  Autopilot autopilot(h.world());
  auto starts = [] {
    std::vector<float> z;
    for (GameObject* s : Segments()) z.push_back(s->transform().position().z);
    return z;
  };
  bool sawWaiting = false, sawNextGo = false;
  for (int frame = 0; frame < 120 * 60 && !sawNextGo; ++frame) {
    autopilot.Act();
    h.Step();
    if (!GameController::isGameRunning) break;
    const std::vector<float> z = starts();
    ASSERT_LE(z.size(), 3u);
    const float ball = PlayerBall()->transform().position().z;
    const bool has300 = std::find(z.begin(), z.end(), 300.0f) != z.end();
    if (ball > 610 && ball < 890) sawWaiting |= has300;
    if (ball > 905) {
      EXPECT_FALSE(has300) << "two segments waited";
      EXPECT_NE(std::find(z.begin(), z.end(), 600.0f), z.end()) << "the segment still in sight went";
      sawNextGo = true;
    }
  }
  EXPECT_TRUE(sawWaiting) << "the first segment went while the camera could see it";
  EXPECT_TRUE(sawNextGo) << "the run ended before the third segment";
}

// Run seed 12 lays the falling pillars (template 5) first. A finger keeps the ball in the middle of
// the start track, then holds it just right of the middle pillar of the first pair, so the
// camera, which moves sideways half as far, runs into it.
TEST(ObstacleInTheWay, AnObstacleTheCameraPassesThroughIsHiddenWhileItIsThereAndShownAfter) {
  Harness::Options o;
  o.scene = "Run";
  RunSeed::next = 12;
  Harness h(o);
  h.Step();
  std::vector<GameObject*> segments = Segments();
  ASSERT_EQ(segments.size(), 1u);
  ASSERT_EQ(segments[0]->GetComponent<PlatformController>()->PlatformIndex(), 5);
  Finger finger;
  int framesInside = 0, framesShownInside = 0;
  std::vector<ObjectRef> entered;
  for (int frame = 0; frame < 30 * 60; ++frame) {
    GameObject* ball = PlayerBall();
    ASSERT_NE(ball, nullptr);
    const Vec3 at = ball->transform().position();
    if (at.z > 430) break;
    // The start track leaves the middle open. Then right of the middle pillar (x -1..1) of the
    // first pair (at 344), through the middle opening at 377, and left of the middle pillar of the
    // second pair (at 404).
    const float target = at.z < 290 ? 0.0f : at.z < 379 ? 1.8f : -2.6f;
    finger.Slide(h.input(), std::clamp((target - at.x) * 6.0f, -12.0f, 12.0f));
    h.Step();
    ASSERT_TRUE(GameController::isGameRunning) << "the ball crashed at " << at.z;
    const Vec3 eye = Camera::Main(h.world())->transform().position();
    for (GameObject* o : h.world().FindGameObjectsWithTag(GameConstants::TAG_OBSTACLE)) {
      const Collider* c = o->GetComponent<Collider>();
      if (!c || !c->inPhysicsWorld() || DistanceSquared(WorldBounds(*c), eye) > 0) continue;
      ++framesInside;
      if (std::find(entered.begin(), entered.end(), o->ref()) == entered.end()) entered.push_back(o->ref());
      for (const MeshRenderer* r : o->GetComponentsInChildren<MeshRenderer>()) framesShownInside += r->enabled();
    }
  }
  EXPECT_GT(framesInside, 3) << "the camera never met a pillar: the test steers wrongly";
  EXPECT_EQ(framesShownInside, 0) << "the screen showed the inside of a pillar";
  // Once passed, the pillars show again.
  for (const ObjectRef& r : entered) {
    GameObject* o = r.Get();
    if (!o) continue;
    for (const MeshRenderer* m : o->GetComponentsInChildren<MeshRenderer>()) EXPECT_TRUE(m->enabled());
  }
}

// A stored best of 100 and a previous attempt that ended at 300 (score 60): a run started as the
// menu starts it, from the game-play template, places both markers at its first segment, each a
// line across the track with its label and its score.
TEST(ScoreMarkers, EachMarkerIsALineAcrossTheTrackWithItsLabelAndScore) {
  Harness::Options o;
  o.scene = "Game";
  Harness h(o);
  h.Step();
  DataStorage::StoreBestScore(100);
  GameManager::Instance()->LastTravelDistance(300);
  SendScreenMessage(h.world(), GameConstants::ACTIVATE_GAME_PLAY, true);
  h.Step(2);
  struct Case {
    const char* marker;
    const char* label;
    const char* score;
    float z;
  };
  for (const Case& c : {Case{"GamePlay/BestScore", "BEST", "100", 500}, Case{"GamePlay/LastScore", "LAST", "60", 300}}) {
    SCOPED_TRACE(c.marker);
    GameObject* marker = h.Find(c.marker);
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->activeInHierarchy());
    EXPECT_FLOAT_EQ(marker->transform().position().z, c.z);
    // The line: something drawn on the track that spans its whole width (10) where the marker stands.
    bool line = false;
    for (const MeshRenderer* r : marker->GetComponentsInChildren<MeshRenderer>()) {
      const Corners k = MeshCorners(*r);
      Vec3 lo = k[0], hi = k[0];
      for (const Vec3& p : k) lo = glm::min(lo, p), hi = glm::max(hi, p);
      line |= lo.x <= -5 && hi.x >= 5 && lo.y <= 0.1f && hi.y > 0 && lo.z <= c.z && hi.z >= c.z;
    }
    EXPECT_TRUE(line) << "no line across the track";
    std::vector<std::string> texts;
    for (const TextMesh* t : marker->GetComponentsInChildren<TextMesh>()) texts.push_back(t->text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), c.label), texts.end()) << "no label";
    EXPECT_NE(std::find(texts.begin(), texts.end(), c.score), texts.end()) << "no score";
  }
}

}  // namespace
