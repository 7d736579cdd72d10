// The desktop's stand-ins for a phone's own screens, in the game as it ships, drawn offscreen in
// both looks: the rewarded video, the sign-in question, the leaderboard and the notices of the
// share and rate buttons each open as a dialog box in the look the player chose, grow in as the
// game's dialogs do, show their texts whole on screen, cost few draw calls, and close by their
// button and by the back key. With WOPPLE_PICTURES naming a folder each one is also written there
// as PNG, to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "GameScene.h"
#include "platform/capture/Png.h"
#include "platform/capture/ScreenCapture.h"
#include "platform/engine/Application.h"
#include "platform/games/DesktopGamesService.h"
#include "platform/render/GlObjects.h"
#include "platform/ui/Image.h"
#include "platform/window/Presentation.h"
#include "services/GPGSIds.h"
#include "services/ScreenshotShare.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

struct Look {
  const char* name;
  bool light;
  int width, height;
};

// One overlay: how the player brings it up, the texts it must show (each the whole text of some
// line), and the button that closes it.
struct Case {
  const char* name;
  const char* root;
  std::function<void()> open;
  std::vector<std::string> texts;
  const char* closeButton;
};

class OverlaysTest : public GameScene, public ::testing::WithParamInterface<Look> {
 protected:
  void SetUp() override {
    GameScene::SetUp();
    Boot("Game", [&] {
      // Drawn at the phone's size, and at the big one too when the pictures are wanted (drawing
      // 1080x1920 in software takes seconds); laid out at both.
      if (Folder() || GetParam().width <= 540) {
        presentation = DrawOffscreen(GetParam().width, GetParam().height);
      } else {
        harness->input().SetScreenSize(GetParam().width, GetParam().height);
      }
      DataStorage::StoreEnableLightMode(GetParam().light ? 1 : 0);
      games = &DesktopGamesService::AddTo(world(), harness->dataDir() / "games.sqlite3", "alice");
    });
    for (int i = 0; i < 4; ++i)
      games->leaderboard()->Report(GPGSIds::leaderboard_score, "rival" + std::to_string(i), 4000 - 700 * i, 1);
    ToMainMenu();
    Frames(2.6);  // the menu's entry
  }
  void TearDown() override {
    presentation.reset();
    GameScene::TearDown();
  }
  static const char* Folder() {
    const char* folder = std::getenv("WOPPLE_PICTURES");
    return folder && *folder ? folder : nullptr;
  }
  // Frames, drawn when there is a presentation; gives the most draw calls one of them made.
  uint64_t Frames(double seconds) {
    uint64_t most = 0;
    for (int i = 0; i < std::lround(seconds * 60); ++i) {
      const uint64_t before = gl::Counted().drawCalls;
      if (presentation)
        presentation->RunFrame();
      else
        harness->Step();
      most = std::max(most, gl::Counted().drawCalls - before);
    }
    return most;
  }
  GameObject* Overlay(const char* root) {
    GameObject* o = harness->Find(root);
    return o && o->activeInHierarchy() && !o->IsDestroying() ? o : nullptr;
  }
  std::string BoxSprite(const char* root) {
    const Image* box = harness->Find(std::string(root) + "/Panel/Box")->GetComponent<Image>();
    return box->sprite ? box->sprite->path.stem().string() : "(none)";
  }
  float BoxScale(const char* root) {
    return harness->Find(std::string(root) + "/Panel/Box")->transform().localScale().x;
  }
  // Every image and text shown lies inside the screen; gives the texts shown.
  std::vector<std::string> ExpectWhole(GameObject& root) {
    std::vector<std::string> texts;
    const Vec2 screen = Screen();
    for (Graphic* g : root.GetComponentsInChildren<Graphic>()) {
      const Rect r = g->gameObject().GetComponent<UIRect>()->ScreenRect(screen);
      EXPECT_TRUE(r.min.x >= -0.5f && r.min.y >= -0.5f && r.max.x <= screen.x + 0.5f && r.max.y <= screen.y + 0.5f)
          << g->gameObject().name() << " leaves the screen";
      if (const auto* t = dynamic_cast<Text*>(g)) texts.push_back(t->text());
    }
    return texts;
  }
  void Picture(const std::string& name) {
    const char* folder = Folder();
    if (!folder) return;
    std::string error;
    const std::string file = std::string("overlay-") + GetParam().name + "-" + name + ".png";
    EXPECT_TRUE(WritePng(presentation->CaptureScreen(), std::filesystem::path(folder) / file, error)) << error;
  }
  void TapIn(const char* root, const char* button) {
    Tap((std::string(root) + "/Panel/Box/" + button).c_str());
  }
  void OpenVideo() {
    WaitForVideoLoaded();
    Video().Show();
  }
  // The board is the leaderboard button's answer once the player is signed in.
  void OpenBoard() {
    Tap("Canvas/MainMenuPanel/Buttons/LeaderboardButton");
    if (games->overlay().screen == GamesOverlay::Screen::SignIn) {
      games->AcceptSignIn();
      harness->Step();
    }
  }
  // The share's notice comes once the picture is written, some frames after the tap.
  void OpenShare() {
    Tap("Canvas/MainMenuPanel/Buttons/ShareButton");
    for (int i = 0; i < 120 && !Notices::Of(world())->showing(); ++i) {
      ScreenCapture::Of(world())->writer().Finish();
      Frames(1.0 / 60);
    }
  }
  std::string SharedPath() {
    return (world().GetService<Application>()->temporaryCachePath() / SHARED_IMAGE_NAME).string();
  }

  std::unique_ptr<Presentation> presentation;
  DesktopGamesService* games = nullptr;
};

TEST_P(OverlaysTest, EachOpensAsADialogInTheChosenLookGrowsInShowsItsTextsAndClosesByButtonAndBack) {
  const std::vector<Case> cases{
      {"video", "RewardedVideoOverlay", [&] { OpenVideo(); },
       {"Rewarded video", "The reward comes at the end", "Skip"}, "SkipButton"},
      {"signin", "GamesServiceOverlay", [&] { Tap("Canvas/MainMenuPanel/Buttons/LeaderboardButton"); },
       {"Wopple Games", "Sign in as alice?", "Your best score goes on the leaderboard", "Sign in", "Not now"},
       "NotNowButton"},
      {"leaderboard", "GamesServiceOverlay", [&] { OpenBoard(); },
       {"Leaderboard", "1.  rival0  4000", "4.  rival3  1900", "5.  alice  0", "Your rank: 5 (0)", "Close"},
       "CloseButton"},
      {"rate", "NoticeOverlay", [&] { Tap("Canvas/MainMenuPanel/Buttons/RateButton"); },
       {"Rate Wopple", "Opening the store page", "OK"}, "OkButton"},
      {"share", "NoticeOverlay", [&] { OpenShare(); },
       {"Shared", "Picture saved to " + SharedPath() + " and copied", "OK"}, "OkButton"},
  };
  const uint64_t menuDraws = Frames(0.5);
  const std::string box = GetParam().light ? "DialogBoxLight" : "DialogBoxDark";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!presentation && c.root == std::string("NoticeOverlay") && c.name == std::string("share"))
      continue;  // undrawn, there is no picture to share
    for (const bool byBack : {false, true}) {
      c.open();
      GameObject* root = Overlay(c.root);
      ASSERT_NE(root, nullptr) << "not opened";
      harness->Step();
      EXPECT_LT(BoxScale(c.root), 0.8f) << "the box grows in";
      EXPECT_GE(BoxScale(c.root), 0.5f);
      Frames(0.6);
      EXPECT_FLOAT_EQ(BoxScale(c.root), 1) << "grown to full size";
      const uint64_t draws = Frames(0.3);  // at rest
      EXPECT_EQ(BoxSprite(c.root), box);
      // About thirty of its own at most: glyphs new to the atlas fill the gaps of several pages,
      // so the share's notice, whose path lies in the test's own temporary folder, costs the most
      // (7 to 30 over the menu's at 540x960, with that path; the others 3 to 17, every run alike).
      if (presentation) {
        EXPECT_LE(draws, menuDraws + 32) << "the overlay over the menu, " << menuDraws << " draw calls alone";
      }
      const std::vector<std::string> shown = ExpectWhole(*root);
      for (const std::string& text : c.texts)
        EXPECT_NE(std::find(shown.begin(), shown.end(), text), shown.end()) << "no \"" << text << "\" on it";
      if (!byBack) Picture(c.name);
      if (byBack)
        harness->Back();
      else
        TapIn(c.root, c.closeButton);
      Frames(0.1);
      EXPECT_EQ(Overlay(c.root), nullptr) << (byBack ? "the back key" : "its button") << " leaves it up";
      EXPECT_TRUE(Shown("Canvas/MainMenuPanel")) << "the back key went no further";
      EXPECT_FALSE(Shown("Canvas/QuitPanel")) << "the back key went on to the game";
      Frames(2.2);  // as a player takes a moment: the closed one's pictures leave the atlas
    }
  }
  EXPECT_EQ(Runs(), 0) << "no tap on an overlay reached the menu";
}

INSTANTIATE_TEST_SUITE_P(Looks, OverlaysTest,
                         ::testing::Values(Look{"light-540x960", true, 540, 960}, Look{"dark-540x960", false, 540, 960},
                                           Look{"light-1080x1920", true, 1080, 1920},
                                           Look{"dark-1080x1920", false, 1080, 1920}),
                         [](const ::testing::TestParamInfo<Look>& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
