// The fixed set of pictures of the game, drawn offscreen at the phone's 540 x 960 and at
// 1080 x 1920, in the dark and the light look: the splash, the menu, the track code dialog, a run at 5 s and at 60 s, a
// jump, a crash, the continue dialog, the mission dialog, the results, the settings, the ball
// panel (and a ball it cannot pay for), and the desktop's own screens (the rewarded video, the
// sign-in, the leaderboard, what share and rate show). The game is the shipped content on a store
// in a temporary folder, played by taps and by the autopilot; each picture is checked when it is
// taken: not blank, the screen's panel whole on screen with its texts on their plates, and its
// main parts where the layout puts them. With WOPPLE_PICTURES naming a folder the pictures are
// also written there, as SIZE-LOOK-NAME.png (scripts/pictures.sh).
#include <gtest/gtest.h>

#include <cstdlib>
#include <chrono>
#include <functional>
#include <thread>

#include "PictureChecks.h"
#include "app/autopilot/Autopilot.h"
#include "panels/BallsPanelController.h"
#include "panels/GameScene.h"
#include "shared/GameConstants.h"
#include "platform/ui/Notices.h"
#include "platform/capture/Png.h"
#include "platform/games/DesktopGamesService.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/window/Presentation.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

struct Look {
  int width, height;
  bool light;
};

std::string Prefix(const Look& l) {
  return std::to_string(l.width) + "x" + std::to_string(l.height) + (l.light ? "-light" : "-dark");
}
void PrintTo(const Look& l, std::ostream* os) { *os << Prefix(l); }

class PicturesTest : public GameScene, public ::testing::WithParamInterface<Look> {
 protected:
  void TearDown() override {
    presentation.reset();
    GameScene::TearDown();
  }
  void BootDrawn() { BootDrawn(GetParam()); }
  void BootDrawn(const Look& look) {
    presentation.reset();
    Boot("Game", [&] {
      PresentationOptions o;
      o.offscreen = true;
      o.width = look.width;
      o.height = look.height;
      presentation = Presentation::Open(world(), o);
      Undrawn();
      // The desktop's own games screens (sign-in, leaderboard), on a file in the store's folder.
      games = &DesktopGamesService::AddTo(world(), harness->dataDir() / "games.sqlite3", "Player");
      DataStorage::StoreEnableLightMode(look.light ? 1 : 0);
      DataStorage::StoreBestScore(1);  // any run is worth a continuation
      DataStorage::StoreCurrentMissionNumber(24);  // met by any run: the mission dialog follows the results
      DataStorage::StoreCollectedDiamonds(190);
    });
  }
  // The screen as drawn now; kept under its stable name when pictures are asked for.
  RgbImage Picture(const std::string& name) {
    presentation->RunFrame();
    RgbImage image = presentation->CaptureScreen();
    EXPECT_EQ(image.width, GetParam().width) << name;
    EXPECT_EQ(image.height, GetParam().height) << name;
    EXPECT_TRUE(NotBlank(image)) << name;
    if (const char* folder = std::getenv("WOPPLE_PICTURES"); folder && *folder) {
      std::string error;
      const std::string file = Prefix(GetParam()) + "-" + name + ".png";
      EXPECT_TRUE(WritePng(image, std::filesystem::path(folder) / file, error)) << error;
    }
    ++taken;
    Undrawn();
    return image;
  }
  // The frames between pictures go undrawn (under a software rasteriser drawing is nearly all
  // the time); a picture's own frame draws everything it shows, as the first frame of a screen does.
  void Undrawn() { world().GetService<Renderer>()->SetDrawing(false); }
  // A picture of a screen whose panel is `root`: whole on screen, its texts on their plates.
  RgbImage PictureOf(const std::string& name, const char* root) {
    GameObject* panel = harness->Find(root);
    EXPECT_TRUE(panel && panel->activeInHierarchy()) << name << ": " << root << " is not shown";
    if (!panel) return {};
    RgbImage image = Picture(name);
    EXPECT_TRUE(WholeOnScreen(world(), *panel, Screen())) << name;
    EXPECT_TRUE(TextsInTheirPlates(world(), *panel, Screen())) << name;
    return image;
  }
  // A picture of what a tap opened, made by whoever answers it: what appeared is whole on screen.
  void PictureOfWhatOpened(const std::string& name, const std::set<const GameObject*>& before, bool mustOpen) {
    Picture(name);
    const std::vector<GameObject*> opened = Appeared(before, world());
    if (mustOpen) {
      EXPECT_GE(opened.size(), 2u) << name << ": nothing opened";
    }
    EXPECT_TRUE(WholeOnScreen(opened, Screen())) << name;
  }
  void Between(const char* path, float low, float high, const std::string& picture) {
    GameObject* o = harness->Find(path);
    ASSERT_NE(o, nullptr) << path;
    EXPECT_TRUE(CentreBetween(*o, Screen(), low, high)) << picture;
  }
  // Share and rate say what they did in a notice that waits for its OK.
  void CloseNotice() {
    Notices* notices = Notices::Of(world());
    ASSERT_TRUE(notices && notices->showing());
    notices->Close();
    harness->StepSeconds(0.5);
  }
  // The ball's place on screen, as shares of the screen from the bottom-left.
  Vec2 BallOnScreen() {
    const Camera* camera = Camera::Main(world());
    const Vec3 at = camera->WorldToScreenPoint(Ball()->transform().position(), Screen());
    return Vec2(at.x, at.y) / Screen();
  }
  // Frames of the run with the autopilot steering, until `done` or `seconds` of game time.
  template <class F>
  void Play(Autopilot& pilot, double seconds, F done) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) {
      pilot.Act();
      harness->Step();
    }
  }

  std::unique_ptr<Presentation> presentation;
  DesktopGamesService* games = nullptr;
  int taken = 0;
};

TEST_P(PicturesTest, TheFixedSetIsDrawnWholeAndLaidOut) {
  BootDrawn();
  harness->StepSeconds(1.5);
  PictureOf("splash", "Canvas/SplashPanel");
  Between("Canvas/SplashPanel/Logo", 0.3f, 0.9f, "splash");

  ToMainMenu();
  harness->StepSeconds(2.6);  // the menu's entry
  WaitForVideoLoaded();
  PictureOf("menu", "Canvas/MainMenuPanel");
  Between("Canvas/MainMenuPanel/TapToStart", 0.3f, 0.65f, "menu: the cue to play about the middle");
  Between("Canvas/MainMenuPanel/Buttons", 0, 0.2f, "menu: the buttons along the bottom");
  Between("Canvas/MainMenuPanel/Title", 0.5f, 0.95f, "menu: the title in the upper half");
  Between("Canvas/MainMenuPanel/TopBar/Diamonds", 0.85f, 1, "menu: the balance at the top");

  // The track code dialog, with a refused code and its message.
  Tap("Canvas/MainMenuPanel/CodeButton");
  harness->StepSeconds(0.2);
  for (const char c : std::string("ABCD-EFGH-2")) harness->input().InjectText(std::string_view(&c, 1));
  harness->Step();
  Tap("Canvas/TrackCodeDialog/Box/Play");
  harness->StepSeconds(0.5);
  PictureOf("code", "Canvas/TrackCodeDialog");
  Between("Canvas/TrackCodeDialog/Box", 0.3f, 0.7f, "code: the box in the middle");
  Tap("Canvas/TrackCodeDialog/Box/Close");
  harness->StepSeconds(0.5);

  // The autopilot taps the menu's background and steers the run; two seconds after the second
  // picture it lets the ball go, to meet what comes.
  Autopilot::Settings steering;
  steering.steerSeconds = 62;
  Autopilot pilot(world(), steering);
  double startedAt = -1;
  auto runSeconds = [&] {
    if (startedAt < 0 && GameController::isGameRunning) startedAt = world().time().time;
    return startedAt < 0 ? 0.0 : world().time().time - startedAt;
  };
  Play(pilot, 5, [&] { return GameController::isGameRunning; });
  ASSERT_TRUE(GameController::isGameRunning) << "the autopilot started no run";
  const float ground = Ball()->transform().position().y;
  bool jumped = false;
  // In the air over a pad: well above the track, on the way up.
  auto inTheAir = [&] { return Ball() && Ball()->transform().position().y > ground + 1.2f; };
  auto jumpPicture = [&] {
    if (jumped || !inTheAir()) return;
    jumped = true;
    PictureOf("jump", "Canvas/GameHUDPanel");
    EXPECT_GT(BallOnScreen().y, 0.15f) << "jump: the ball on screen";
  };
  auto runPicture = [&](const std::string& name) {
    ASSERT_TRUE(GameController::isGameRunning) << name << ": the run ended at " << runSeconds() << " s";
    PictureOf(name, "Canvas/GameHUDPanel");
    Between("Canvas/GameHUDPanel/Score", 0.8f, 1, name + ": the score at the top");
    const Vec2 ball = BallOnScreen();
    EXPECT_TRUE(ball.x > 0.1f && ball.x < 0.9f && ball.y > 0.05f && ball.y < 0.6f)
        << name << ": the ball at " << ball.x << ", " << ball.y << " of the screen";
  };
  Play(pilot, 5, [&] {
    jumpPicture();
    return runSeconds() >= 5;
  });
  runPicture("run-5s");
  Play(pilot, 56, [&] {
    jumpPicture();
    return runSeconds() >= 60 || !GameController::isGameRunning;
  });
  runPicture("run-60s");
  EXPECT_TRUE(jumped) << "no jump in the first minute";

  Play(pilot, 30, [] { return !GameController::isGameRunning; });
  if (GameController::isGameRunning) CrashIntoAWall();  // a track it could not leave in half a minute
  // The autopilot has lifted its finger; the taps from here on are the test's.
  harness->StepSeconds(0.1);
  Picture("crash");
  harness->StepSeconds(1.2);  // the dialog after half a second, and its entry
  PictureOf("continue", "Canvas/ContinueGameDialog");
  Between("Canvas/ContinueGameDialog/Box", 0.3f, 0.7f, "continue: the box in the middle");

  Tap("Canvas/ContinueGameDialog/Box/NoThanksButton");
  harness->StepSeconds(2.2);
  PictureOf("mission", "Canvas/MissionCompleteDialog");
  Between("Canvas/MissionCompleteDialog/Box", 0.3f, 0.7f, "mission: the box in the middle");
  Tap("Canvas/MissionCompleteDialog/Box/GotItButton");
  harness->StepSeconds(2.5);
  const RgbImage results = PictureOf("results", "Canvas/GameOverPanel");
  // The score and the best over the panel's veil, read in either look.
  for (const char* line : {"Canvas/GameOverPanel/ScoreBox/ScoreLabel", "Canvas/GameOverPanel/ScoreBox/Score",
                           "Canvas/GameOverPanel/ScoreBox/BestScore"})
    EXPECT_GE(TextContrast(results, RectOf(line).ScreenRect(Screen())), 3) << "results: " << line;
  Between("Canvas/GameOverPanel/ScoreBox", 0.6f, 1, "results: the score in the upper part");
  Between("Canvas/GameOverPanel/RetryButton", 0.3f, 0.7f, "results: retry in the middle");

  Tap("Canvas/GameOverPanel/Buttons/SettingsButton");
  harness->StepSeconds(1);
  PictureOf("settings", "Canvas/SettingsDialog");
  Between("Canvas/SettingsDialog/Dialog", 0.25f, 0.75f, "settings: the dialog in the middle");
  Tap("Canvas/SettingsDialog/Dialog/Close");
  harness->StepSeconds(1);

  Tap("Canvas/GameOverPanel/BallsButton");
  harness->StepSeconds(1.1);  // the slide in
  PictureOf("balls", "Canvas/BallsShopPanel");
  Between("Canvas/BallsShopPanel/Container/PreviewFrame", 0.55f, 0.85f, "balls: the preview under the top bar");
  // The last page's dearest ball, more than any balance of one run: it shakes, and says so.
  for (int page = 0; page < 4; ++page) Tap("Canvas/BallsShopPanel/Container/TypeButtons/NextButton");
  Tap("Canvas/BallsShopPanel/Container/Types/Type4/Ball45");
  harness->StepSeconds(0.1);
  PictureOf("balls-short", "Canvas/BallsShopPanel");
  EXPECT_EQ(TextOf("Canvas/BallsShopPanel/Container/NeedMore/Text"),
            NeedMoreDiamondsText(GameConstants::DIAMONDS_PER_BALL[45] - Game().CollectedDiamonds()));
  Tap("Canvas/BallsShopPanel/Container/TopBar/BackButton");
  harness->StepSeconds(1.2);

  auto before = ShownGraphics(world());
  // Each screen a moment after it was asked for: an answer comes a frame later, and an entry
  // motion takes its time.
  Tap("Canvas/GameOverPanel/Buttons/LeaderboardButton");
  harness->StepSeconds(0.7);
  PictureOfWhatOpened("signin", before, true);
  games->AcceptSignIn();
  harness->StepSeconds(0.7);
  PictureOfWhatOpened("leaderboard", before, true);
  games->CloseScreen();
  harness->StepSeconds(0.7);

  before = ShownGraphics(world());
  Tap("Canvas/GameOverPanel/Buttons/ShareButton");
  // The notice comes once the picture is on disk, which a thread of its own writes.
  for (int i = 0; i < 3000 && !(Notices::Of(world()) && Notices::Of(world())->showing()); ++i) {
    harness->Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  harness->StepSeconds(0.6);
  PictureOfWhatOpened("share", before, true);
  CloseNotice();

  before = ShownGraphics(world());
  Tap("Canvas/GameOverPanel/Buttons/RateButton");
  harness->StepSeconds(0.6);
  PictureOfWhatOpened("rate", before, true);
  CloseNotice();

  before = ShownGraphics(world());
  Tap("Canvas/GameOverPanel/EarnDiamondsButton");
  harness->StepSeconds(2);
  PictureOfWhatOpened("video", before, true);
  EXPECT_EQ(taken, 18);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PicturesTest,
                         ::testing::Values(Look{540, 960, false}, Look{540, 960, true}, Look{1080, 1920, false},
                                           Look{1080, 1920, true}),
                         [](const ::testing::TestParamInfo<Look>& info) {
                           std::string name = Prefix(info.param);
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

// What a player reads at a glance, in both looks of one size: a jumper pad in a strong colour of
// its own, the same in both looks and unlike the track; the diamond count's icon inside its plate
// on the menu and in the run; the mission number readable against the sky.
class ReadableTest : public PicturesTest {
 protected:
  // The screen as drawn now, not kept.
  RgbImage Capture() {
    presentation->RunFrame();
    RgbImage image = presentation->CaptureScreen();
    Undrawn();
    return image;
  }
  // The icon sits in its plate, clear of the count, and is drawn over the plate: its middle shows
  // the diamond's strong colour, not the plate's grey.
  void IconInItsPlate(const RgbImage& image, const std::string& bar, const std::string& look) {
    GameObject* plate = harness->Find((bar + "/DiamondsBox").c_str());
    GameObject* icon = harness->Find((bar + "/DiamondIcon").c_str());
    GameObject* count = harness->Find((bar + "/Diamonds").c_str());
    ASSERT_TRUE(plate && icon && count) << bar;
    EXPECT_TRUE(SitsInside(*icon, *plate, Screen())) << look;
    EXPECT_TRUE(SitsInside(*count, *plate, Screen())) << look;
    EXPECT_TRUE(ApartFrom(*icon, *count, Screen())) << look;
    const Shade middle = MeanAround(image, icon->GetComponent<UIRect>()->ScreenRect(Screen()).center(), 1);
    EXPECT_GT(Saturation(middle), 100) << bar << " in the " << look << ": the icon's middle is drawn " << middle.r << ", "
                                       << middle.g << ", " << middle.b;
  }
  // A pad between 8 and 14 ahead of the ball (near enough that the distance does not tint it),
  // or null.
  GameObject* PadAhead() {
    const float ball = Ball()->transform().position().z;
    for (GameObject* pad : world().FindGameObjectsWithTag("Jumper")) {
      const float ahead = pad->transform().position().z - ball;
      if (pad->activeInHierarchy() && ahead > 8 && ahead < 14) return pad;
    }
    return nullptr;
  }
  Vec2 OnScreen(Vec3 at) {
    const Vec3 p = Camera::Main(world())->WorldToScreenPoint(at, Screen());
    return {p.x, p.y};
  }
};

TEST_P(ReadableTest, PadsHudAndMissionLineReadInBothLooks) {
  std::vector<Shade> pads;
  for (const bool light : {false, true}) {
    const std::string look = light ? "light look" : "dark look";
    BootDrawn({GetParam().width, GetParam().height, light});
    harness->StepSeconds(1.5);
    ToMainMenu();
    harness->StepSeconds(2.6);
    IconInItsPlate(Capture(), "Canvas/MainMenuPanel/TopBar", look);

    Autopilot::Settings steering;
    steering.steerSeconds = 60;
    Autopilot pilot(world(), steering);
    Play(pilot, 5, [&] { return GameController::isGameRunning; });
    ASSERT_TRUE(GameController::isGameRunning) << look << ": the autopilot started no run";
    GameObject* pad = nullptr;
    Play(pilot, 30, [&] { return !GameController::isGameRunning || (pad = PadAhead()) != nullptr; });
    ASSERT_NE(pad, nullptr) << look << ": no pad met in half a minute";
    const RgbImage image = Capture();
    IconInItsPlate(image, "Canvas/GameHUDPanel", look);

    // The pad's middle lies between its chevrons; the track is a little before the pad, off the middle.
    const int radius = GetParam().width / 180;
    const Vec3 at = pad->transform().position();
    const Shade surface = MeanAround(image, OnScreen(at + Vec3(0, 0.06f, 0)), radius);
    const Shade track = MeanAround(image, OnScreen(at + Vec3(1.5f, 0, -3)), radius);
    EXPECT_GT(Saturation(surface), 100) << look << ": the pad is drawn " << surface.r << ", " << surface.g << ", " << surface.b;
    EXPECT_GT(Distance(surface, track), 80) << look << ": the pad " << surface.r << ", " << surface.g << ", " << surface.b
                                            << " on the track " << track.r << ", " << track.g << ", " << track.b;
    pads.push_back(surface);

    const Rect mission = RectOf("Canvas/GameHUDPanel/MissionNumber").ScreenRect(Screen());
    EXPECT_GE(TextContrast(image, mission), 3) << look << ": the mission number against the sky";
  }
  ASSERT_EQ(pads.size(), 2u);
  EXPECT_LT(Distance(pads[0], pads[1]), 24) << "the pad is drawn " << pads[0].r << ", " << pads[0].g << ", " << pads[0].b
                                            << " in the dark look and " << pads[1].r << ", " << pads[1].g << ", "
                                            << pads[1].b << " in the light";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ReadableTest, ::testing::Values(Look{540, 960, false}, Look{1080, 1920, false}),
                         [](const ::testing::TestParamInfo<Look>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
