// The track code dialog over the main menu: a typed code (text as the window feeds it, Backspace
// included) plays that code's track; a code the reader refuses, a mistyped check character among
// them, shows why and plays nothing; Escape closes it; text typed while it is closed does nothing.
#include <gtest/gtest.h>

#include "GameScene.h"
#include "core/GameController.h"
#include "panels/TrackCodeDialogController.h"
#include "shared/RunSeed.h"
#include "shared/TrackCode.h"
#include "testing/FrameDraws.h"
#include "platform/render/InterfaceDrawer.h"
#include "platform/render/Renderer.h"
#include "platform/window/Presentation.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

const char* kDialog = "Canvas/TrackCodeDialog";
const std::string kBox = std::string(kDialog) + "/Box";

class TrackCodeDialogTest : public GameScene {
 protected:
  void SetUp() override {
    Boot();
    ToMainMenu();
  }
  void TearDown() override {
    RunSeed::next.reset();
    GameScene::TearDown();
  }
  void Open() {
    Tap("Canvas/MainMenuPanel/CodeButton");
    harness->StepSeconds(0.5);
    ASSERT_TRUE(Shown(kDialog));
  }
  // Text as the window's event pump gives it: a character at a time, "\b" for Backspace.
  void Type(std::string_view text) {
    for (const char c : text) {
      harness->input().InjectText(std::string_view(&c, 1));
      harness->Step();
    }
  }
  void Press(Key key) {
    harness->input().InjectKey(key, true);
    harness->Step();
    harness->input().InjectKey(key, false);
    harness->Step();
  }
  std::string Field() { return TextOf(kBox + "/Field/Entry"); }
  std::string Message() { return TextOf(kBox + "/Message"); }
};

TEST_F(TrackCodeDialogTest, ATypedCodePlaysThatTracksSeedForThatRun) {
  const uint64_t seed = 0x5A17C0DE42 & kTrackSeedMask;
  std::string code = TrackCode(seed);
  Open();
  EXPECT_EQ(Field(), "_") << "an empty field with its caret";
  Type("Q7\b\b");  // typed and taken back
  EXPECT_EQ(Field(), "_");
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));  // the reader ignores case
  Type(code);
  EXPECT_EQ(Field(), code + "_");
  Press(Key::Return);
  harness->StepSeconds(1);
  EXPECT_FALSE(Shown(kDialog));
  ASSERT_TRUE(GameController::isGameRunning);
  EXPECT_EQ(RunSeed::current, seed);
  EXPECT_FALSE(RunSeed::next) << "asked for this run alone";
}

TEST_F(TrackCodeDialogTest, ARefusedCodeSaysSoAndPlaysNothingAndEscapeCloses) {
  std::string mistyped = TrackCode(0x1234567890 & kTrackSeedMask);
  mistyped.back() = mistyped.back() == '2' ? '3' : '2';  // the check character
  struct Case {
    const char* name;
    std::string typed;
    bool byButton;
  };
  for (const Case& c : {Case{"a word", "HELLO", false}, Case{"a mistyped check", mistyped, false},
                        Case{"nothing", "", true}, Case{"a code cut short", mistyped.substr(0, 6), true}}) {
    SCOPED_TRACE(c.name);
    Open();
    Type(c.typed);
    if (c.byButton) Tap((kBox + "/Play").c_str());
    else Press(Key::Return);
    harness->StepSeconds(0.5);
    EXPECT_EQ(Message(), TrackCodeDialogController::kRefused);
    EXPECT_TRUE(Shown(kDialog)) << "left open to mend the code";
    EXPECT_FALSE(GameController::isGameRunning);
    Type("A");
    EXPECT_EQ(Message(), "") << "typing again clears the message";
    harness->Back();
    harness->Step(2);
    EXPECT_FALSE(Shown(kDialog));
    EXPECT_FALSE(Shown("Canvas/QuitPanel")) << "the back key closed the dialog alone";
  }
  harness->Back();
  harness->Step(2);
  EXPECT_TRUE(Shown("Canvas/QuitPanel")) << "then it is the menu's again";
}

TEST_F(TrackCodeDialogTest, TextTypedWhileItIsClosedDoesNothing) {
  Type("ABCD");
  EXPECT_TRUE(harness->input().text().empty()) << "no field wants it";
  EXPECT_FALSE(GameController::isGameRunning);
  EXPECT_TRUE(Shown("Canvas/MainMenuPanel"));
  Open();
  EXPECT_EQ(Field(), "_") << "nothing typed before it opened";
  Type("AB");
  Tap((kBox + "/Close").c_str());
  harness->StepSeconds(0.5);
  EXPECT_FALSE(Shown(kDialog));
  Type("WXYZ");
  Open();
  EXPECT_EQ(Field(), "_") << "it opens empty again, and heard nothing while closed";
  EXPECT_FALSE(GameController::isGameRunning);
}

// Drawn offscreen in both looks, open with a message showing: it adds few draw calls to the menu's
// frame (its pictures and glyphs share the interface's atlas).
TEST_F(TrackCodeDialogTest, DrawnInBothLooksInFewDrawCalls) {
  for (const bool light : {false, true}) {
    SCOPED_TRACE(light ? "light" : "dark");
    std::unique_ptr<Presentation> presentation;
    Boot("Game", [&] {
      presentation = DrawOffscreen(540, 960);
      DataStorage::StoreEnableLightMode(light ? 1 : 0);
    });
    const auto frameDraws = [&] { return MostDrawCallsAFrame(*presentation); };
    // Past the splash, with the menu's pictures and glyphs made.
    harness->StepSeconds(6);
    for (int i = 0; i < 60 * 60 && !world().GetService<Renderer>()->interface().warmIdle(); ++i) presentation->RunFrame();
    ASSERT_TRUE(Shown("Canvas/MainMenuPanel"));
    const uint64_t menu = frameDraws();
    Open();
    Type("NOPE");
    Press(Key::Return);
    harness->StepSeconds(3);  // past its growth and the sizes the caches keep from it
    const uint64_t withDialog = frameDraws();
    EXPECT_EQ(Message(), TrackCodeDialogController::kRefused);
    std::cout << "draw calls a frame: menu " << menu << ", with the track code dialog " << withDialog << "\n";
    EXPECT_LE(withDialog, menu + 30);
    presentation.reset();
  }
}

}  // namespace
