// Materials and textures from content files, the component registration, and the demo content.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/capture/Png.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentLibrary.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RegisterRender.h"
#include "platform/render/RenderAssets.h"
#include "platform/render/TextureFiles.h"
#include "platform/ui/Image.h"
#include "platform/ui/RegisterUi.h"
#include "platform/ui/Toggle.h"
#include "testing/TempDir.h"

namespace wopple {
namespace {

using testing::TempDir;

// An ofstream does not create missing folders, so the parent is made first. The stream is a
// temporary that closes at the end of its statement, so the whole text is in the file before a
// loader opens it. Writing to a path again replaces what was there.
void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// A content folder with one PNG texture (2x1: red, blue) and one SVG texture.
struct ContentFolder {
  // Declared as a member so the folder exists before the constructor body fills it, and lives as
  // long as the fixture does.
  TempDir dir;
  ContentFolder() {
    // Three bytes a pixel with no alpha: 255, 0, 0 is the left pixel and 0, 0, 255 the right.
    RgbImage png{2, 1, {255, 0, 0, 0, 0, 255}};
    std::filesystem::create_directories(dir / "textures");
    std::string error;
    EXPECT_TRUE(WritePng(png, dir / "textures" / "stripes.png", error)) << error;
    Write(dir / "textures" / "dots.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="16"><rect width="32" height="16" fill="#00ff00"/></svg>)");
  }
  // Each call overwrites the same m.json, so one fixture can serve many cases and the messages
  // checked below can all name that file. A refused file gives a null pointer, with the reason in
  // `error`.
  std::shared_ptr<Material> Load(const std::string& json, std::string& error) {
    Write(dir / "materials" / "m.json", json);
    return LoadMaterial(dir / "materials" / "m.json", error);
  }
};

TEST(Materials, ReadColourTextureTilingAndUnlit) {
  ContentFolder content;
  std::string error;
  // The hex digits run red, green, blue, alpha: 0x80 is 128, so green and alpha both come out as
  // 128/255, and an alpha below 1 makes the material transparent.
  auto m = content.Load(R"({"color": "#FF800080", "mainTexture": "stripes", "tiling": [4, 2], "offset": [0.5, 0],
                               "unlit": true})",
                            error);
  ASSERT_TRUE(m) << error;
  EXPECT_NEAR(m->color.g, 128 / 255.0f, 1e-6f);
  EXPECT_NEAR(m->color.a, 128 / 255.0f, 1e-6f);
  EXPECT_TRUE(m->transparent());
  EXPECT_EQ(m->tiling, Vec2(4, 2));
  EXPECT_EQ(m->offset, Vec2(0.5f, 0));
  EXPECT_TRUE(m->unlit);
  ASSERT_TRUE(m->mainTexture);
  EXPECT_EQ(m->mainTexture->width, 2);
  EXPECT_EQ(m->mainTexture->height, 1);
  // The file held three bytes a pixel and the texture holds four, with alpha filled in as 255.
  // These pixels are there right after loading, unlike those of an SVG.
  const std::vector<uint8_t> rgba{255, 0, 0, 255, 0, 0, 255, 255};
  EXPECT_EQ(m->mainTexture->rgba, rgba);

  // Three numbers are enough for a colour: alpha then defaults to 1. With no texture named, the
  // pointer stays null.
  auto plain = content.Load(R"({"color": [0, 0.5, 1]})", error);
  ASSERT_TRUE(plain) << error;
  EXPECT_EQ(plain->color, (Color{0, 0.5f, 1, 1}));
  EXPECT_FALSE(plain->mainTexture);
}

TEST(Materials, NamingOneTextureShareIt) {
  ContentFolder content;
  std::string error;
  auto a = content.Load(R"({"mainTexture": "dots"})", error);
  // The first material is still held while the second loads, and the comparison below is of
  // pointers, so two equal copies of the texture would not pass.
  auto b = content.Load(R"({"mainTexture": "dots"})", error);
  ASSERT_TRUE(a && b) << error;
  EXPECT_EQ(a->mainTexture, b->mainTexture);
  // The SVG is 32x16, so its longer side is doubled to reach 64 and the height follows, 16 to 32.
  EXPECT_EQ(a->mainTexture->width, 64) << "a small SVG is drawn with at least 64 pixels on its longer side";
  EXPECT_EQ(a->mainTexture->height, 32);
  EXPECT_TRUE(a->mainTexture->rgba.empty()) << "an SVG is rasterised when first used";
  ASSERT_TRUE(a->mainTexture->EnsurePixels(error)) << error;
  // Byte 1 is the green of the first pixel, which the #00ff00 rectangle fills.
  EXPECT_EQ(a->mainTexture->rgba[1], 255);
  a->mainTexture->ReleasePixels();
  EXPECT_TRUE(a->mainTexture->rgba.empty()) << "and can let its pixels go, since they can be made again";
  ASSERT_TRUE(a->mainTexture->EnsurePixels(error)) << error;
  EXPECT_EQ(a->mainTexture->rgba[1], 255);
}

struct BadMaterial {
  const char* json;
  const char* says;
};

TEST(Materials, BadFilesAreRefusedWithTheReason) {
  // Each row breaks one thing, and `says` need only occur somewhere in the message. The last row
  // is well-formed JSON, but 1e999 is beyond the largest double, about 1.8e308.
  const std::vector<BadMaterial> cases = {
      {R"({"color": "#12345"})", "materials/m.json: field \"color\": expected a colour"},
      {R"({"color": [1, 2]})", "field \"color\": expected a colour"},
      {R"({"mainTexture": "nowhere"})", "field \"mainTexture\": no texture \"nowhere\""},
      {R"({"mainTexture": 3})", "field \"mainTexture\": expected a string, got an integer"},
      {R"({"tiling": [1]})", "field \"tiling\": expected two numbers"},
      {R"({"unlit": "yes"})", "field \"unlit\": expected true or false"},
      {R"({"specular": 1.5})", "materials/m.json: field \"specular\": 1.5 is outside 0 to 1"},
      {R"({"shininess": 0})", "field \"shininess\": 0 is outside 1 to 512"},
      {R"({"shadow": -0.5})", "field \"shadow\": -0.5 is outside 0 to 1"},
      {R"({"shadow": "dark"})", "field \"shadow\": expected a number"},
      {R"({"receivesShadows": 1})", "field \"receivesShadows\": expected true or false"},
      {R"({"colour": "#ffffff"})", "field \"colour\": unknown field"},
      {R"([1, 2])", "materials/m.json: expected an object"},
      {R"({"color": )", "not valid JSON"},
      {R"({"color": [1e999, 0, 0]})", "color[0]: 1e999 is too large a number"},
  };
  ContentFolder content;
  for (const BadMaterial& c : cases) {
    // A fresh string for each case, so a message left from the row before cannot satisfy the
    // checks.
    std::string error;
    EXPECT_FALSE(content.Load(c.json, error)) << c.json;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.json << " gave: " << error;
    EXPECT_NE(error.find("m.json"), std::string::npos) << "the message names the file: " << error;
  }
  std::string error;
  // Calls the loader directly, because the fixture's Load would create the file first.
  EXPECT_FALSE(LoadMaterial(content.dir / "materials" / "missing.json", error));
  EXPECT_NE(error.find("missing.json: cannot be read: no such file"), std::string::npos) << error;
}

TEST(Textures, BrokenOrUnknownFilesAreRefused) {
  TempDir dir;
  Write(dir / "broken.png", "not a png");
  Write(dir / "broken.svg", "<svg");
  Write(dir / "picture.bmp", "BM");
  // The first three exist with contents no loader can use, and missing.png is never written. Only
  // the presence of a reason is checked, not its wording.
  for (const char* name : {"broken.png", "broken.svg", "picture.bmp", "missing.png"}) {
    std::string error;
    EXPECT_FALSE(LoadTexture(dir / name, error)) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
}

TEST(Registration, EveryDrawingComponentAndAssetKindIsKnownByName) {
  // A registry of its own, so the lookups find only what this one call registered.
  ComponentRegistry registry;
  RegisterRenderComponents(registry);
  for (const char* name : {"Camera", "MeshRenderer", "Light", "RenderSettings", "ParticleSystem", "TrailRenderer",
                           "TextMesh"})
    EXPECT_NE(registry.Find(name), nullptr) << name;
  EXPECT_NE(registry.Find("Camera")->Field("backgroundColor"), nullptr);
  EXPECT_EQ(registry.Find("MeshRenderer")->Field("material")->assetKind, "material");

  std::vector<std::string> kinds;
  // The callback notes kind and folder and ignores extensions and loader. Comparing whole vectors
  // also fixes the order and rules out an extra kind.
  RegisterRenderAssets([&](std::string kind, std::string folder, std::vector<std::string>, AssetLoader) {
    kinds.push_back(kind + ":" + folder);
  });
  EXPECT_EQ(kinds, (std::vector<std::string>{"material:materials", "texture:textures"}));
}

TEST(DemoContent, LoadsThroughTheContentLibraryAndBuildsTheScene) {
  const char* root = std::getenv("WOPPLE_CONTENT");
  // Stops the test here when the variable is unset, since a path cannot be built from a null
  // pointer.
  ASSERT_NE(root, nullptr) << "the tests run with WOPPLE_CONTENT set to the content folder";
  // The demo scene with its own sprites and materials, apart from the rest of the game's content.
  TempDir dir;
  const std::filesystem::path from(root);
  for (const char* file : {"scenes/Demo.json", "sprites/DemoHeart.svg", "sprites/DemoPanel.svg",
                           "materials/DemoTrack.json", "materials/DemoAccent.json", "materials/DemoDiamond.json",
                           "materials/DemoBall.json", "materials/DemoPad.json"}) {
    std::filesystem::create_directories((dir / file).parent_path());
    // A file missing from the source folder makes copy_file throw, which fails the test before
    // anything is loaded.
    std::filesystem::copy_file(from / file, dir / file);
  }
  ComponentRegistry& registry = ComponentRegistry::Instance();
  RegisterRenderComponents(registry);
  RegisterUiComponents(registry);
  AssetLibrary assets(dir.path());
  // Adapts the library's RegisterKind to the callback both Register functions take, so render and
  // interface kinds end up in one library. It holds `assets` by reference.
  auto kind = [&](std::string k, std::string folder, std::vector<std::string> ext, AssetLoader load) {
    assets.RegisterKind(std::move(k), std::move(folder), std::move(ext), std::move(load));
  };
  RegisterRenderAssets(kind);
  RegisterUiAssets(kind);
  try {
    ContentLibrary content(assets.root(), registry, assets);
    const auto* scene = content.Scene("Demo");
    ASSERT_NE(scene, nullptr);
    World world;
    world.LoadScene(*scene);
    const Camera* camera = Camera::Main(world);
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->transform().position().z, -10);
    EXPECT_GE(world.Roots().size(), 20u);
    const MeshRenderer* block = world.Find("Block 0")->GetComponent<MeshRenderer>();
    const MeshRenderer* wheel = world.Find("Wheel")->GetComponent<MeshRenderer>();
    // Compares pointers, so two materials with equal values would fail.
    EXPECT_EQ(block->material, wheel->material) << "one material file, one shared material";
    GameObject* toggle = world.Find("Canvas/Panel/Sound Toggle");
    ASSERT_NE(toggle, nullptr);
    // The toggle's reference must resolve to the very Image on its Check child, not merely to some
    // image.
    EXPECT_EQ(toggle->GetComponent<Toggle>()->graphic.Get(), world.Find("Canvas/Panel/Sound Toggle/Check")->GetComponent<Image>());
    EXPECT_FLOAT_EQ(world.Find("Canvas/Panel/Heart")->GetComponent<Image>()->fillAmount(), 0.5f);
    // No frame has been run since LoadScene, so any particles here come from loading alone.
    EXPECT_GT(world.Find("Sparks")->GetComponent<ParticleSystem>()->particleCount(), 0) << "prewarmed";
  } catch (const ContentError& e) {
    FAIL() << e.what();
  }
}

}  // namespace
}  // namespace wopple
