/*
 * Checks that a Text raises its version when a setter really changes something, that alignments
 * map to fractions of the box, and that UI tweens run on game time. The tween test starts several
 * tweens on one scene and steps the world through running, paused and finished stages.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITweens.h"

namespace wopple {
namespace {

TEST(TextTest, VersionRisesOnlyWhenTheLookChanges) {
  World world;
  Text& text = world.CreateObject("Score").AddComponent<Text>();
  uint64_t v = text.version();
  // Resets its baseline on each call, so every check covers just the setter before it.
  auto changed = [&] {
    const bool c = text.version() != v;
    v = text.version();
    return c;
  };
  text.SetText("12");
  EXPECT_TRUE(changed());
  text.SetText("12");
  EXPECT_FALSE(changed());
  text.SetFontSize(40);
  EXPECT_TRUE(changed());
  text.SetFontSize(0);
  // Sizes below 1 are raised to 1, still a change from 40.
  EXPECT_EQ(text.fontSize(), 1);
  EXPECT_TRUE(changed());
  text.SetColor({0, 0, 0, 1});
  EXPECT_TRUE(changed());
  text.SetAlpha(1);
  EXPECT_FALSE(changed());
  text.SetAlpha(0.5f);
  EXPECT_TRUE(changed());
}

TEST(TextTest, AlignmentPlacesInBothAxes) {
  EXPECT_EQ(HorizontalPlace(TextAlignment::UpperLeft), 0);
  // Vertical places count from the bottom, so upper is 1.
  EXPECT_EQ(VerticalPlace(TextAlignment::UpperLeft), 1);
  EXPECT_EQ(HorizontalPlace(TextAlignment::MiddleCenter), 0.5f);
  EXPECT_EQ(VerticalPlace(TextAlignment::MiddleCenter), 0.5f);
  EXPECT_EQ(HorizontalPlace(TextAlignment::LowerRight), 1);
  EXPECT_EQ(VerticalPlace(TextAlignment::LowerRight), 0);
}

TEST(UiTweenTest, PanelsSlideAndFlashesFadeOnGameTime) {
  testing::UiScene s;
  GameObject& panel = s.Add("Panel", {});
  UIRect& rect = *panel.GetComponent<UIRect>();
  rect.anchoredPosition = {-1080, 300};
  Image& flash = s.Add("Flash", {}).AddComponent<Image>();

  TweenAnchoredX(rect, 0, 0.5f).SetEase(Ease::Linear);
  TweenAnchoredY(rect, 0, 1.0f).SetEase(Ease::Linear);
  TweenAlpha(flash, 0, 1.0f).SetEase(Ease::Linear);
  testing::StepSeconds(s.world, 0.25);
  // Half of the 0.5 s has passed, so half of the 1080 units remain. The tolerance allows for whole
  // frames.
  EXPECT_NEAR(rect.anchoredPosition.x, -540, 25);
  EXPECT_NEAR(flash.alpha(), 0.75f, 0.03f);

  s.world.time().timeScale = 0;  // paused: nothing moves
  const Vec2 held = rect.anchoredPosition;
  testing::StepSeconds(s.world, 1);
  EXPECT_EQ(rect.anchoredPosition, held);

  s.world.time().timeScale = 1;
  // 1.25 s of unpaused time exceeds every duration, so the end values must be exact.
  testing::StepSeconds(s.world, 1);
  EXPECT_EQ(rect.anchoredPosition, Vec2(0, 0));
  EXPECT_EQ(flash.alpha(), 0);

  TweenAnchoredPosition(rect, {10, 20}, 0.2f);
  testing::StepSeconds(s.world, 0.3);
  EXPECT_EQ(rect.anchoredPosition, Vec2(10, 20));
}

}  // namespace
}  // namespace wopple
