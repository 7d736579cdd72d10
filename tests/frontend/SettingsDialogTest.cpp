// The settings dialog in the game scene: its switches as the state is, the click only when
// sound comes on, the look switch storing, recolouring and marking mission 10, the like button
// in mission 17, the links, and closing.
#include <gtest/gtest.h>

#include "GameScene.h"
#include "shared/DataStorage.h"
#include "shared/GameConstants.h"
#include "frontend/SettingsDialogController.h"
#include "platform/os/HeadlessUrlOpener.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIRect.h"
#include "services/GameLinks.h"
#include "testing/TempDir.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

const std::string kDialog = "Canvas/SettingsDialog";
const std::string kBox = kDialog + "/Dialog";

class SettingsDialogTest : public GameScene {
 protected:
  void Open() {
    Send(GameConstants::ACTIVATE_SETTINGS_DIALOG, true);
    harness->StepSeconds(0.6);  // slid in
  }
  bool IsOpen() { return Get(kDialog).activeSelf(); }
  Toggle& SoundToggle() { return Part<Toggle>(kBox + "/SoundToggle"); }
  Toggle& LightToggle() { return Part<Toggle>(kBox + "/LightModeToggle"); }
  Toggle& GhostToggle() { return Part<Toggle>(kBox + "/GhostToggle"); }
  void Tap(const char* button) { Part<Button>(kBox + "/" + button).Click(); }
  std::string SpriteOf(const std::string& path) { return Part<Image>(path).sprite->path.stem().string(); }
  std::string DialogSprite() { return SpriteOf(kBox); }
  // A click plays on the click channel; the channel stops by itself once the click is over.
  bool Clicked() { return ClickChannel().isPlaying(); }
  void LetTheClickEnd() { harness->StepSeconds(0.5); }
  std::vector<std::string> Opened() { return HeadlessUrlOpener::Of(harness->world())->opened(); }
};

TEST_F(SettingsDialogTest, OpeningShowsTheSwitchesAsTheStateIsWhateverTheyWereLeftAt) {
  StartGame();
  struct Case {
    bool sound, light;
  };
  for (const Case c : {Case{true, false}, Case{false, true}, Case{false, false}, Case{true, true}}) {
    sound->EnableSound(c.sound);
    game->IsLightMode(c.light);
    Open();
    EXPECT_EQ(SoundToggle().isOn(), c.sound);
    EXPECT_EQ(LightToggle().isOn(), c.light);
    EXPECT_EQ(DialogSprite(), c.light ? "SettingsBoxLight" : "SettingsBoxDark") << "the dialog's look follows";
    SoundToggle().SetIsOnWithoutNotify(!c.sound);  // left otherwise at closing
    LightToggle().SetIsOnWithoutNotify(!c.light);
    Tap("Close");
    EXPECT_FALSE(IsOpen());
  }
}

TEST_F(SettingsDialogTest, SoundOnPlaysAClickSoundOffPlaysNoneAndSilencesEveryButtonAfter) {
  StartGame();
  Open();
  ASSERT_TRUE(SoundToggle().isOn()) << "a fresh installation has sound";
  LetTheClickEnd();
  SoundToggle().Click();  // off
  EXPECT_FALSE(Clicked()) << "switching off is silent";
  EXPECT_FALSE(sound->EnableSound());
  EXPECT_EQ(DataStorage::RetrieveEnableSound(), 0);
  Tap("Rate");
  LightToggle().Click();
  Tap("Like");
  Tap("Close");
  EXPECT_FALSE(Clicked()) << "no button sounds while sound is off";
  Open();
  EXPECT_FALSE(SoundToggle().isOn());
  SoundToggle().Click();  // on
  EXPECT_TRUE(Clicked()) << "switching on is confirmed by a click";
  EXPECT_EQ(ClickChannel().clip->name, "ButtonClick");
  EXPECT_TRUE(sound->EnableSound());
  EXPECT_EQ(DataStorage::RetrieveEnableSound(), 1);
  LetTheClickEnd();
  Tap("Rate");
  EXPECT_TRUE(Clicked()) << "buttons sound again";
}

TEST_F(SettingsDialogTest, TheLookSwitchStoresRecoloursAtOnceAndMarksMissionTenEitherWay) {
  StartGame();
  struct Case {
    int mission;
    bool marks;
  };
  for (const Case c : {Case{10, true}, Case{9, false}, Case{11, false}}) {
    missions->CurrentMissionNumber(c.mission);
    Open();
    for (const bool light : {!game->IsLightMode(), game->IsLightMode()}) {  // there and back
      missions->UseLightModeGame(false);
      LightToggle().Click();
      EXPECT_EQ(game->IsLightMode(), light);
      EXPECT_EQ(DataStorage::RetrieveEnableLightMode(), light ? 1 : 0) << "stored at the switch, not at closing";
      EXPECT_EQ(missions->UseLightModeGame(), c.marks) << "mission " << c.mission << (light ? " to light" : " to dark");
      EXPECT_EQ(DialogSprite(), light ? "SettingsBoxLight" : "SettingsBoxDark") << "in the same frame";
      EXPECT_EQ(SpriteOf("Canvas/MainMenuPanel/Buttons/BallsButton"), light ? "BallsButtonLight" : "BallsButtonDark")
          << "the menu behind the dialog";
      EXPECT_EQ(SpriteOf("Canvas/GameOverPanel/BallsButton"), light ? "BallsPillButtonLight" : "BallsPillBoxDark")
          << "the results panel, hidden or not";
      harness->Step();  // the sky follows the look at the end of the frame of the switch, before it is drawn
      EXPECT_EQ(Camera::Main(harness->world())->backgroundColor, ThemeSky(light).bottom);
      EXPECT_EQ(Part<ParticleSystem>("Warp").startColor, light ? (Color{0, 0, 0, 1}) : (Color{1, 1, 1, 1}))
          << "the warp particles";
    }
    Tap("Close");
  }
}

TEST_F(SettingsDialogTest, TheLikeButtonMarksMissionSeventeenOnTheTapAndOpensThePage) {
  StartGame();
  for (const int mission : {17, 16, 10}) {
    missions->CurrentMissionNumber(mission);
    missions->FacebookLike(false);
    HeadlessUrlOpener::Of(harness->world())->Clear();
    Open();
    Tap("Like");
    EXPECT_EQ(missions->FacebookLike(), mission == 17) << "mission " << mission;
    Tap("Rate");
    EXPECT_EQ(Opened(), (std::vector<std::string>{GameLinks::Current().facebook, GameLinks::Current().storeRating}));
    EXPECT_TRUE(IsOpen()) << "the links leave the dialog open";
    Tap("Close");
  }
  EXPECT_EQ(GameLinks::Current().storeRating, "market://details?id=com.skimtrek.woppleball");
}

// Over the results panel, with the mission already met: the close button lets the panel check
// in missions 10 and 17 (the mission-complete dialog follows 0.5 s later); the back key, and
// the close button in any other mission, only close.
TEST_F(SettingsDialogTest, CloseInMissionsTenAndSeventeenAsksTheResultsPanelToCheckAndBackNever) {
  StartGame();
  Send(GameConstants::ACTIVATE_MAIN_MENU_PANEL, false);
  Send(GameConstants::ACTIVATE_GAME_OVER_PANEL, true);
  struct Case {
    int mission;
    bool byBackKey;
    bool checks;
  };
  for (const Case c : {Case{10, false, true}, Case{17, false, true}, Case{10, true, false}, Case{17, true, false},
                       Case{9, false, false}, Case{18, false, false}}) {
    missions->CurrentMissionNumber(c.mission);
    missions->IsMissionComplete(true);
    Open();
    if (c.byBackKey) {
      harness->Back();
      harness->Step(2);
    } else {
      Tap("Close");
    }
    EXPECT_FALSE(IsOpen());
    harness->StepSeconds(0.7);
    const bool dialog = Get("Canvas/MissionCompleteDialog").activeSelf();
    EXPECT_EQ(dialog, c.checks) << "mission " << c.mission << (c.byBackKey ? " by the back key" : " by the close button");
    Send(GameConstants::ACTIVATE_MISSION_COMPLETE_DIALOG, false);
  }
}

TEST_F(SettingsDialogTest, APlayersTapOnTheSwitchReachesIt) {
  StartGame();
  Open();
  // The middle of the sound switch on a 540 x 960 screen, half the 1080 x 1920 reference.
  const UIRect& sw = Part<UIRect>(kBox + "/SoundToggle");
  const Rect r = sw.ScreenRect({540, 960});
  harness->Click(r.center());
  EXPECT_FALSE(SoundToggle().isOn());
  EXPECT_FALSE(sound->EnableSound());
}

// The ghost switch shows what the store holds, a player's tap on it is stored at once and clicks,
// and the game started again over the same file shows it as it was left.
TEST_F(SettingsDialogTest, TheGhostSwitchShowsTheStoredStateStoresATapAtOnceAndSurvivesARestart) {
  TempDir data;
  Harness::Options o;
  o.dataDir = data.path();
  for (const bool stored : {true, false, true}) {  // a fresh store has the ghost on
    SCOPED_TRACE(stored ? "stored on" : "stored off");
    harness.reset();  // one game at a time over the store
    harness = std::make_unique<Harness>(o);
    StartGame();
    Open();
    EXPECT_EQ(GhostToggle().isOn(), stored);
    EXPECT_EQ(SpriteOf(kBox + "/GhostToggle"), "GhostOffDark");
    EXPECT_EQ(Part<Image>(kBox + "/GhostToggle/On").enabled(), stored) << "the switch's picture";
    LetTheClickEnd();
    harness->Click(Part<UIRect>(kBox + "/GhostToggle").ScreenRect({540, 960}).center());
    EXPECT_EQ(GhostToggle().isOn(), !stored);
    EXPECT_EQ(DataStorage::RetrieveEnableGhost(), stored ? GameConstants::GAME_OFF : GameConstants::GAME_ON)
        << "stored at the tap";
    EXPECT_TRUE(Clicked());
    Tap("Close");
  }
}

}  // namespace
