#include <gtest/gtest.h>

#include "BallsScene.h"
#include "shared/GameConstants.h"
#include "platform/engine/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "services/GameLinks.h"
#include "services/ServicesTesting.h"
#include "testing/Frames.h"
#include "testing/TempDir.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

const std::string kPanel = "Canvas/BallsShopPanel";
const std::string kContainer = kPanel + "/Container";

// What the store holds before the game starts.
struct Stored {
  int diamonds = 0;
  int selected = -1;
  std::vector<int> owned = {};  // spelled out, so a case that leaves it out is not a warning
};

// The ball collection opened from the main menu, on a store prepared before the game starts.
class BallsPanelTest : public BallsScene {
 protected:
  void OpenFromMainMenu(const Stored& stored) {
    Boot("Game", [stored] {
      DataStorage::StoreCollectedDiamonds(stored.diamonds);
      if (stored.selected >= 0) DataStorage::StoreSelectedBallIndex(stored.selected);
      for (int ball : stored.owned) DataStorage::StoreBallPurchased(ball, GameConstants::GAME_ON);
    });
    themes = ThemeManager::Instance();
    game = GameManager::Instance();
    ToMainMenu();
    Tap("Canvas/MainMenuPanel/Buttons/BallsButton");
    harness->StepSeconds(1.1);  // the slide in
    ASSERT_TRUE(Shown(kPanel.c_str()));
    panel = harness->Find(kPanel)->GetComponent<BallsPanelController>();
  }
  std::string ButtonOf(int ball) {
    for (int type = 0; type < 5; ++type) {
      const std::string path = kContainer + "/Types/Type" + std::to_string(type) + "/Ball" + (ball < 10 ? "0" : "") +
                               std::to_string(ball);
      if (harness->Find(path)) return path;
    }
    ADD_FAILURE() << "no button for ball " << ball;
    return "";
  }
  // Turns to the ball's page with the panel's own buttons, then taps the ball.
  void TapBall(int ball) {
    const std::string button = ButtonOf(ball);
    const std::string page = button.substr(0, button.rfind('/'));
    for (int i = 0; i < 5 && !Shown(page.c_str()); ++i) Tap((kContainer + "/TypeButtons/NextButton").c_str());
    ASSERT_TRUE(Shown(page.c_str()));
    Tap(button.c_str());
  }
  bool Locked(int ball) { return harness->Find(ButtonOf(ball) + "/Lock")->activeSelf(); }
  bool Marked(int ball) { return harness->Find(ButtonOf(ball) + "/Selected")->activeSelf(); }
  int MarkedBall() {
    int found = -1;
    for (int i = 0; i < GameConstants::BALL_COUNT; ++i)
      if (Marked(i)) {
        EXPECT_EQ(found, -1) << "two chosen balls";
        found = i;
      }
    return found;
  }
  void Close() {
    Tap((kContainer + "/TopBar/BackButton").c_str());
    harness->StepSeconds(1.1);
  }

  BallsPanelController* panel = nullptr;
};

TEST_F(BallsPanelTest, OpeningShowsTheFirstPageTheLocksTheBalanceAndTheChosenBall) {
  OpenFromMainMenu({.diamonds = 250, .selected = 5, .owned = {5, 30}});
  EXPECT_FLOAT_EQ(RectOf(kContainer.c_str()).anchoredPosition.x, 0) << "slid in from the right";
  EXPECT_EQ(TextOf(kContainer + "/TopBar/Diamonds"), "250");
  EXPECT_TRUE(Shown("BallsPreview"));
  EXPECT_TRUE(Shown((kContainer + "/Types/Type0").c_str()));
  EXPECT_TRUE(Shown((kContainer + "/Labels/Label0").c_str()));
  for (int type = 1; type < 5; ++type) {
    EXPECT_FALSE(Shown((kContainer + "/Types/Type" + std::to_string(type)).c_str()));
    EXPECT_FALSE(Shown((kContainer + "/Labels/Label" + std::to_string(type)).c_str()));
  }
  for (int ball = 0; ball < GameConstants::BALL_COUNT; ++ball)
    EXPECT_EQ(Locked(ball), ball != 0 && ball != 5 && ball != 30) << "ball " << ball;
  EXPECT_EQ(MarkedBall(), 5);
  // Every locked ball shows its price.
  EXPECT_EQ(TextOf(ButtonOf(3) + "/Lock/PriceTag/Price"), "100");
  EXPECT_EQ(TextOf(ButtonOf(20) + "/Lock/PriceTag/Price"), "500");
  EXPECT_EQ(TextOf(ButtonOf(31) + "/Lock/PriceTag/Price"), "300");
  EXPECT_EQ(TextOf(ButtonOf(44) + "/Lock/PriceTag/Price"), "1000");
  EXPECT_EQ(TextOf(ButtonOf(14) + "/Lock/PriceTag/Price"), "0");
}

struct TapCase {
  const char* what;
  Stored stored;
  int ball;
  bool unlocks;
  int balanceAfter;
  int chosenAfter;
};

TEST_F(BallsPanelTest, ATapUnlocksWhatTheBalanceCanPayForAndChoosesIt) {
  const std::vector<TapCase> cases{
      {"exactly the price", {.diamonds = 100, .selected = 0}, 3, true, 0, 3},
      {"one diamond short", {.diamonds = 499, .selected = 2, .owned = {2}}, 17, false, 499, 2},
      {"an owned ball", {.diamonds = 300, .selected = 0, .owned = {9}}, 9, false, 300, 9},
      {"an expensive one, affordable", {.diamonds = 1500, .selected = 0}, 45, true, 500, 45},
  };
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.what);
    OpenFromMainMenu(c.stored);
    const bool wasLocked = Locked(c.ball);
    LogLines log;
    TapBall(c.ball);
    harness->Step();
    EXPECT_EQ(log.Has("Not enough diamonds!"), wasLocked && !c.unlocks);
    EXPECT_EQ(Locked(c.ball), wasLocked && !c.unlocks);
    EXPECT_EQ(DataStorage::RetrieveBallPurchased(c.ball), wasLocked && !c.unlocks ? 0 : 1);
    EXPECT_EQ(game->CollectedDiamonds(), c.balanceAfter);
    EXPECT_EQ(DataStorage::RetrieveCollectedDiamonds(), c.balanceAfter);
    EXPECT_EQ(TextOf(kContainer + "/TopBar/Diamonds"), std::to_string(c.balanceAfter));
    EXPECT_EQ(TextOf("Canvas/MainMenuPanel/TopBar/Diamonds"), std::to_string(c.balanceAfter)) << "the menu refreshed";
    EXPECT_EQ(game->SelectedBallIndex(), c.chosenAfter);
    EXPECT_EQ(DataStorage::RetrieveSelectedBallIndex(), c.chosenAfter);
    EXPECT_EQ(MarkedBall(), c.chosenAfter);
    const std::string mesh = std::string("BallMesh") + (c.chosenAfter < 10 ? "0" : "") + std::to_string(c.chosenAfter);
    EXPECT_EQ(BallsMesh()->name(), mesh);
    EXPECT_EQ(MainMenuMesh()->name(), mesh);
    EXPECT_EQ(themes->BallExplosionColor(), themes->UiBalls()[static_cast<size_t>(c.chosenAfter)].splashColor);
    EXPECT_TRUE(Links().opened().empty()) << "an ordinary ball opens no page";
  }
}

struct ShortCase {
  const char* what;
  Stored stored;
  int ball;
  const char* note;  // empty: the ball unlocks, no note and no shake
};

// A ball the balance cannot pay for shakes sideways and comes to rest where it was, and a note
// says for a moment how many diamonds are missing; nothing stored changes. A ball the balance
// pays for unlocks as ever, without either.
TEST_F(BallsPanelTest, ABallTheBalanceCannotPayForShakesAndSaysHowManyDiamondsAreMissing) {
  const std::vector<ShortCase> cases{
      {"sixty of a hundred", {.diamonds = 60, .selected = 2, .owned = {2}}, 3, "Need 40 more diamonds"},
      {"one short", {.diamonds = 499, .selected = 0, .owned = {30}}, 17, "Need 1 more diamond"},
      {"none at all", {.diamonds = 0, .selected = 0}, 45, "Need 1000 more diamonds"},
      {"exactly the price", {.diamonds = 100, .selected = 0}, 3, ""},
  };
  for (const ShortCase& c : cases) {
    SCOPED_TRACE(c.what);
    OpenFromMainMenu(c.stored);
    const std::string note = kContainer + "/NeedMore";
    const bool pays = std::string(c.note).empty();
    std::vector<int> ownedBefore;
    for (int i = 0; i < GameConstants::BALL_COUNT; ++i) ownedBefore.push_back(DataStorage::RetrieveBallPurchased(i));
    EXPECT_FALSE(Shown(note.c_str()));
    UIRect& button = RectOf(ButtonOf(c.ball).c_str());
    const Vec2 home = button.anchoredPosition;
    TapBall(c.ball);
    float reach = std::abs(button.anchoredPosition.x - home.x);
    EXPECT_EQ(Shown(note.c_str()), !pays);
    if (!pays) {
      EXPECT_EQ(TextOf(note + "/Text"), c.note);
    }
    for (int frame = 0; frame < 30; ++frame) {
      harness->Step();
      reach = std::max(reach, std::abs(button.anchoredPosition.x - home.x));
      EXPECT_FLOAT_EQ(button.anchoredPosition.y, home.y) << "sideways only";
    }
    EXPECT_EQ(reach > 10, !pays) << "swung " << reach << " units";
    EXPECT_LT(reach, 30);
    EXPECT_EQ(button.anchoredPosition, home) << "the shake ends where the button rests";
    EXPECT_EQ(harness->world().tweens().CountOn(button.gameObject()), 0u);
    EXPECT_EQ(Shown(note.c_str()), !pays) << "the note stays a moment";
    harness->StepSeconds(1.2);
    EXPECT_FALSE(Shown(note.c_str())) << "and goes";

    const int price = pays ? 100 : 0;
    EXPECT_EQ(game->CollectedDiamonds(), c.stored.diamonds - price);
    EXPECT_EQ(DataStorage::RetrieveCollectedDiamonds(), c.stored.diamonds - price);
    for (int i = 0; i < GameConstants::BALL_COUNT; ++i)
      EXPECT_EQ(DataStorage::RetrieveBallPurchased(i), pays && i == c.ball ? 1 : ownedBefore[static_cast<size_t>(i)])
          << "ball " << i;
    EXPECT_EQ(Locked(c.ball), !pays);
    EXPECT_EQ(DataStorage::RetrieveSelectedBallIndex(), pays ? c.ball : c.stored.selected);
  }
}

// Switched off while the ball shakes (the slide out outlasts a shake, a screen message does not),
// the panel puts the button back; opened again, it shows no old note.
TEST_F(BallsPanelTest, ClosingDuringTheShakePutsTheButtonBackAndTheNoteAway) {
  OpenFromMainMenu({.diamonds = 10, .selected = 0});
  const Vec2 home = RectOf(ButtonOf(2).c_str()).anchoredPosition;
  TapBall(2);
  ASSERT_NE(RectOf(ButtonOf(2).c_str()).anchoredPosition, home) << "shaking";
  Send(GameConstants::ACTIVATE_BALLS_SHOP_PANEL, false);
  harness->Step();
  ASSERT_FALSE(Shown(kPanel.c_str()));
  EXPECT_EQ(RectOf(ButtonOf(2).c_str()).anchoredPosition, home);
  Tap("Canvas/MainMenuPanel/Buttons/BallsButton");
  harness->Step();
  ASSERT_TRUE(Shown(kPanel.c_str()));
  EXPECT_FALSE(Shown((kContainer + "/NeedMore").c_str()));
  EXPECT_EQ(RectOf(ButtonOf(2).c_str()).anchoredPosition, home);
}

// The preview's camera looks at the ball's front; the scene's sun, behind the run's ball, would
// leave that side dark. The preview has its own light on the layer its camera draws, the first
// there, shining from behind the camera and from above.
TEST_F(BallsPanelTest, ThePreviewBallIsLitFromTheSideItsCameraSees) {
  OpenFromMainMenu({});
  const Camera* camera = harness->Find("BallsPreview/Camera")->GetComponent<Camera>();
  const Light* first = nullptr;
  for (const Light* light : harness->world().Listed<Light>())
    if (camera->DrawsLayer(light->gameObject().layer()) &&
        (!first || harness->world().HierarchyBefore(light->gameObject(), first->gameObject())))
      first = light;
  ASSERT_NE(first, nullptr) << "no light on the preview's layer";
  EXPECT_EQ(first->gameObject().name(), "Light");
  EXPECT_TRUE(first->gameObject().transform().IsChildOf(harness->Find("BallsPreview")->transform()));
  const Vec3 shines = first->transform().forward(), looks = camera->transform().forward();
  EXPECT_GT(glm::dot(shines, looks), 0.6f) << "from behind the camera";
  EXPECT_LT(shines.y, -0.3f) << "and from above";
}

struct SocialCase {
  int ball;
  std::string GameLinks::*link;  // null: no page
};

TEST_F(BallsPanelTest, TheSocialBallsAreFreeAndOpenTheirPageOnlyOnTheFirstTap) {
  OpenFromMainMenu({.diamonds = 0});
  Missions().CurrentMissionNumber(7);
  const int counted = Missions().UnlockNewBallCounter();
  const std::vector<SocialCase> cases{{13, &GameLinks::facebook}, {14, nullptr}, {15, &GameLinks::twitter}, {16, &GameLinks::youtube}};
  int unlocked = 0;
  for (const SocialCase& c : cases) {
    SCOPED_TRACE(c.ball);
    Links().Clear();
    TapBall(c.ball);
    ++unlocked;
    EXPECT_FALSE(Locked(c.ball));
    EXPECT_EQ(game->SelectedBallIndex(), c.ball);
    EXPECT_EQ(game->CollectedDiamonds(), 0);
    if (c.link) {
      ASSERT_EQ(Links().opened().size(), 1u);
      EXPECT_EQ(Links().opened()[0], GameLinks::Current().*c.link);
      EXPECT_FALSE(Links().opened()[0].empty());
    } else {
      EXPECT_TRUE(Links().opened().empty()) << "the Instagram ball opens nothing";
    }
    EXPECT_EQ(Missions().UnlockNewBallCounter(), counted + unlocked) << "an unlocked ball for mission 7";
  }
  // Later taps only choose.
  Links().Clear();
  for (const SocialCase& c : cases) TapBall(c.ball);
  EXPECT_TRUE(Links().opened().empty());
  EXPECT_EQ(Missions().UnlockNewBallCounter(), counted + unlocked);
  EXPECT_EQ(game->SelectedBallIndex(), 16);
}

TEST_F(BallsPanelTest, UnlockedBallsCountOnlyInMissionsSevenAndFourteen) {
  for (int mission : {6, 7, 14, 15}) {
    SCOPED_TRACE(mission);
    OpenFromMainMenu({.diamonds = 1000});
    Missions().CurrentMissionNumber(mission);
    Missions().UnlockNewBallCounter(0);
    TapBall(1);
    TapBall(2);
    TapBall(1);  // owned by now: not counted again
    EXPECT_EQ(Missions().UnlockNewBallCounter(), mission == 7 || mission == 14 ? 2 : 0);
  }
}

TEST_F(BallsPanelTest, TheTwitterBallMeetsMissionTwentyOnlyWhileItIsCurrent) {
  for (int mission : {20, 19}) {
    SCOPED_TRACE(mission);
    OpenFromMainMenu({.diamonds = 0});
    Missions().CurrentMissionNumber(mission);
    TapBall(15);
    EXPECT_EQ(Missions().UnlockTwitterBall(), mission == 20);
    EXPECT_EQ(Links().opened(), std::vector<std::string>{GameLinks::Current().twitter});
  }
  // Already owned: neither the flag nor the page.
  OpenFromMainMenu({.diamonds = 0, .owned = {15}});
  Missions().CurrentMissionNumber(20);
  TapBall(15);
  EXPECT_FALSE(Missions().UnlockTwitterBall());
  EXPECT_TRUE(Links().opened().empty());
  EXPECT_EQ(game->SelectedBallIndex(), 15);
}

TEST_F(BallsPanelTest, ThePagesStopAtBothEndsAndEachStepSetsOneButtonAnimation) {
  OpenFromMainMenu({});
  Animator& buttons = *harness->Find(kContainer + "/TypeButtons")->GetComponent<Animator>();
  const std::string next = kContainer + "/TypeButtons/NextButton", previous = kContainer + "/TypeButtons/PreviousButton";
  EXPECT_TRUE(buttons.GetBool("playRightButtonAnim")) << "the first page invites the next";
  Tap(previous.c_str());
  EXPECT_EQ(panel->ActiveTypeIndex(), 0) << "Previous on the first page stays";
  EXPECT_TRUE(Shown((kContainer + "/Types/Type0").c_str()));
  Tap(next.c_str());
  EXPECT_EQ(panel->ActiveTypeIndex(), 1);
  EXPECT_FALSE(buttons.GetBool("playRightButtonAnim"));
  EXPECT_FALSE(buttons.GetBool("playLeftButtonAnim"));
  for (int i = 0; i < 6; ++i) Tap(next.c_str());
  EXPECT_EQ(panel->ActiveTypeIndex(), 4) << "Next on the last page stays";
  EXPECT_TRUE(buttons.GetBool("playLeftButtonAnim"));
  for (int type = 0; type < 5; ++type) {
    EXPECT_EQ(Shown((kContainer + "/Types/Type" + std::to_string(type)).c_str()), type == 4);
    EXPECT_EQ(Shown((kContainer + "/Labels/Label" + std::to_string(type)).c_str()), type == 4);
  }
  Tap(previous.c_str());
  EXPECT_EQ(panel->ActiveTypeIndex(), 3);
  EXPECT_FALSE(buttons.GetBool("playLeftButtonAnim"));
  // Closing and opening again starts on the first page.
  Close();
  Tap("Canvas/MainMenuPanel/Buttons/BallsButton");
  harness->StepSeconds(1.1);
  EXPECT_EQ(panel->ActiveTypeIndex(), 0);
  EXPECT_TRUE(Shown((kContainer + "/Types/Type0").c_str()));
  EXPECT_TRUE(buttons.GetBool("playRightButtonAnim"));
}

TEST_F(BallsPanelTest, TheBackButtonAndTheBackKeySlideThePanelOutAndCloseIt) {
  for (bool key : {false, true}) {
    SCOPED_TRACE(key ? "back key" : "back button");
    OpenFromMainMenu({});
    if (key) {
      harness->Back();
      harness->Step(2);
    } else {
      Tap((kContainer + "/TopBar/BackButton").c_str());
    }
    harness->StepSeconds(0.5);
    EXPECT_TRUE(Shown(kPanel.c_str())) << "still sliding, and usable";
    EXPECT_GT(RectOf(kContainer.c_str()).anchoredPosition.x, 100);
    harness->StepSeconds(0.6);
    EXPECT_FALSE(Shown(kPanel.c_str()));
    EXPECT_FALSE(Shown("BallsPreview")) << "the preview pauses with the panel";
    EXPECT_FLOAT_EQ(RectOf(kContainer.c_str()).anchoredPosition.x, 1500);
    EXPECT_EQ(ScreenController::sceneType, ScreenController::SceneType::GAME_OVER_PANEL);
  }
}

// Back pressed again while the panel leaves starts no second slide, so nothing is left over to
// close the panel again once it has been reopened.
TEST_F(BallsPanelTest, BackDuringTheSlideOutStartsNoSecondSlideAndTheReopenedPanelStaysOpen) {
  OpenFromMainMenu({});
  GameObject& container = *harness->Find(kContainer);
  Tap((kContainer + "/TopBar/BackButton").c_str());
  EXPECT_EQ(harness->world().tweens().CountOn(container), 1u);
  for (int press = 0; press < 2; ++press) {
    harness->StepSeconds(0.2);
    harness->Back();
    harness->Step();
    EXPECT_EQ(harness->world().tweens().CountOn(container), 1u) << "press " << press;
  }
  harness->StepSeconds(0.6);
  ASSERT_FALSE(Shown(kPanel.c_str()));
  Tap("Canvas/MainMenuPanel/Buttons/BallsButton");
  harness->StepSeconds(1.5);
  EXPECT_TRUE(Shown(kPanel.c_str())) << "no leftover slide closed it";
  EXPECT_EQ(RectOf(kContainer.c_str()).anchoredPosition.x, 0);
  EXPECT_EQ(harness->world().tweens().CountOn(container), 0u);
}

// The live preview is a window in the panel's frame: while the panel slides in and out the
// preview's camera draws inside the frame where the frame is on screen, and nowhere once the
// frame has left the screen.
TEST_F(BallsPanelTest, ThePreviewMovesWithItsPanelAndGoesWithIt) {
  Boot();
  ToMainMenu();
  const Camera& camera = *harness->Find("BallsPreview/Camera")->GetComponent<Camera>();
  const std::string frame = kContainer + "/PreviewFrame";
  int framesSeen = 0, partlyShown = 0;
  // Every frame drawn with the preview on: its picture within the frame's rectangle on screen.
  auto check = [&](const char* when) {
    if (!Shown("BallsPreview")) return;
    ++framesSeen;
    const Rect on = RectOf(frame.c_str()).ScreenRect(Screen());
    const Vec4 view = camera.ViewRect(Screen());
    EXPECT_GE(view.x, on.min.x - 0.5f) << when << " frame " << framesSeen;
    EXPECT_LE(view.x + view.z, on.max.x + 0.5f) << when << " frame " << framesSeen;
    EXPECT_GE(view.y, on.min.y - 0.5f) << when;
    EXPECT_LE(view.y + view.w, on.max.y + 0.5f) << when;
    EXPECT_GT(view.z, 0.9f * (on.max.x - on.min.x)) << when << ": the window keeps its size";
    const Vec4 drawn = camera.PixelRect(Screen());
    if (on.min.x >= Screen().x) {
      EXPECT_EQ(drawn.z, 0) << when << ": the frame is off screen, so is the preview";
    }
    partlyShown += drawn.z > 0 && drawn.z < view.z - 1;
  };
  Tap("Canvas/MainMenuPanel/Buttons/BallsButton");
  for (int i = 0; i < 70; ++i) {
    check("sliding in");
    harness->Step();
  }
  ASSERT_TRUE(Shown(kPanel.c_str()));
  EXPECT_EQ(RectOf(kContainer.c_str()).anchoredPosition.x, 0);
  check("at rest");
  EXPECT_GT(partlyShown, 0) << "it came in across the screen's edge";
  harness->Back();
  for (int i = 0; i < 70; ++i) {
    harness->Step();
    check("sliding out");
  }
  EXPECT_FALSE(Shown(kPanel.c_str()));
  EXPECT_FALSE(Shown("BallsPreview")) << "the preview goes with the panel";
  EXPECT_GT(framesSeen, 100);
}

struct CloseCase {
  int mission;
  bool fromResults;
  bool dialog;
};

// A mission met while the panel is open: closing in missions 7, 14 and 20 asks the results panel,
// which shows the mission-complete dialog half a second later; opened from the main menu there
// is no results panel to show it.
TEST_F(BallsPanelTest, ClosingInTheUnlockMissionsAsksTheResultsPanelToCheck) {
  const std::vector<CloseCase> cases{{7, true, true}, {14, true, true}, {20, true, true}, {5, true, false}, {7, false, false}};
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mission " << c.mission << (c.fromResults ? " from the results" : " from the menu"));
    OpenFromMainMenu({});
    Close();
    Missions().CurrentMissionNumber(c.mission);
    if (c.fromResults) {
      Send(GameConstants::ACTIVATE_MAIN_MENU_PANEL, false);
      Send(GameConstants::ACTIVATE_GAME_OVER_PANEL, true);
      harness->StepSeconds(2.5);  // past the results panel's own check on opening
      Tap("Canvas/GameOverPanel/BallsButton");
    } else {
      Tap("Canvas/MainMenuPanel/Buttons/BallsButton");
    }
    harness->StepSeconds(1.1);
    ASSERT_TRUE(Shown(kPanel.c_str()));
    Missions().IsMissionComplete(true);  // met by what the player did in the panel
    Close();
    EXPECT_FALSE(Shown("Canvas/MissionCompleteDialog"));
    harness->StepSeconds(0.6);
    EXPECT_EQ(Shown("Canvas/MissionCompleteDialog"), c.dialog);
  }
}

// The chosen ball lives in the store: a new start of the game shows it and plays with it.
TEST(BallsRestart, TheChosenBallSurvivesARestart) {
  TempDir data;
  auto boot = [&] {
    RuntimeOptions o;
    o.dataDir = data.path();
    o.seed = 3;
    auto runtime = std::make_unique<GameRuntime>(o);
    runtime->world().GetService<Input>()->SetScreenSize(540, 960);
    EXPECT_TRUE(runtime->LoadScene("Game"));
    Step(runtime->world(), 1);
    return runtime;
  };
  {
    auto game = boot();
    DataStorage::StoreCollectedDiamonds(600);
    GameManager::Instance()->CollectedDiamonds(600);
    GameObject* button = game->world().Find(kContainer + "/Types/Type3/Ball22");
    ASSERT_NE(button, nullptr);
    SendScreenMessage(game->world(), GameConstants::ACTIVATE_BALLS_SHOP_PANEL, true);
    Step(game->world(), 1);
    button->GetComponent<Button>()->onClick();
    Step(game->world(), 1);  // the frame's end makes the writes durable
  }
  auto game = boot();
  EXPECT_EQ(GameManager::Instance()->SelectedBallIndex(), 22);
  EXPECT_EQ(DataStorage::RetrieveBallPurchased(22), 1);
  EXPECT_EQ(DataStorage::RetrieveCollectedDiamonds(), 100);
  EXPECT_EQ(game->world().Find("BallsPreview/Ball")->GetComponent<BallsPlayerController>()->ballMeshObj->name(), "BallMesh22");
  // The next run's ball is ball 22's template, wearing the same material as its previews.
  SendScreenMessage(game->world(), GameConstants::ACTIVATE_MAIN_MENU_PANEL, false);
  SendScreenMessage(game->world(), GameConstants::ACTIVATE_GAME_PLAY, true);
  Step(game->world(), 2);
  ASSERT_NE(GameController::Instance(), nullptr);
  Transform* mesh = GameController::Instance()->transform().Find("Ball/Mesh");
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->gameObject().GetComponent<MeshRenderer>()->material->name, "Ball22");
}

}  // namespace

namespace {

// The material on the mesh of a run's ball.
std::string RunBallMaterial() {
  GameController* run = GameController::Instance();
  Transform* mesh = run ? run->transform().Find("Ball/Mesh") : nullptr;
  return mesh ? mesh->gameObject().GetComponent<MeshRenderer>()->material->name : "<no run ball>";
}

// A ball chosen on the results panel is the next run's ball, not the lost run's; the retry draws
// the next run's track theme and keeps the chosen ball's colours.
TEST_F(BallsPanelTest, ABallChosenAfterARunIsTheBallOfTheNextRun) {
  Boot("Game", [] {
    DataStorage::StoreCollectedDiamonds(100);
    DataStorage::StoreCurrentMissionNumber(8);  // past the first missions, which shape the first runs
  });
  themes = ThemeManager::Instance();
  ToMainMenu();
  StartRunFromMenu();
  EXPECT_EQ(RunBallMaterial(), "Ball00");
  CrashIntoAWall();
  harness->StepSeconds(1);
  ASSERT_TRUE(Shown("Canvas/GameOverPanel"));
  Tap("Canvas/GameOverPanel/BallsButton");
  harness->StepSeconds(1.1);
  TapBall(4);
  EXPECT_EQ(GameManager::Instance()->SelectedBallIndex(), 4);
  EXPECT_EQ(RunBallMaterial(), "Ball00") << "the lost run keeps its ball";
  EXPECT_EQ(BallsMesh()->name(), "BallMesh04");
  EXPECT_EQ(harness->Find("MainMenuPreview"), nullptr) << "the main-menu preview went with the first run";
  Close();
  harness->StepSeconds(3);  // the results panel's retry button rises into place
  Tap("Canvas/GameOverPanel/RetryButton");
  harness->StepSeconds(1);
  EXPECT_EQ(RunBallMaterial(), "Ball04");
  EXPECT_EQ(themes->BallExplosionColor(), themes->UiBalls()[4].splashColor);
  EXPECT_EQ(Asset<Material>("Trail")->mainTexture, themes->UiBalls()[4].trailTexture);
}

}  // namespace
