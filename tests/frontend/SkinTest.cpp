// The eight skins: each applies its table row by row in both looks, the two world skins also
// recolour the world, and applying a skin again changes nothing; the game's own content gives
// every skin its table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "FrontendScene.h"
#include "GameScene.h"
#include "shared/GameConstants.h"
#include "frontend/SkinSteps.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

// Checks skins against one shared table. SkinTest boots a small scene from the table's type names
// and answers RowOf with rows made from the same table, then sets the look, reopens a panel and
// reads back sprites, colours and the world. ShippedSkinTest starts the game itself, calls each
// skin directly and reads that panel's part file to learn which elements and sprites its rows
// name. In both, the look on the game state has to be set before a skin is applied, because
// applying is what carries the look to the elements.
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};

// The image name is the row's key, both in the rows SkinTest makes and in the game's part files.
// The sprite name serves SkinTest alone; ShippedSkinTest takes the expected sprite from the part
// file.
struct ImageRow {
  const char* image;
  const char* sprite;  // without its "light"/"dark" start
};
struct TextRow {
  const char* text;
  // The dark look is the inverse, so one flag covers both: the text is white exactly when this
  // flag equals "the look is light".
  bool whiteInLight;     // as this test gives the row
  // Only ShippedSkinTest skips such a row. SkinTest still checks it, since RowOf hands out black
  // and white for it like any other.
  bool ownColours = false;  // the game's content gives it colours of its own, not black and white
};
struct SkinTable {
  const char* type;
  std::vector<ImageRow> images;
  std::vector<TextRow> texts;
  // For SkinTest this covers the background, fog, ground, warp and wall jump colours; for the
  // game's own skins only the warp particles' start colour.
  bool recoloursWorld;
  const char* panel;  // the game's panel object under the canvas, and its part file's name
  std::vector<const char*> tints = {};  // images tinted white in the light look, black in the dark
};

// Built at the first call and shared by reference afterwards. The order matters:
// OnlyTheMenuAndSettingsSkinsRecolourTheWorld takes the main menu's skin as entry 1, so a new skin
// must not be put before it.
const std::vector<SkinTable>& Skins() {
  static const std::vector<SkinTable> skins{
      {"HUDLightModeDetector",
       {{"diamondsContainerImage", "DiamondContainerSprite"}, {"missionContainerImage", "MissionContainerSprite"},
        {"pauseBtnImage", "PauseBtnSprite"}},
       {{"missionDescText", true}, {"diamondsText", true}, {"currentScoreText", false}, {"missionNumberText", false, true}},
       false, "GameHUDPanel"},
      {"MainMenuLightDetector",
       {{"woppleTitleImage", "WoppleTitleSprite"}, {"ballTitleImage", "BallTitleSprite"},
        {"ballsBtnImage", "BallsSprite"}, {"settingsBtnImage", "SettingsSprite"}, {"statsBtnImage", "StatsSprite"},
        {"shareBtnImage", "ShareSprite"}, {"leaderboardBtnImage", "LeaderboardSprite"}, {"rateBtnImage", "RateSprite"},
        {"tapToStartContainerImage", "TapToStartContainerSprite"}, {"diamondsContainerImage", "DiamondContainerSprite"},
        {"instructionsSliderImage", "InstructionsSliderSprite"}, {"instructionsHandImage", "InstructionsHandSprite"}},
       {{"bestScoreLbl", false}, {"bestScoreText", false}, {"diamondsText", true}, {"tapToStartLbl", true},
        {"keysHintLbl", false}},
       true, "MainMenuPanel"},
      {"SettingsLightModeDetector",
       {{"dialogImage", "DialogSprite"}, {"closeBtnImage", "CloseBtnSprite"}, {"soundOnImage", "SoundOnSprite"},
        {"soundOffImage", "SoundOffSprite"}, {"ghostOnImage", "GhostOnSprite"}, {"ghostOffImage", "GhostOffSprite"},
        {"darkModeImage", "DarkModeSprite"}, {"lightModeImage", "LightModeSprite"},
        {"fbLikeImage", "FBLikeSprite"}, {"rateGameImage", "RateGameSprite"}, {"musicTrackImage", "MusicTrackSprite"},
        {"musicFillImage", "MusicFillSprite"}, {"musicKnobImage", "MusicKnobSprite"},
        {"effectsTrackImage", "EffectsTrackSprite"}, {"effectsFillImage", "EffectsFillSprite"},
        {"effectsKnobImage", "EffectsKnobSprite"}},
       {{"settingsLbl", true}, {"soundLbl", true}, {"lightLbl", true}, {"likeLbl", true}, {"rateGameLbl", true},
        {"musicLbl", true}, {"effectsLbl", true}, {"ghostLbl", true}},
       true, "SettingsDialog"},
      {"GameOverLightDetector",
       {{"ballsBtnImage", "BallsSprite"}, {"settingsBtnImage", "SettingsSprite"}, {"shareBtnImage", "ShareSprite"},
        {"leaderboardBtnImage", "LeaderboardSprite"}, {"rateBtnImage", "RateSprite"},
        {"diamondsContainerImage", "DiamondContainerSprite"},
        {"missionContainerImage", "MissionContainerSprite"},
        {"earnDiamondsContainerImage", "EarnDiamindsContainerSprite"}},
       {{"currentScoreText", false}, {"bestScoreText", false}, {"diamondsText", true}, {"earnDiamondsLbl", true},
        {"missionDescText", true}},
       false, "GameOverPanel", {"veilImage"}},
      {"ContinueGameLightModeDetector",
       {{"dialogImage", "DialogSprite"}, {"noThanksBtnImage", "NoThanksBtnSprite"}},
       {{"continueGameLbl", true}},
       false, "ContinueGameDialog"},
      {"MissionCompleteLightModeDetector",
       {{"dialogImage", "DialogSprite"}, {"gotItBtnImage", "GotItBtnSprite"}},
       {{"rewardDiamondMessageText", true}},
       false, "MissionCompleteDialog"},
      {"DiamondsRewardLightModeDetector",
       {{"dialogImage", "DialogSprite"}, {"gotItBtnImage", "GotItBtnSprite"}},
       {{"rewardDiamondMessageText", true}},
       false, "DiamondsRewardDialog"},
      {"QuitLightModeDetector",
       {{"dialogImage", "DialogSprite"}, {"closeBtnImage", "CloseBtnSprite"}, {"quitGameBtnImage", "QuitGameBtnSprite"}},
       {{"quitLbl", true}, {"quitMessageLbl", true}},
       false, "QuitPanel"},
      {"PauseLightModeDetector",
       {{"dialogImage", "DialogSprite"}, {"resumeBtnImage", "ResumeBtnSprite"}, {"restartBtnImage", "RestartBtnSprite"},
        {"menuBtnImage", "MenuBtnSprite"}},
       {{"pausedLbl", true}, {"restartLbl", true}, {"menuLbl", true}, {"resumeHintLbl", true}},
       false, "PausePanel"},
      {"StatsLightModeDetector",
       {{"dialogTopImage", "DialogTopSprite"}, {"dialogBottomImage", "DialogBottomSprite"},
        {"closeBtnImage", "CloseBtnSprite"}, {"rangeBtnImage", "RangeBtnSprite"}},
       {{"titleLbl", true}, {"rangeLbl", true}},
       false, "StatsDialog"},
  };
  return skins;
}

std::vector<std::string> SkinTypes() {
  std::vector<std::string> types;
  for (const SkinTable& s : Skins()) types.push_back(s.type);
  return types;
}

// Everything a skin may touch, as it stands: every element's sprite or colour and the world.
struct Look {
  // Filled by Now in table order, so equal positions in two snapshots belong to the same element.
  // Text colours and image tints share the colours list.
  std::vector<std::string> sprites;
  std::vector<Color> colours;
  Color background, fog, warp, ground, wallJump;
  // Compares member by member, so a field added here joins the check in
  // ApplyingASkinTwiceEqualsApplyingItOnce by itself, provided Now fills it.
  bool operator==(const Look&) const = default;
};

// Four plain numbers in braces become a JSON array in the order r, g, b, a. The rows below become
// objects instead, because each of their entries is a pair that starts with a string.
nlohmann::json Json(const Color& c) { return {c.r, c.g, c.b, c.a}; }

// The world rows of the menu's and the settings dialog's skins, as the game's content gives them.
nlohmann::json WorldRow(const std::string& row) {
  // Camera, fog and ground take the game's own white and black constants, while the warp particles
  // and the wall jump material take the opposite of the look. The world test expects the same
  // split.
  const Color& white = GameConstants::WHITE_COLOR;
  const Color& black = GameConstants::BLACK_COLOR;
  if (row == "mainCameraBackground")
    return {{"backgroundColour", "Main Camera"}, {"light", Json(white)}, {"dark", Json(black)}};
  if (row == "fog") return {{"fogColour", "Render Settings"}, {"light", Json(white)}, {"dark", Json(black)}};
  if (row == "warpBigEffectParticle") return {{"startColour", "Warp"}, {"light", Json(kBlack)}, {"dark", Json(kWhite)}};
  if (row == "groundMat") return {{"materialColour", "groundMat"}, {"light", Json(white)}, {"dark", Json(black)}};
  if (row == "wallJumpMat") return {{"materialColour", "wallJumpMat"}, {"light", Json(kBlack)}, {"dark", Json(kWhite)}};
  // ADD_FAILURE records the failure without leaving the function, so a value still has to be
  // returned; the empty object lets the caller go on.
  ADD_FAILURE() << "no row " << row << " in the table";
  return nlohmann::json::object();
}

class SkinTest : public FrontendScene {
 protected:
  // Runs before each test, so no test sees the looks or colours another one left behind.
  void SetUp() override { Boot(SkinTypes()); }

  // Each skin's rows from the table: an image row shows "light..." and "dark..." sprites, a text
  // row is white or black.
  nlohmann::json RowOf(const std::string& type, const std::string& row) override {
    // The type is matched first because row names repeat between skins: "dialogImage" belongs to
    // several, with the same sprite ending. A name found in none of the skin's three lists falls
    // through to WorldRow, which fails the test if it doesn't know it either. A misspelt row
    // therefore shows up here.
    for (const SkinTable& skin : Skins()) {
      if (skin.type != type) continue;
      for (const ImageRow& r : skin.images)
        if (row == r.image)
          return {{"sprite", ""},
                  {"lightSprite", std::string("light") + r.sprite},
                  {"darkSprite", std::string("dark") + r.sprite}};
      for (const TextRow& r : skin.texts)
        if (row == r.text)
          return {{"textColour", ""},
                  {"light", Json(r.whiteInLight ? kWhite : kBlack)},
                  {"dark", Json(r.whiteInLight ? kBlack : kWhite)}};
      for (const char* tint : skin.tints)
        if (row == tint) return {{"imageColour", ""}, {"light", Json(kWhite)}, {"dark", Json(kBlack)}};
    }
    return WorldRow(row);
  }

  // Gives the sprite's file name without folder and extension, for example "darkPauseBtnSprite". A
  // missing image or sprite gives "(none)", which matches no table entry and so fails the
  // comparison with a readable value.
  std::string SpriteOf(const SkinTable& skin, const char* image) {
    const Image* i = Element(skin.type, image).GetComponent<Image>();
    return i && i->sprite ? i->sprite->path.stem().string() : "(none)";
  }
  Color ColourOf(const SkinTable& skin, const char* text) { return Element(skin.type, text).GetComponent<Text>()->color(); }
  Color TintOf(const SkinTable& skin, const char* image) { return Element(skin.type, image).GetComponent<Image>()->color(); }
  // A material that can't be loaded gives a default colour instead of ending the run, and the
  // error text is dropped.
  Color MaterialColour(const char* name) {
    std::string error;
    auto m = harness->runtime().assets().Get<Material>(name, error);
    return m ? m->color : Color{};
  }
  // Takes in every skin's elements, not just those of the skin being shown, so a skin that
  // disturbs another panel is noticed as well.
  Look Now() {
    Look look;
    for (const SkinTable& s : Skins()) {
      for (const ImageRow& r : s.images) look.sprites.push_back(SpriteOf(s, r.image));
      for (const TextRow& r : s.texts) look.colours.push_back(ColourOf(s, r.text));
      for (const char* tint : s.tints) look.colours.push_back(TintOf(s, tint));
    }
    World& w = harness->world();
    look.background = Camera::Main(w)->backgroundColor;
    look.fog = RenderSettings::Find(w)->fogColor;
    look.warp = harness->Find("Warp")->GetComponent<ParticleSystem>()->startColor;
    look.ground = MaterialColour("groundMat");
    look.wallJump = MaterialColour("wallJumpMat");
    return look;
  }
  // Applies a skin the way the game does: by opening its panel.
  void Show(const SkinTable& skin) {
    // Closing first makes the opening a real change even when the panel is already active from an
    // earlier call. The panel is left open afterwards.
    PanelOf(skin.type).SetActive(false);
    PanelOf(skin.type).SetActive(true);
  }
};

TEST_F(SkinTest, EachSkinAppliesItsTableInBothLooks) {
  // Light comes twice so that the second pass has to replace everything the dark pass set; a skin
  // that worked only the first time would fail there.
  for (const bool light : {true, false, true}) {
    game->IsLightMode(light);
    for (const SkinTable& skin : Skins()) {
      Show(skin);
      const std::string look = light ? "light" : "dark";
      for (const ImageRow& r : skin.images)
        EXPECT_EQ(SpriteOf(skin, r.image), look + r.sprite) << skin.type << "." << r.image;
      // Worked through for currentScoreText, whose flag is false: in the light look false == true
      // fails, so black is expected; in the dark look false == false holds, so white.
      for (const TextRow& r : skin.texts)
        EXPECT_EQ(ColourOf(skin, r.text), (r.whiteInLight == light) ? kWhite : kBlack)
            << skin.type << "." << r.text << " in the " << look << " look";
      for (const char* tint : skin.tints)
        EXPECT_EQ(TintOf(skin, tint), light ? kWhite : kBlack) << skin.type << "." << tint << " in the " << look << " look";
    }
  }
}

TEST_F(SkinTest, OnlyTheMenuAndSettingsSkinsRecolourTheWorld) {
  for (const SkinTable& skin : Skins()) {
    for (const bool light : {true, false}) {
      // The world is first put in the opposite look, so that leaving it alone and recolouring it
      // give different results. With light true, the menu's skin turns the background black; a
      // world skin must then make it white, and any other skin must leave it black.
      game->IsLightMode(!light);
      Show(Skins()[1]);  // the main menu's skin sets the other look first
      const Look before = Now();
      game->IsLightMode(light);
      Show(skin);
      const Look after = Now();
      if (!skin.recoloursWorld) {
        EXPECT_EQ(after.background, before.background) << skin.type;
        EXPECT_EQ(after.fog, before.fog) << skin.type;
        EXPECT_EQ(after.warp, before.warp) << skin.type;
        EXPECT_EQ(after.ground, before.ground) << skin.type;
        EXPECT_EQ(after.wallJump, before.wallJump) << skin.type;
        continue;
      }
      const Color& world = light ? GameConstants::WHITE_COLOR : GameConstants::BLACK_COLOR;
      const Color& contrast = light ? kBlack : kWhite;
      EXPECT_EQ(after.background, world) << skin.type << (light ? " light" : " dark");
      EXPECT_EQ(after.fog, world) << skin.type;
      EXPECT_EQ(after.ground, world) << skin.type;
      EXPECT_EQ(after.warp, contrast) << skin.type;
      EXPECT_EQ(after.wallJump, contrast) << skin.type;
    }
  }
}

// The second snapshot is taken after closing and reopening the same panel with the look unchanged,
// so any difference comes from applying the skin again.
TEST_F(SkinTest, ApplyingASkinTwiceEqualsApplyingItOnce) {
  for (const bool light : {false, true}) {
    game->IsLightMode(light);
    for (const SkinTable& skin : Skins()) {
      Show(skin);
      const Look once = Now();
      Show(skin);
      EXPECT_TRUE(Now() == once) << skin.type << (light ? " light" : " dark");
    }
  }
}

TEST_F(SkinTest, WithoutGameStateEverySkinShowsTheDarkLook) {
  harness->world().Destroy(game->gameObject());
  // The step comes before the check that the instance is gone. From here on the game pointer
  // refers to a destroyed object and must not be used.
  harness->Step();
  ASSERT_EQ(GameManager::Instance(), nullptr);
  for (const SkinTable& skin : Skins()) {
    Show(skin);
    for (const ImageRow& r : skin.images) EXPECT_EQ(SpriteOf(skin, r.image), std::string("dark") + r.sprite);
  }
  // The skins shown after the settings dialog's leave the world alone, so this colour is the one
  // the world skins gave without a game state.
  EXPECT_EQ(Camera::Main(harness->world())->backgroundColor, GameConstants::BLACK_COLOR);
}

// The game's skins as its content gives them: each row sets what the table says, in both looks.
class ShippedSkinTest : public GameScene {
 protected:
  // Reads the panel's part file below the folder in WOPPLE_CONTENT, which must be set, and returns
  // the first component of the skin's type. If there is none, the failure is recorded and an empty
  // object comes back: image rows are then skipped, and the first text row checked stops the test.
  nlohmann::json ComponentOf(const SkinTable& skin) {
    const std::filesystem::path file =
        std::filesystem::path(std::getenv("WOPPLE_CONTENT")) / "scenes/parts" / (std::string(skin.panel) + ".json");
    const nlohmann::json part = nlohmann::json::parse(std::ifstream(file));
    for (const nlohmann::json& c : part["object"]["components"])
      if (c["type"] == skin.type) return c;
    ADD_FAILURE() << file << " has no " << skin.type;
    return nlohmann::json::object();
  }
  // Puts the world in a colour no look has, so a skin is seen to set it.
  void PaintWorldRed() {
    constexpr Color kRed{1, 0, 0, 1};
    World& w = harness->world();
    Camera::Main(w)->backgroundColor = RenderSettings::Find(w)->fogColor = kRed;
    Part<ParticleSystem>("Warp").startColor = JumperMaterial().color = kRed;
  }
  // Returns a reference, not a copy, so that PaintWorldRed can change the colour and the test can
  // read the same material afterwards. The material must exist, as the result is used unchecked.
  Material& JumperMaterial() {
    std::string error;
    return *harness->runtime().assets().Get<Material>("Jumper", error);
  }
};

TEST_F(ShippedSkinTest, EachSkinOfTheGameSetsItsTableInBothLooks) {
  StartGame();
  for (const bool light : {true, false}) {
    game->IsLightMode(light);
    const std::string look = light ? "light" : "dark";
    for (const SkinTable& skin : Skins()) {
      // Painted again for each skin, since the warp colour set by one world skin would otherwise
      // still be there when the next skin is checked.
      PaintWorldRed();
      // Called directly rather than by opening the panel, so no panel has to be shown for its skin
      // to be checked.
      Part<Skin>(std::string("Canvas/") + skin.panel).ApplyLightModeSettings();
      const nlohmann::json rows = ComponentOf(skin);
      for (const ImageRow& r : skin.images) {
        if (!rows.contains(r.image)) continue;  // a row the panel may go without
        // An ASSERT, because the next line reads this key; it ends the whole test, not just this
        // row.
        ASSERT_TRUE(rows[r.image].contains("sprite")) << skin.type << "." << r.image << " sets no sprite";
        const Image& image = Part<Image>(rows[r.image]["sprite"].get<std::string>());
        ASSERT_NE(image.sprite, nullptr) << skin.type << "." << r.image;
        // The expected name comes from the content itself, under "lightSprite" or "darkSprite".
        // This proves that the skin does what its rows say, not that the names match the table's.
        EXPECT_EQ(image.sprite->path.stem().string(), rows[r.image][look + "Sprite"]) << skin.type << "." << r.image;
      }
      for (const TextRow& r : skin.texts) {
        // A line in colours of its own is seen against the sky in the drawn pictures (tests/pictures).
        if (r.ownColours) continue;
        // Unlike an image row, a text row may not be left out of the content.
        ASSERT_TRUE(rows.contains(r.text) && rows[r.text].contains("textColour")) << skin.type << "." << r.text;
        EXPECT_EQ(Part<Text>(rows[r.text]["textColour"].get<std::string>()).color(),
                  (r.whiteInLight == light) ? kWhite : kBlack)
            << skin.type << "." << r.text << " in the " << look << " look";
      }
      World& w = harness->world();
      const Color red{1, 0, 0, 1};
      // For the settings dialog's skin in the light look the warp particles must turn black; for
      // the HUD's they must still be the red painted above.
      const Color& contrast = skin.recoloursWorld ? (light ? kBlack : kWhite) : red;
      // The background and the fog are the track theme's sky in the look (the theme switcher
      // gives them), so no skin of the game sets them.
      EXPECT_EQ(Camera::Main(w)->backgroundColor, red) << skin.type << " " << look;
      EXPECT_EQ(RenderSettings::Find(w)->fogColor, red) << skin.type << " " << look;
      EXPECT_EQ(Part<ParticleSystem>("Warp").startColor, contrast) << skin.type << " " << look;
      EXPECT_EQ(JumperMaterial().color, red) << skin.type << " " << look << ": the pads keep their own colour";
    }
  }
}

}  // namespace
