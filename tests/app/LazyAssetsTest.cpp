// A game that draws and plays nothing (headless) makes no pixels and no samples: SVG textures are
// rasterised when first drawn and synthesised sounds made when first played.
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/content/AssetLibrary.h"
#include "platform/render/Material.h"
#include "testing/Harness.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

// Gives file names without folder or extension, which is how the library is asked for assets. The
// order is whatever the file system returns. WOPPLE_CONTENT must be set, so the test asserts that
// before calling.
std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(std::getenv("WOPPLE_CONTENT")) / folder))
    names.push_back(e.path().stem().string());
  return names;
}

TEST(LazyAssets, AHeadlessGameHoldsNoTexturePixelsAndNoSoundSamples) {
  ASSERT_NE(std::getenv("WOPPLE_CONTENT"), nullptr) << "run through ctest, which names the content folder";
  Harness game(Harness::Options{.scene = "Game"});
  // Lets the game run first, so that anything it would rasterise or synthesise by itself has had
  // its chance.
  game.StepSeconds(5);
  AssetLibrary& assets = game.runtime().assets();
  std::string error;
  int textures = 0;
  for (const std::string& name : Names("materials")) {
    auto material = assets.Get<Material>(name, error);
    ASSERT_TRUE(material) << name << ": " << error;
    // A material may have no texture; the count below makes sure that not all of them were
    // skipped.
    if (!material->mainTexture) continue;
    ++textures;
    EXPECT_TRUE(material->mainTexture->rgba.empty()) << name << ": its texture was rasterised without being drawn";
    EXPECT_GT(material->mainTexture->width, 0) << name << ": the size is known all the same";
  }
  EXPECT_GT(textures, 0);
  for (const std::string& name : Names("sounds")) {
    auto clip = assets.Get<AudioClip>(name, error);
    ASSERT_TRUE(clip) << name << ": " << error;
    // Has to come before the call to Samples() below, which makes the samples.
    EXPECT_TRUE(clip->samples.empty()) << name << ": made without being played";
    EXPECT_GT(clip->length(), 0) << name << ": the length is known all the same";
    // A frame holds one sample for each channel, hence the product.
    EXPECT_EQ(clip->Samples().size(), clip->frames() * AudioClip::kChannels) << name << ": made on demand at that length";
  }
}

}  // namespace
