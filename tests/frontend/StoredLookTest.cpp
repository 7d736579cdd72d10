// The first main menu after a start shows the stored look: the menu loads it on activation and
// its skin applies after that, and the world takes its track theme's sky in that look.
#include <gtest/gtest.h>

#include "GameScene.h"
#include "shared/DataStorage.h"
#include "shared/GameConstants.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Image.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

// One start of the game: what the store holds beforehand and which look the menu must then show.
struct Case {
  int stored;  // -1: nothing stored
  bool light;
};

class StoredLookTest : public GameScene, public ::testing::WithParamInterface<Case> {};

TEST_P(StoredLookTest, TheFirstMenuAfterAStartShowsTheStoredLookAndANewInstallationIsDark) {
  const Case c = GetParam();
  {
    // A write after StartGame would come too late for the menu checked here. With -1 nothing is
    // written, so the default has to decide.
    if (c.stored >= 0) DataStorage::StoreEnableLightMode(c.stored);
    StartGame();
    EXPECT_EQ(game->IsLightMode(), c.light);
    const Image& balls = Part<Image>("Canvas/MainMenuPanel/Buttons/BallsButton");
    EXPECT_EQ(balls.sprite->path.stem().string(), c.light ? "BallsButtonLight" : "BallsButtonDark") << c.stored;
    World& w = harness->world();
    const SkyColours sky = ThemeSky(c.light);
    EXPECT_EQ(Camera::Main(w)->backgroundColor, sky.bottom) << c.stored;
    EXPECT_EQ(RenderSettings::Find(w)->fogColor, sky.horizon) << c.stored;
    EXPECT_EQ(RenderSettings::Find(w)->skyTopColor, sky.top) << c.stored;
    // The contrast colour is the opposite of the look: black on the light one, white on the dark
    // one.
    const Color contrast = c.light ? Color{0, 0, 0, 1} : Color{1, 1, 1, 1};
    EXPECT_EQ(harness->Find("Warp")->GetComponent<ParticleSystem>()->startColor, contrast) << "the warp particles";
    std::string error;
    const auto pads = harness->runtime().assets().Get<Material>("Jumper", error);
    // An assertion that stops the test here, because the next lines dereference the material.
    ASSERT_NE(pads, nullptr) << error;
    EXPECT_NE(pads->color, contrast) << "the pads keep a colour of their own in both looks";
    EXPECT_NE(pads->color, sky.bottom) << "the pads keep a colour of their own in both looks";
  }
}

// -1 and 0 both expect dark but by different routes, the default and a stored value; 1 is the only
// case that expects light.
INSTANTIATE_TEST_SUITE_P(StoredOrNot, StoredLookTest, ::testing::Values(Case{-1, false}, Case{1, true}, Case{0, false}));

}  // namespace
