#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "shared/DataStorage.h"
#include "core/GameController.h"
#include "shared/GameManager.h"
#include "core/ScreenController.h"
#include "shared/ScreenMessage.h"
#include "shared/MissionManager.h"
#include "platform/ads/DesktopRewardedVideo.h"
#include "platform/engine/World.h"
#include "platform/games/HeadlessGamesService.h"
#include "platform/os/HeadlessUrlOpener.h"
#include "platform/physics/Colliders.h"
#include "platform/ui/Notices.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UIRect.h"
#include "platform/window/Presentation.h"
#include "testing/Harness.h"

namespace wopple::testing {

// The game's own scene "Game" from the game's own content, with a store in a fresh folder; the
// tests play it through taps on the screen and the screen messages the game itself sends.
class GameScene : public ::testing::Test {
 protected:
  void TearDown() override { harness.reset(); }

  // Boots a scene; `beforeScene` runs on the store before anything of the scene exists.
  template <class F>
  void Boot(const char* scene, F beforeScene) {
    harness.reset();  // one game at a time: the store is process-wide
    harness = std::make_unique<Harness>(Harness::Options{});
    beforeScene();
    ASSERT_TRUE(harness->runtime().LoadScene(scene));
    harness->Step();
  }
  void Boot(const char* scene = "Game") {
    Boot(scene, [] {});
  }
  // Past the 4 s splash and the black flash over the menu.
  void ToMainMenu() {
    harness->StepSeconds(4.2);
    ASSERT_TRUE(Shown("Canvas/MainMenuPanel"));
    harness->StepSeconds(1.6);
  }

  World& world() { return harness->world(); }
  GameManager& Game() { return *GameManager::Instance(); }
  MissionManager& Missions() { return *MissionManager::Instance(); }
  bool Shown(const char* path) {
    GameObject* o = harness->Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o && o->activeInHierarchy();
  }
  const std::string& TextOf(const std::string& path) {
    GameObject* o = harness->Find(path);
    static const std::string none = "<no such text>";
    if (!o || !o->GetComponent<Text>()) {
      ADD_FAILURE() << "no text at " << path;
      return none;
    }
    return o->GetComponent<Text>()->text();
  }
  UIRect& RectOf(const char* path) { return *harness->Find(path)->GetComponent<UIRect>(); }
  Vec2 Screen() { return harness->input().screenSize(); }
  // The centre of an interface element on screen.
  Vec2 CentreOf(const char* path) {
    GameObject* o = harness->Find(path);
    EXPECT_NE(o, nullptr) << path;
    if (!o) return {0, 0};
    const Rect r = o->GetComponent<UIRect>()->ScreenRect(Screen());
    return {(r.min.x + r.max.x) / 2, (r.min.y + r.max.y) / 2};
  }
  // A tap on an element, through the interface's own hit-testing.
  void Tap(const char* path) { harness->Click(CentreOf(path)); }
  // The game drawn offscreen at width x height pixels (open it before the scene loads).
  std::unique_ptr<Presentation> DrawOffscreen(int width, int height) {
    PresentationOptions o;
    o.offscreen = true;
    o.width = width;
    o.height = height;
    return Presentation::Open(world(), o);
  }
  // The notice a rate or share button puts up says what it did; its OK button takes it away.
  void CloseNotice(const std::string& text) {
    const Notices* notices = Notices::Of(world());
    ASSERT_TRUE(notices && notices->showing());
    EXPECT_EQ(notices->overlay().message->text(), text);
    Tap("NoticeOverlay/Panel/Box/OkButton");
    harness->Step();
    EXPECT_FALSE(notices->showing());
  }
  void Send(const char* message, bool on) { SendScreenMessage(world(), message, on); }
  HeadlessGamesService& Games() { return *HeadlessGamesService::Of(world()); }
  HeadlessUrlOpener& Links() { return *dynamic_cast<HeadlessUrlOpener*>(world().GetService<UrlOpener>()); }
  // The games service's reports of a score, so far.
  int ScoreReports() {
    int n = 0;
    for (const std::string& call : Games().calls()) n += call.rfind("ReportScore ", 0) == 0;
    return n;
  }
  DesktopRewardedVideo& Video() {
    return *dynamic_cast<DesktopRewardedVideo*>(RewardBasedVideoAd::Instance(world()));
  }
  // Plays the video on screen to its end and closes it.
  void WatchVideoToTheEnd() {
    ASSERT_EQ(Video().state(), DesktopRewardedVideo::State::Showing);
    harness->StepSeconds(Video().settings().countdownSeconds + 0.2);
    Video().Close();
    harness->Step(2);
  }
  void WaitForVideoLoaded() {
    for (int i = 0; i < 600 && !Video().IsLoaded(); ++i) harness->Step();
    ASSERT_TRUE(Video().IsLoaded());
  }
  // How many game-play objects exist (one per run being played).
  int Runs() {
    int n = 0;
    for (GameObject* root : world().Roots()) n += root->GetComponent<GameController>() != nullptr;
    return n;
  }

  // The player's ball of the current run, or null.
  GameObject* Ball() {
    GameController* run = GameController::Instance();
    Transform* ball = run ? run->transform().Find("Ball") : nullptr;
    return ball ? &ball->gameObject() : nullptr;
  }
  // From the main menu, a tap on the background and the half second of the start.
  void StartRunFromMenu() {
    harness->Click({Screen().x / 2, Screen().y * 0.35f});
    harness->StepSeconds(0.6);
    ASSERT_NE(Ball(), nullptr);
  }
  // Rolls the current run until the score reaches `score` (the run must not crash before).
  void RollTo(int score) {
    for (int i = 0; i < 60 * 120 && Game().Score() < score && GameController::isGameRunning; ++i) harness->Step();
    ASSERT_GE(Game().Score(), score);
  }
  // A wall across the track a little ahead of the ball: the crash the run controller answers.
  void CrashIntoAWall() {
    GameObject* ball = Ball();
    ASSERT_NE(ball, nullptr);
    GameObject& wall = world().CreateObject("TestWall", &GameController::Instance()->transform());
    wall.SetTag("Obstacle");
    wall.transform().SetPosition(ball->transform().position() + Vec3(0, 0.5f, 4));
    wall.AddComponent<BoxCollider>().size = Vec3(30, 3, 1);
    for (int i = 0; i < 120 && GameController::isGameRunning; ++i) harness->Step();
    ASSERT_FALSE(GameController::isGameRunning) << "the ball hit the wall";
  }

  std::unique_ptr<Harness> harness;
};

}  // namespace wopple::testing
