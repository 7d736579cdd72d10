// Pictures written off the frame: the file that comes out, a failure said as one, and the
// writes still queued when the writer goes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stb_image.h>

#include "platform/capture/PictureWriter.h"
#include "testing/TempDir.h"

namespace wopple {
namespace {

using testing::TempDir;

RgbImage Noise(int width, int height, uint32_t seed) {
  RgbImage image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 3)};
  for (uint8_t& b : image.rgb) {
    seed = seed * 1664525u + 1013904223u;
    b = static_cast<uint8_t>(seed >> 24);
  }
  return image;
}

// The file decoded as 8-bit RGB; empty when it is not a whole PNG.
RgbImage Decode(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  int w = 0, h = 0, n = 0;
  unsigned char* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n, 3);
  if (!pixels) return {};
  RgbImage image{w, h, std::vector<uint8_t>(pixels, pixels + static_cast<size_t>(w) * h * 3)};
  stbi_image_free(pixels);
  return image;
}

TEST(PictureWriter, TheWrittenFileDecodesToTheCapturedPixels) {
  TempDir dir;
  PictureWriter writer;
  const RgbImage image = Noise(97, 61, 7);  // an odd width: rows that are not a multiple of 4 bytes
  const auto write = writer.Write(image, dir / "shot.png");
  write->Wait();
  ASSERT_TRUE(write->written()) << write->error();
  const RgbImage back = Decode(dir / "shot.png");
  EXPECT_EQ(back.width, 97);
  EXPECT_EQ(back.height, 61);
  EXPECT_TRUE(back.rgb == image.rgb) << "pixel for pixel";
  EXPECT_FALSE(std::filesystem::exists(dir / "shot.png.part")) << "nothing is left beside it";
}

TEST(PictureWriter, AWriteThatCannotHappenIsReportedAsAFailure) {
  TempDir dir;
  std::filesystem::create_directories(dir / "locked");
  ::chmod((dir / "locked").c_str(), 0500);
  const bool root = ::geteuid() == 0;  // root writes anywhere: the folder case says nothing then
  std::filesystem::create_directories(dir / "taken.png");  // a folder stands where the file goes
  PictureWriter writer;
  struct Case {
    std::filesystem::path file;
    RgbImage image;
    bool skipAsRoot;
  } cases[] = {
      {dir / "locked" / "shot.png", Noise(4, 4, 1), true},
      {dir / "no such folder" / "shot.png", Noise(4, 4, 2), false},
      {dir / "taken.png", Noise(4, 4, 3), false},
      {dir / "empty.png", RgbImage{}, false},
  };
  for (const Case& c : cases) {
    if (root && c.skipAsRoot) continue;
    const auto write = writer.Write(c.image, c.file);
    write->Wait();
    EXPECT_FALSE(write->written()) << c.file;
    EXPECT_FALSE(write->error().empty()) << c.file;
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir / "locked"));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "taken.png")) << "what stood there is kept";
  EXPECT_FALSE(std::filesystem::exists(dir / "empty.png"));
  ::chmod((dir / "locked").c_str(), 0700);
}

TEST(PictureWriter, AWriteStaysPendingWhileHeldAndIsWholeOnceDone) {
  TempDir dir;
  PictureWriter writer;
  const RgbImage image = Noise(64, 64, 5);
  std::shared_ptr<const PictureWrite> write;
  {
    PictureWriter::Hold hold(writer);
    write = writer.Write(image, dir / "shot.png");
    EXPECT_FALSE(write->done());
    EXPECT_FALSE(std::filesystem::exists(dir / "shot.png"));
  }
  writer.Finish();
  ASSERT_TRUE(write->done());
  EXPECT_TRUE(write->written()) << write->error();
  EXPECT_TRUE(Decode(dir / "shot.png").rgb == image.rgb);
}

TEST(PictureWriter, WritesStillQueuedWhenTheWriterGoesAreWrittenWhole) {
  TempDir dir;
  const RgbImage big = Noise(1080, 1920, 9);  // long enough to encode that it is still pending
  std::vector<std::shared_ptr<const PictureWrite>> writes;
  {
    PictureWriter writer;
    for (int i = 0; i < 3; ++i) writes.push_back(writer.Write(big, dir / ("shot" + std::to_string(i) + ".png")));
  }
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(writes[i]->done());
    EXPECT_TRUE(writes[i]->written()) << writes[i]->error();
    EXPECT_TRUE(Decode(dir / ("shot" + std::to_string(i) + ".png")).rgb == big.rgb) << i;
  }
}

}  // namespace
}  // namespace wopple
