/*
 * Checks the path from content files to live interface components. The first test looks at the
 * field declarations alone; the next writes a sprite and a scene to a temporary directory, loads
 * them through the asset and content libraries and reads the resulting components. The last two
 * cover a bad enum name, once as a content error and once given straight to the field's setter.
 * Component types have to be registered before a content library is built, since it checks the
 * files against them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "UiScene.h"
#include "platform/content/AssetLibrary.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentLibrary.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RegisterUi.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "testing/TempDir.h"

namespace wopple {
namespace {

// The parent folders are made first because ofstream does not create them. The stream is a
// temporary that closes at the end of the statement, so the file is complete before a library
// reads it.
void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// Uses a registry of its own, so what it finds comes from RegisterUiComponents alone. Fields
// beyond those listed do not fail the test.
TEST(UiContentTest, ComponentsDeclareTheirEditorFields) {
  ComponentRegistry registry;
  RegisterUiComponents(registry);
  const std::map<std::string, std::vector<std::string>> expected{
      {"Canvas", {"referenceResolution", "matchWidthOrHeight"}},
      {"UIRect", {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta"}},
      {"Image", {"sprite", "color", "fillAmount", "fillMethod", "raycastTarget"}},
      {"Text", {"text", "color", "fontSize", "alignment"}},
      {"Toggle", {"isOn"}},
      {"Button", {}},
  };
  for (const auto& [type, fields] : expected) {
    const auto* entry = registry.Find(type);
    ASSERT_NE(entry, nullptr) << type;
    for (const std::string& f : fields) EXPECT_NE(entry->Field(f), nullptr) << type << "." << f;
  }
  // The sprite field names the asset kind that its text refers to, while fillMethod is plain text
  // that its setter turns into an enum value.
  EXPECT_EQ(registry.Find("Image")->Field("sprite")->assetKind, "sprite");
  EXPECT_EQ(registry.Find("Image")->Field("fillMethod")->kind, FieldKind::String);
}

TEST(UiContentTest, ASceneOfInterfaceLoadsFromContent) {
  testing::TempDir dir;
  // The size of 48 x 40 comes back below as the sprite's natural size, and the scene refers to the
  // file as "heart", without its extension.
  Write(dir / "sprites" / "heart.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="40"><circle cx="24" cy="20" r="18"/></svg>)");
  Write(dir / "scenes" / "Menu.json", R"({"objects": [{"name": "MenuCanvas", "components": [
      {"type": "Canvas", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 1}],
    "children": [
      {"name": "Heart", "components": [
        {"type": "UIRect", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "anchoredPosition": [20, -20],
         "sizeDelta": [96, 80]},
        {"type": "Image", "sprite": "heart", "color": "#FF000080", "fillAmount": 0.5, "fillMethod": "Radial360",
         "raycastTarget": false}]},
      {"name": "Title", "components": [{"type": "UIRect"},
        {"type": "Text", "text": "Hello", "fontSize": 60, "alignment": "MiddleCenter"}]},
      {"name": "Sound", "components": [{"type": "UIRect"}, {"type": "Toggle", "isOn": false}]}
    ]}]})");
  ComponentRegistry& registry = ComponentRegistry::Instance();
  RegisterUiComponents(registry);
  AssetLibrary assets(dir.path());
  // The asset kinds are handed to this library before the content library is built on it, because
  // the scene's Image names a sprite that has to be found.
  RegisterUiAssets([&](std::string kind, std::string folder, std::vector<std::string> ext, AssetLibrary::Loader load) {
    assets.RegisterKind(std::move(kind), std::move(folder), std::move(ext), std::move(load));
  });
  ContentLibrary content(dir.path(), registry, assets);

  // The screen is half the canvas's reference resolution of 1080 x 1920 in both directions, so
  // lengths in the scene are halved on screen.
  testing::UiScene s({540, 960});
  s.world.LoadScene(*content.Scene("Menu"));
  const GameObject* canvas = s.world.Find("MenuCanvas");
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->GetComponent<Canvas>()->matchWidthOrHeight, 1);

  const Image* heart = s.world.Find("MenuCanvas/Heart")->GetComponent<Image>();
  ASSERT_TRUE(heart->sprite);
  EXPECT_EQ(heart->sprite->naturalSize, Vec2(48, 40));
  EXPECT_EQ(heart->fillMethod, FillMethod::Radial360);
  EXPECT_FLOAT_EQ(heart->fillAmount(), 0.5f);
  // The last two digits of the colour are its alpha: hexadecimal 80 is 128, out of 255.
  EXPECT_NEAR(heart->alpha(), 128 / 255.0f, 1e-3f);
  EXPECT_FALSE(heart->raycastTarget);
  const Rect r = s.world.Find("MenuCanvas/Heart")->GetComponent<UIRect>()->ScreenRect(s.input.screenSize());
  // The anchor and pivot are the top left corner, and y grows upward. The offset (20, -20) is
  // halved to (10, -10), which puts that corner at (10, 950) on the 960 high screen. The size 96 x
  // 80 becomes 48 x 40, so the rectangle runs from (10, 910) to (58, 950).
  EXPECT_EQ(r, (Rect{{10, 910}, {58, 950}}));

  const Text* title = s.world.Find("MenuCanvas/Title")->GetComponent<Text>();
  EXPECT_EQ(title->text(), "Hello");
  EXPECT_EQ(title->fontSize(), 60);
  EXPECT_EQ(title->alignment, TextAlignment::MiddleCenter);
  EXPECT_FALSE(s.world.Find("MenuCanvas/Sound")->GetComponent<Toggle>()->isOn());
}

TEST(UiContentTest, AnUnknownNameInContentIsAContentErrorNamingTheField) {
  testing::TempDir dir;
  Write(dir / "scenes" / "Menu.json", R"({"objects": [{"name": "Canvas", "children": [
      {"name": "Heart", "components": [{"type": "Image", "fillMethod": "Radial90"}]}]}]})");
  ComponentRegistry& registry = ComponentRegistry::Instance();
  RegisterUiComponents(registry);
  AssetLibrary assets(dir.path());
  try {
    // The error is expected from building the library itself, before a scene is asked for. If
    // nothing is thrown, the next line records the failure.
    ContentLibrary content(dir.path(), registry, assets);
    ADD_FAILURE() << "accepted";
  } catch (const ContentError& e) {
    // The message must lead to the spot: file, object path, component, field and the rejected
    // value. It is searched for and not compared whole, because the list of accepted names goes on
    // after "None".
    EXPECT_NE(std::string(e.what()).find(
                  "scenes/Menu.json: Canvas/Heart: component Image: field \"fillMethod\": \"Radial90\" is not one of \"None\""),
              std::string::npos)
        << e.what();
  }
}

TEST(UiContentTest, AnUnknownFillMethodFallsBackToNone) {
  ComponentRegistry registry;
  RegisterUiComponents(registry);
  const FieldDecl* field = registry.Find("Image")->Field("fillMethod");
  World world;
  Image& image = world.CreateObject("I").AddComponent<Image>();
  // Starts from a value other than None, so the check at the end proves that the setter wrote the
  // fallback and did not just leave the field alone.
  image.fillMethod = FillMethod::Vertical;
  FieldInput in;
  in.text = "Radial90";
  // Calls the setter directly and so goes past the content check that rejects this same name in
  // the test above.
  field->set(image, in, InstanceContext({}, false));
  EXPECT_EQ(image.fillMethod, FillMethod::None);
}

}  // namespace
}  // namespace wopple
