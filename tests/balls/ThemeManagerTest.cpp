/*
 * Checks how ThemeManager carries ball looks and track themes into the shared materials, the
 * preview objects and the world's sky. The fixture tests call BootWithBall before they touch
 * themes, game or harness, then change a ball, a look or a theme and read the result back from the
 * scene. Where a change takes effect over a frame, a Step stands between the call and the check.
 * The last test does without the fixture: it writes a small content folder and runs its own
 * Harness on it, so the theme lists there have a known length.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <tuple>

#include "BallsScene.h"
#include "shared/GameConstants.h"
#include "shared/ScreenMessage.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "testing/GameConfig.h"
#include "testing/TempDir.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

using ThemeManagerTest = BallsScene;

TEST_F(ThemeManagerTest, TheContentGivesEveryBallALookAndSeveralTrackThemes) {
  BootWithBall();
  ASSERT_EQ(themes->UiBalls().size(), static_cast<size_t>(GameConstants::BALL_COUNT));
  EXPECT_GE(themes->PlatformThemes().size(), 6u);
  // Collects the textures by address, so a texture object shared by two looks is counted once and
  // leaves the set smaller than BALL_COUNT.
  std::set<const Texture*> trails;
  for (const UIBalls& look : themes->UiBalls()) {
    EXPECT_NE(look.ballPref, nullptr);
    EXPECT_NE(look.trailTexture, nullptr);
    trails.insert(look.trailTexture.get());
  }
  EXPECT_EQ(trails.size(), static_cast<size_t>(GameConstants::BALL_COUNT)) << "every ball has its own trail";
}

// Each shipped track theme has its own sky in both looks, which the world takes (the fog and the
// sky's gradient, the camera's background) when the theme is drawn and again when the look changes.
TEST_F(ThemeManagerTest, EachThemeGivesTheWorldItsOwnSkyInTheLookThePlayerChose) {
  BootWithBall();
  World& w = harness->world();
  RenderSettings* settings = RenderSettings::Find(w);
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(settings->fog && settings->sky) << "the game's world fades into a sky";
  // The sum of three channels, 0 to 3, so the margin of 1 below asks for about a third more on
  // each channel. A light horizon of #EEEEEE sums to 2.8 and a dark one of #111111 to 0.2, which
  // passes by a wide margin.
  auto brightness = [](const Color& c) { return c.r + c.g + c.b; };
  std::set<std::tuple<float, float, float>> horizons;
  for (size_t i = 0; i < themes->PlatformThemes().size(); ++i) {
    const PlatformTheme& theme = themes->PlatformThemes()[i];
    EXPECT_GT(brightness(theme.lightSky.horizon), brightness(theme.darkSky.horizon) + 1) << "theme " << i;
    // The dark look is set before the theme is applied, so the first pass of the loop below finds
    // nothing to switch and tests the sky that UsePlatformTheme itself gave, with no Step in
    // between.
    game->IsLightMode(false);
    themes->UsePlatformTheme(i);
    // Dark, light, dark again: the first pass checks the theme call, the other two check a change
    // of look in both directions.
    for (const bool light : {false, true, false}) {
      if (light != game->IsLightMode()) {
        game->IsLightMode(light);
        harness->Step();  // the look changed after the theme: the sky follows at the frame's end
      }
      // The horizon colour goes to the fog, top and bottom to the gradient, and bottom also to the
      // camera's background, so one SkyColours entry accounts for all four values checked here.
      const SkyColours& sky = light ? theme.lightSky : theme.darkSky;
      EXPECT_EQ(settings->fogColor, sky.horizon) << "theme " << i << (light ? " light" : " dark");
      EXPECT_EQ(settings->skyTopColor, sky.top) << "theme " << i;
      EXPECT_EQ(settings->skyBottomColor, sky.bottom) << "theme " << i;
      EXPECT_EQ(Camera::Main(w)->backgroundColor, sky.bottom) << "theme " << i;
      // Keyed by value, so the second dark pass adds nothing new. Each theme can bring two
      // entries, one per look: six themes must end at 12, and a horizon shared anywhere makes the
      // total smaller.
      horizons.insert({sky.horizon.r, sky.horizon.g, sky.horizon.b});
    }
  }
  EXPECT_EQ(horizons.size(), themes->PlatformThemes().size() * 2) << "no two themes or looks share a sky";
}

// The ball number passed to BootWithBall plays the part of the stored choice. Nothing is changed
// after the boot, so what the test sees is the work of the start alone.
TEST_F(ThemeManagerTest, AtStartTheStoredBallIsInBothPreviewsWithItsColours) {
  BootWithBall(42);
  EXPECT_EQ(game->SelectedBallIndex(), 42);
  const UIBalls& look = themes->UiBalls()[42];
  // Mesh names carry the ball number in two digits: 42 gives BallMesh42, 0 gives BallMesh00 and 7
  // gives BallMesh07.
  EXPECT_EQ(MainMenuMesh()->name(), "BallMesh42");
  EXPECT_EQ(BallsMesh()->name(), "BallMesh42");
  EXPECT_EQ(Asset<Material>("Trail")->mainTexture, look.trailTexture);
  EXPECT_EQ(Asset<Material>("Splash")->color, look.splashColor);
  EXPECT_EQ(themes->BallExplosionColor(), look.splashColor);
  // Each preview ball holds exactly one mesh (the scene's first one is gone) and its trail.
  harness->Step();
  EXPECT_EQ(LiveChildren(*MainMenuBall()), 2);
  EXPECT_EQ(LiveChildren(*BallsBall()), 2);
}

TEST_F(ThemeManagerTest, NothingStoredShowsBallZero) {
  BootWithBall();
  EXPECT_EQ(game->SelectedBallIndex(), 0);
  EXPECT_EQ(BallsMesh()->name(), "BallMesh00");
  EXPECT_EQ(themes->BallExplosionColor(), themes->UiBalls()[0].splashColor);
}

TEST_F(ThemeManagerTest, ChoosingTheSameBallAgainPutsFreshCopiesInPlace) {
  BootWithBall();
  // Kept for their identity alone. After the change these pointers are compared with the new
  // meshes but not followed, since the objects behind them have been replaced.
  GameObject* before = BallsMesh();
  GameObject* menuBefore = MainMenuMesh();
  themes->ChangeBallsScreenBall(0);
  themes->ChangeMainMenuScreenBall(0);
  EXPECT_NE(BallsMesh(), before);
  EXPECT_NE(MainMenuMesh(), menuBefore);
  // The children are counted a frame after the swap. Two is the new mesh and the trail; an old
  // copy left in place would make it three.
  harness->Step();
  EXPECT_EQ(LiveChildren(*BallsBall()), 2);
  EXPECT_EQ(LiveChildren(*MainMenuBall()), 2);
}

// Every part of the collection's copy goes on layer 12, however deep; only the top of the
// main-menu copy goes on 9. Ball 24 has wings two levels down, 20 has tyres, 0 is one sphere.
TEST_F(ThemeManagerTest, PreviewCopiesGoOnTheirLayers) {
  BootWithBall();
  for (int ball : {0, 20, 24}) {
    SCOPED_TRACE(ball);
    themes->ChangeBallsScreenBall(ball);
    themes->ChangeMainMenuScreenBall(ball);
    int parts = 0;
    // A std::function rather than auto, because the lambda calls itself by name to go down the
    // tree. It adds to parts, which starts from 0 for each ball.
    std::function<void(Transform&, int)> walk = [&](Transform& t, int depth) {
      ++parts;
      EXPECT_EQ(t.gameObject().layer(), ThemeManager::LAYER_ID_BALLS) << t.gameObject().name() << " at depth " << depth;
      for (Transform* c : t.children()) walk(*c, depth + 1);
    };
    walk(BallsMesh()->transform(), 0);
    // Guards the layer check above: a copy that lost its children would pass the walk with fewer
    // objects to look at. The expected totals, top object included, are 1 for ball 0, 4 for ball
    // 20 and 5 for ball 24.
    EXPECT_EQ(parts, ball == 0 ? 1 : ball == 20 ? 4 : 5);
    GameObject* menu = MainMenuMesh();
    EXPECT_EQ(menu->layer(), ThemeManager::LAYER_ID_PLAYER);
    // The children keep layer 0. Setting the layer down the whole tree, as the collection's copy
    // needs, would fail here.
    for (Transform* c : menu->transform().children()) EXPECT_EQ(c->gameObject().layer(), 0) << c->gameObject().name();
    // Centred on the preview ball, at the height the template gives.
    EXPECT_EQ(BallsMesh()->transform().parent(), &BallsBall()->transform());
    EXPECT_FLOAT_EQ(BallsMesh()->transform().localPosition().x, 0);
    EXPECT_FLOAT_EQ(BallsMesh()->transform().localPosition().z, 0);
  }
}

TEST_F(ThemeManagerTest, AfterTheFirstRunStartsOnlyTheCollectionPreviewAndTheColoursChange) {
  BootWithBall(3);
  harness->StepSeconds(4.5);  // the splash hands over to the main menu and its preview
  ASSERT_TRUE(harness->Find("MainMenuPreview")->activeInHierarchy());
  // The same two messages as a first run: the menu panel is switched off, then the game play is
  // switched on. Two frames follow before the scene is searched.
  SendScreenMessage(harness->world(), GameConstants::ACTIVATE_MAIN_MENU_PANEL, false);
  SendScreenMessage(harness->world(), GameConstants::ACTIVATE_GAME_PLAY, true);
  harness->Step(2);
  EXPECT_EQ(harness->Find("MainMenuPreview"), nullptr) << "the main-menu scene is gone for good";
  ASSERT_NE(harness->Find("BallsPreview"), nullptr);

  // Counted once the menu scene is already gone, so its removal cannot hide a copy made by the
  // next call.
  const size_t objects = harness->world().ObjectCount();
  themes->ChangeMainMenuScreenBall(7);
  EXPECT_EQ(harness->world().ObjectCount(), objects) << "no copy is made for a preview that is gone";
  // The boot chose ball 3, so its splash colour must still stand after the call with 7.
  EXPECT_EQ(themes->BallExplosionColor(), themes->UiBalls()[3].splashColor) << "nor are the colours touched";

  // The collection preview still exists, so the same ball number now goes through: the mesh, the
  // trail texture, the splash material and the explosion colour all move to ball 7.
  themes->ChangeBallsScreenBall(7);
  EXPECT_EQ(BallsMesh()->name(), "BallMesh07");
  EXPECT_EQ(Asset<Material>("Trail")->mainTexture, themes->UiBalls()[7].trailTexture);
  EXPECT_EQ(Asset<Material>("Splash")->color, themes->UiBalls()[7].splashColor);
  EXPECT_EQ(themes->BallExplosionColor(), themes->UiBalls()[7].splashColor);
}

TEST_F(ThemeManagerTest, EveryDrawPutsOneWholeThemeOnTheTwoTrackMaterials) {
  BootWithBall();
  // Both materials are fetched once. A draw changes the textures on these same objects, so the
  // handles show each new theme.
  auto track = Asset<Material>("Track");
  auto obstacle = Asset<Material>("Obstacle");
  std::set<size_t> seen;
  // Enough draws that a missing theme points to the code and not to luck: with six themes drawn
  // evenly at random, the chance of one staying away for 200 draws is about 1 in 10 to the 15th.
  for (int draw = 0; draw < 200; ++draw) {
    themes->ChangePlatformTheme();
    // Starts one past the last index, meaning no theme found. The assertion after the search stops
    // the test there, before match is used as an index.
    size_t match = themes->PlatformThemes().size();
    for (size_t i = 0; i < themes->PlatformThemes().size(); ++i)
      if (themes->PlatformThemes()[i].lightColor == track->mainTexture) match = i;
    ASSERT_LT(match, themes->PlatformThemes().size());
    EXPECT_EQ(obstacle->mainTexture, themes->PlatformThemes()[match].darkColor) << "both textures of one theme";
    seen.insert(match);
  }
  EXPECT_EQ(seen.size(), themes->PlatformThemes().size()) << "every theme comes up";
}

// A content folder of its own: one theme, one ball, and the theme switcher on a bare scene.
TEST(ThemeManagerContent, WithASingleThemeEveryDrawGivesIt) {
  TempDir content;
  CopyGameConfig(content.path());
  // Paths are relative to the content folder, and the parent folders are made on the way. The
  // stream is a temporary, closed at the end of its statement, so each file is complete before the
  // Harness reads it.
  auto write = [&](const std::string& path, const std::string& text) {
    std::filesystem::create_directories((content.path() / path).parent_path());
    std::ofstream(content.path() / path) << text;
  };
  write("textures/Floor.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><rect width="64" height="64" fill="#808080"/></svg>)");
  write("textures/Side.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><rect width="64" height="64" fill="#404040"/></svg>)");
  write("materials/Track.json", R"({"color": "#FFFFFF"})");
  write("materials/Obstacle.json", R"({"color": "#FFFFFF"})");
  // The four theme lists go together by index, and one entry in each makes a single theme. No ball
  // looks are listed, which the last checks of this test depend on.
  write("scenes/Game.json", R"({"objects": [{"name": "Managers", "components": [{"type": "GameManager"},
    {"type": "ThemeManager", "lightMat": "Track", "darkMat": "Obstacle",
     "platformThemeLightColors": ["Floor"], "platformThemeDarkColors": ["Side"],
     "platformThemeLightSkies": [{"top": "#FFFFFF", "horizon": "#EEEEEE", "bottom": "#DDDDDD"}],
     "platformThemeDarkSkies": [{"top": "#000000", "horizon": "#111111", "bottom": "#222222"}]}]}]})");
  Harness::Options o;
  o.contentDir = content.path();
  o.scene = "Game";
  Harness harness(o);
  harness.Step();
  ThemeManager* themes = ThemeManager::Instance();
  ASSERT_NE(themes, nullptr);
  std::string error;
  auto track = harness.runtime().assets().Get<Material>("Track", error);
  auto side = harness.runtime().assets().Get<Material>("Obstacle", error);
  for (int draw = 0; draw < 20; ++draw) {
    themes->ChangePlatformTheme();
    // Asserted first because the next line reads the texture's name through this pointer.
    ASSERT_NE(track->mainTexture, nullptr);
    EXPECT_EQ(track->mainTexture->name, "Floor");
    EXPECT_EQ(side->mainTexture->name, "Side");
  }
  // No ball looks and no preview scenes: a ball change is refused with a log line, not a crash.
  themes->ChangeBallsScreenBall(5);
  themes->ChangeMainMenuScreenBall(5);
  EXPECT_EQ(themes->BallExplosionColor(), (Color{0, 0, 0, 0}));
}

}  // namespace
