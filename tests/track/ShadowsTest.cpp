// The soft shadows of the shipped content: the player's ball, the rival balls, the crates and the
// falling pillars each drop one on the track right under them, and a ball's fades and shrinks as
// it rises.
#include <gtest/gtest.h>

#include "platform/render/BlobShadows.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "shared/GameManager.h"
#include "testing/Harness.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

class ShippedShadows : public ::testing::Test {
 protected:
  void SetUp() override {
    Harness::Options o;
    o.scene = "Run";
    harness = std::make_unique<Harness>(o);
    harness->Step(2);
    settings = RenderSettings::Find(harness->world());
    ASSERT_NE(settings, nullptr);
  }
  // Worked out anew from the current transforms on each call, so a test can move an object and ask
  // again without stepping the world.
  std::vector<BlobShadow> Shadows() {
    const auto listed = harness->world().Listed<MeshRenderer>();
    return FindBlobShadows({listed.begin(), listed.end()}, settings->shadowFadeHeight);
  }
  // Returns null when the object drops no shadow. The result points into the shadows member, which
  // the next call refills, so copy the value if it must be kept for a later comparison.
  const BlobShadow* ShadowOf(const GameObject& o) {
    const MeshRenderer* r = o.GetComponent<MeshRenderer>();
    EXPECT_NE(r, nullptr) << o.name() << " draws nothing";
    shadows = Shadows();
    for (const BlobShadow& s : shadows)
      if (s.caster == r) return &s;
    return nullptr;
  }
  // The shadow lies on the track's top (0), under the middle of the caster's mesh.
  void ExpectUnder(const GameObject& caster, const std::string& what) {
    const BlobShadow* s = ShadowOf(caster);
    ASSERT_NE(s, nullptr) << what << " drops no shadow";
    const Vec3 at = caster.transform().position();
    EXPECT_NEAR(s->centre.x, at.x, 1e-3f) << what;
    EXPECT_NEAR(s->centre.z, at.z, 1e-3f) << what;
    EXPECT_NEAR(s->centre.y, 0, 1e-3f) << what << " on the track's top";
    EXPECT_GT(s->strength, 0.2f) << what;
  }
  GameObject& Segment(const char* name, float z) {
    return harness->world().Instantiate(*harness->runtime().content().Template(name), Vec3(0, 0, z), Quat(1, 0, 0, 0));
  }
  std::unique_ptr<Harness> harness;
  RenderSettings* settings = nullptr;
  std::vector<BlobShadow> shadows;
};

TEST_F(ShippedShadows, TheBallsShadowFollowsItOnTheTrackAndFadesAndShrinksAsItRises) {
  GameObject* ball = harness->world().FindWithTag("Player");
  ASSERT_NE(ball, nullptr);
  // The shadow's caster is the object that holds the renderer, which may be a child of the tagged
  // ball, so the checks use that object while the moves are made on the ball.
  MeshRenderer* drawn = ball->GetComponentInChildren<MeshRenderer>();
  ASSERT_NE(drawn, nullptr);
  GameObject* mesh = &drawn->gameObject();
  for (int second = 0; second < 3; ++second) {
    harness->StepSeconds(0.5);
    SCOPED_TRACE(second);
    ExpectUnder(*mesh, "the rolling ball");
  }
  // Copied by value, since the ShadowOf call below replaces the list this came from.
  const BlobShadow resting = *ShadowOf(*mesh);
  // No step is run after this or the later moves, so physics cannot carry the ball away before its
  // shadow is read.
  ball->transform().SetPosition(ball->transform().position() + Vec3(0, 3, 0));  // as on a jump
  const BlobShadow* risen = ShadowOf(*mesh);
  ASSERT_NE(risen, nullptr);
  EXPECT_NEAR(risen->centre.y, 0, 1e-3f) << "it stays on the track";
  EXPECT_LT(risen->strength, resting.strength * 0.8f) << "fainter";
  EXPECT_LT(risen->halfSize.x, resting.halfSize.x * 0.9f) << "smaller";
  // The ball is now 3 plus the fade height above its resting place, which is beyond the height at
  // which shadows are gone.
  ball->transform().SetPosition(ball->transform().position() + Vec3(0, settings->shadowFadeHeight, 0));
  EXPECT_EQ(ShadowOf(*mesh), nullptr) << "gone high above the track";
  // Takes back both rises, so the ball is at its resting height again but 20 units to the side.
  // The missing shadow is then due to the lack of track below and not to height.
  ball->transform().SetPosition(ball->transform().position() + Vec3(20, -settings->shadowFadeHeight - 3, 0));
  EXPECT_EQ(ShadowOf(*mesh), nullptr) << "nothing beside the track, over the void";
}

TEST_F(ShippedShadows, RivalsCratesAndLandingPillarsDropShadowsUnderThem) {
  // The two segments are placed 3000 units apart and far from the start, so neither overlaps the
  // other or the track near the player.
  GameObject& rivals = Segment("Segment10", 3000);
  GameObject& pillars = Segment("Segment5", 6000);
  harness->Step();
  int rivalBalls = 0, crates = 0;
  // Only direct children are looked at, and rfind from position 0 can match only at the start of
  // the name, which makes it a prefix test.
  for (Transform* child : rivals.transform().children())
    if (child->gameObject().name().rfind("Rival", 0) == 0) {
      ExpectUnder(child->gameObject(), child->gameObject().name());
      ++rivalBalls;
    }
  for (Transform* child : pillars.transform().children())
    if (child->gameObject().name().rfind("Block", 0) == 0) {
      ExpectUnder(child->gameObject(), child->gameObject().name());
      ++crates;
    }
  // Without these minimums the loops above would pass even if no child had a matching name.
  EXPECT_GE(rivalBalls, 2);
  EXPECT_GE(crates, 5);

  Transform* pillar = pillars.transform().Find("Pillars 1/Pillar 0");
  ASSERT_NE(pillar, nullptr);
  pillar->gameObject().SetActive(true);  // as the ball comes near: it appears high in the sky
  EXPECT_EQ(ShadowOf(pillar->gameObject()), nullptr) << "a pillar hanging high in the sky drops none yet";
  // A drop of 16 that ends 3 above the track means the pillar appeared at about 19. It is moved by
  // hand, with no step, so its height is exact when the shadow is read.
  pillar->SetLocalPosition(pillar->localPosition() - Vec3(0, 16, 0));  // on its way down: 3 above the track
  ExpectUnder(pillar->gameObject(), "a falling pillar");
}

}  // namespace
