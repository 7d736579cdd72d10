// The music and effects volumes: the settings dialog's sliders, dragged with the pointer or
// nudged with the arrows, set the mixer's two groups at once, store the volumes when let go, and
// a restart of the game over the same store file brings them back; a broken stored volume is
// reported and reads as full volume.
#include <gtest/gtest.h>

#include <memory>

#include "../prefs/PrefsTestUtil.h"
#include "app/GameRuntime.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIFocus.h"
#include "platform/ui/UIRect.h"
#include "shared/DataStorage.h"
#include "shared/GameConstants.h"
#include "shared/ScreenMessage.h"
#include "shared/SoundManager.h"
#include "testing/Frames.h"
#include "testing/TempDir.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

const std::string kBox = "Canvas/SettingsDialog/Dialog/";

// One start of the game over the store in `dir`, with a (silent) sound device.
class Game {
 public:
  explicit Game(const std::filesystem::path& dir) {
    RuntimeOptions o;
    o.dataDir = dir;
    o.seed = 1;
    runtime_ = std::make_unique<GameRuntime>(o);
    audio = &world().AddService(std::make_unique<Audio>());
    input().SetScreenSize(540, 960);
    EXPECT_TRUE(runtime_->LoadScene("Game"));
    StepSeconds(world(), 5.8);  // past the splash and the menu's flash
    sound = SoundManager::Instance();
  }
  World& world() { return runtime_->world(); }
  GameRuntime& runtime() { return *runtime_; }
  Input& input() { return *world().GetService<Input>(); }
  void OpenSettings() {
    SendScreenMessage(world(), GameConstants::ACTIVATE_SETTINGS_DIALOG, true);
    StepSeconds(world(), 0.6);
  }
  Slider& SliderAt(const std::string& name) { return *world().Find(kBox + name)->GetComponent<Slider>(); }
  // A point `fraction` of the way along a slider, on screen.
  Vec2 Along(const std::string& name, float fraction) {
    const Rect r = world().Find(kBox + name)->GetComponent<UIRect>()->ScreenRect(input().screenSize());
    return {r.min.x + (r.max.x - r.min.x) * fraction, (r.min.y + r.max.y) / 2};
  }
  void Key(wopple::Key key) {
    input().InjectKey(key, true);
    input().InjectKey(key, false);
    Step(world(), 2);
  }

  Audio* audio = nullptr;
  SoundManager* sound = nullptr;

 private:
  std::unique_ptr<GameRuntime> runtime_;
};

TEST(VolumeTest, TheSlidersSetTheMixerAndTheStoredVolumesSurviveARestart) {
  TempDir dir;
  {
    Game game(dir.path());
    ASSERT_NE(game.sound, nullptr);
    EXPECT_EQ(game.sound->MusicVolume(), 100) << "full volume before the player sets one";
    EXPECT_EQ(game.sound->EffectsVolume(), 100);
    std::string error;
    const auto tune = game.runtime().assets().Get<AudioClip>("Music", error);
    ASSERT_NE(tune, nullptr) << error;
    EXPECT_EQ(game.audio->GroupOf(tune.get()), SoundGroup::Music) << "the run's tune, which every ball plays, is music";
    const auto click = game.runtime().assets().Get<AudioClip>("ButtonClick", error);
    EXPECT_EQ(game.audio->GroupOf(click.get()), SoundGroup::Effects);
    game.OpenSettings();
    EXPECT_FLOAT_EQ(game.SliderAt("MusicSlider").value(), 1.0f);

    // A drag of the music slider: heard at once, stored only once let go.
    game.input().InjectMouse(PointerAction::Down, game.Along("MusicSlider", 0.6f));
    Step(game.world(), 1);
    game.input().InjectMouse(PointerAction::Move, game.Along("MusicSlider", 0.3f));
    Step(game.world(), 1);
    EXPECT_EQ(game.sound->MusicVolume(), 30);
    EXPECT_FLOAT_EQ(game.audio->groupVolume(SoundGroup::Music), 0.3f);
    EXPECT_EQ(DataStorage::RetrieveMusicVolume(), 100) << "nothing stored while the drag goes on";
    game.input().InjectMouse(PointerAction::Up, game.Along("MusicSlider", 0.25f));
    Step(game.world(), 2);
    EXPECT_EQ(DataStorage::RetrieveMusicVolume(), 25);
    EXPECT_FLOAT_EQ(game.audio->groupVolume(SoundGroup::Effects), 1.0f) << "the effects keep their own volume";

    // The arrows take the focus to the effects slider and nudge it down by tenths.
    game.Key(Key::Down);
    UIFocus& focus = *game.world().GetService<UIFocus>();
    for (int i = 0; i < 8 && focus.focused() != &game.SliderAt("EffectsSlider"); ++i) game.Key(Key::Down);
    ASSERT_EQ(focus.focused(), &game.SliderAt("EffectsSlider"));
    game.Key(Key::Left);
    game.Key(Key::Left);
    EXPECT_EQ(focus.focused(), &game.SliderAt("EffectsSlider")) << "Left moved the value, not the focus";
    EXPECT_EQ(game.sound->EffectsVolume(), 80);
    EXPECT_EQ(DataStorage::RetrieveEffectsVolume(), 80) << "each nudge is stored";
    EXPECT_FLOAT_EQ(game.audio->groupVolume(SoundGroup::Effects), 0.8f);
  }
  {
    Game again(dir.path());
    EXPECT_EQ(again.sound->MusicVolume(), 25);
    EXPECT_EQ(again.sound->EffectsVolume(), 80);
    EXPECT_FLOAT_EQ(again.audio->groupVolume(SoundGroup::Music), 0.25f) << "applied to the mixer at start";
    EXPECT_FLOAT_EQ(again.audio->groupVolume(SoundGroup::Effects), 0.8f);
    again.OpenSettings();
    EXPECT_FLOAT_EQ(again.SliderAt("MusicSlider").value(), 0.25f);
    EXPECT_FLOAT_EQ(again.SliderAt("EffectsSlider").value(), 0.8f);
  }
}

TEST(VolumeTest, ABrokenStoredVolumeIsReportedAndReadsAsFullVolume) {
  // A volume edited by hand (its check fails), one out of range with a good check, and one that
  // is text where a number belongs.
  struct Case {
    const char* what;
    std::function<void(PrefStore&)> spoil;
  };
  const std::vector<Case> cases{
      {"edited by hand", [](PrefStore& s) { s.SetInt(GameConstants::PLAYER_PREF_MUSIC_VOLUME, 40); }},
      {"out of range", [](PrefStore&) { DataStorage::StoreMusicVolume(250); }},
      {"text", [](PrefStore& s) { s.SetString(GameConstants::PLAYER_PREF_MUSIC_VOLUME, "loud"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    {
      Game game(dir.path());
      DataStorage::StoreMusicVolume(30);
      DataStorage::StoreEffectsVolume(60);
      auto store = PrefStore::Open(dir.path() / "prefs.sqlite3");
      c.spoil(*store);
    }
    prefs_test::LogCapture log;
    Game again(dir.path());
    ASSERT_NE(again.sound, nullptr) << "the game starts";
    EXPECT_EQ(again.sound->MusicVolume(), 100);
    EXPECT_EQ(again.sound->EffectsVolume(), 60) << "the other volume is kept";
    const auto warnings = log.Lines("warning");
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
                            [](const std::string& l) { return l.find("\"MusicVolume\"") != std::string::npos; }))
        << "the broken volume is reported";
  }
}

}  // namespace
