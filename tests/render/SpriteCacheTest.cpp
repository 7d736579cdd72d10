// Rasterised sprite pixels kept on disk between starts: real files in a temporary folder.
#include <gtest/gtest.h>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <dlfcn.h>
#include <zlib.h>

#include <chrono>
#include <fstream>
#include <functional>

#include "platform/cache/DiskCache.h"
#include "platform/render/SpritePixels.h"
#include "platform/ui/Sprite.h"
#include "testing/TempDir.h"

namespace wopple {
namespace {

namespace fs = std::filesystem;

// Exercises the disk cache for rasterised sprite pixels: hits, misses, damaged files, packing, the
// size budget and an unusable folder. Drawing builds a small SVG sprite, SpritePixelsKey names the
// entry for a sprite and a size, and CachedSpritePixels returns the stored pixels or rasterises
// and stores them. The file helpers change entries behind the cache's back, and Warnings collects
// what it logs meanwhile. Every test works in a temporary folder of its own, so no entry carries
// over from one to another.
std::shared_ptr<Sprite> Drawing(const std::string& colour = "#3080f0") {
  std::string error;
  auto sprite = SpriteFromBytes("<svg xmlns='http://www.w3.org/2000/svg' width='16' height='8'><rect x='2' y='1' "
                                "width='10' height='6' rx='2' fill='" + colour + "'/></svg>",
                                Sprite::Format::Svg, "test.svg", error);
  EXPECT_TRUE(sprite) << error;
  return sprite;
}

// The warnings logged while it lives.
class Warnings {
 public:
  // Replaces the process-wide default logger and remembers the one before it. The ring keeps the
  // last 100 messages.
  Warnings() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(100)), previous_(spdlog::default_logger()) {
    // Lines() picks out warnings by the level name and bar at the start, so this pattern and its
    // prefix test must change together.
    sink_->set_pattern("%l|%v");
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("cache-test", sink_));
  }
  // Without this, later tests would go on logging into this ring.
  ~Warnings() { spdlog::set_default_logger(previous_); }
  // Gives the warnings since construction and does not empty the ring, so counts add up over the
  // object's life.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const std::string& line : sink_->last_formatted())
      if (line.rfind("warning|", 0) == 0) lines.push_back(line);
    return lines;
  }

 private:
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
  std::shared_ptr<spdlog::logger> previous_;
};

// A file that cannot be opened reads as an empty string.
std::string FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // the cache next reads it.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(SpriteCache, ASecondStartReadsThePixelsBackInsteadOfRasterising) {
  testing::TempDir dir;
  const auto sprite = Drawing();
  std::string error;
  const std::vector<uint8_t> made = RasterizeSprite(*sprite, 32, 16, error);
  ASSERT_EQ(made.size(), 32u * 16 * 4) << error;
  {
    // The inner scope ends this cache before the next opens the same folder, as a restart would.
    DiskCache cache(dir / "sprites", 1 << 20);
    EXPECT_EQ(CachedSpritePixels(cache, *sprite, 32, 16, error), made);
    EXPECT_TRUE(fs::exists(cache.FileOf(SpritePixelsKey(*sprite, 32, 16))));
  }
  // Another start: what it finds on disk is what it draws (pixels put there by hand show it is
  // not rasterised again), and other sizes and drawings are entries of their own.
  DiskCache cache(dir / "sprites", 1 << 20);
  const std::vector<uint8_t> marked(32 * 16 * 4, 7);
  ASSERT_TRUE(cache.Write(SpritePixelsKey(*sprite, 32, 16), marked));
  EXPECT_EQ(CachedSpritePixels(cache, *sprite, 32, 16, error), marked);
  EXPECT_EQ(CachedSpritePixels(cache, *sprite, 16, 8, error), RasterizeSprite(*sprite, 16, 8, error));
  const auto other = Drawing("#f03030");
  EXPECT_EQ(CachedSpritePixels(cache, *other, 32, 16, error), RasterizeSprite(*other, 32, 16, error));
  EXPECT_NE(SpritePixelsKey(*other, 32, 16), SpritePixelsKey(*sprite, 32, 16));
  // Both sizes take 2048 bytes, so a check on the entry's length could not tell them apart; the
  // key has to.
  EXPECT_NE(SpritePixelsKey(*sprite, 16, 32), SpritePixelsKey(*sprite, 32, 16));
  // With the rasteriser's version in the key, pixels made by another version are not found rather
  // than wrongly reused.
  EXPECT_NE(SpritePixelsKey(*sprite, 32, 16).find(SpriteRasteriserVersion()), std::string::npos);
}

bool SvgLibraryOpen() {
  // RTLD_NOLOAD returns a handle only if the library is already loaded, so asking does not load
  // it. A handle found this way adds a reference, which dlclose gives back.
  void* handle = dlopen("librsvg-2.so.2", RTLD_NOW | RTLD_NOLOAD);
  if (handle) dlclose(handle);
  return handle != nullptr;
}

// Pixels from the cache never open librsvg (and the libraries it pulls in); the first sprite
// that must be rasterised does.
TEST(SpriteCache, PixelsFromTheCacheNeverOpenTheSvgLibrary) {
  if (SvgLibraryOpen()) GTEST_SKIP() << "an earlier test in this process opened it (CTest runs each test alone)";
  testing::TempDir dir;
  DiskCache cache(dir / "sprites", 1 << 20);
  // Made before the library is checked, so building a sprite must not open it either.
  const auto sprite = Drawing();
  const std::vector<uint8_t> kept(32 * 16 * 4, 9);
  ASSERT_TRUE(cache.Write(SpritePixelsKey(*sprite, 32, 16), kept));
  std::string error;
  EXPECT_EQ(CachedSpritePixels(cache, *sprite, 32, 16, error), kept);
  EXPECT_FALSE(SvgLibraryOpen());
  // No entry exists at this size, so this lookup has to rasterise.
  EXPECT_EQ(CachedSpritePixels(cache, *sprite, 16, 8, error).size(), 16u * 8 * 4) << error;
  EXPECT_TRUE(SvgLibraryOpen());
}

// A good entry's file with other stored bytes, packed with zstd, under a checksum that matches.
std::string Repacked(const std::string& good, const std::string& stored) {
  // The header takes 56 bytes: these 40, then the length at 40, the checksum at 48 and the packing
  // at 52, with the numbers in the machine's byte order. The stored bytes follow.
  std::string file = good.substr(0, 40);  // the mark and the key's digest
  const uint64_t length = stored.size();
  // Taken over the bytes as stored, not as unpacked, so a bad frame gets past the checksum and has
  // to be caught when it is unpacked.
  const uint32_t crc = static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(stored.data()), static_cast<uInt>(stored.size())));
  const uint32_t packing = 1;
  file.append(reinterpret_cast<const char*>(&length), 8);
  file.append(reinterpret_cast<const char*>(&crc), 4);
  file.append(reinterpret_cast<const char*>(&packing), 4);
  return file + stored;
}

TEST(SpriteCache, ABrokenTruncatedOrForeignEntryIsLoggedIgnoredAndMadeAgain) {
  const auto sprite = Drawing();
  std::string error;
  const std::vector<uint8_t> made = RasterizeSprite(*sprite, 32, 16, error);
  const std::string key = SpritePixelsKey(*sprite, 32, 16);
  struct Case {
    const char* name;
    // Gets the intact file and the intact file of another key, and returns what to write in place
    // of the first.
    std::function<std::string(const std::string& good, const std::string& otherEntry)> spoil;
  };
  const std::vector<Case> cases = {
      {"truncated", [](const std::string& good, const std::string&) { return good.substr(0, good.size() - 100); }},
      {"grown", [](const std::string& good, const std::string&) { return good + "more"; }},
      {"shorter than its header", [](const std::string& good, const std::string&) { return good.substr(0, 20); }},
      {"empty", [](const std::string&, const std::string&) { return std::string(); }},
      {"a flipped byte", [](std::string good, const std::string&) { good[good.size() / 2] ^= 0x10; return good; }},
      {"foreign", [](const std::string& good, const std::string&) { return std::string(good.size(), 'x'); }},
      {"another entry's", [](const std::string&, const std::string& otherEntry) { return otherEntry; }},
      // The header's last four bytes say how the bytes are packed.
      {"packed in an unknown way", [](std::string good, const std::string&) { good[52] = 7; return good; }},
      {"a frame that does not unpack", [](const std::string& good, const std::string&) { return Repacked(good, "\x28\xb5\x2f\xfd\x20\x10zz"); }},
      // Whole, with a good checksum, but claiming 8 GiB: nothing is made room for.
      {"a frame claiming more than any entry", [](const std::string& good, const std::string&) {
         // The explicit length keeps the zero bytes; built from the bare literal, the string would
         // end at the first one.
         return Repacked(good, std::string("\x28\xb5\x2f\xfd\xe0\0\0\0\0\2\0\0\0\1\0\0", 16));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir dir;
    DiskCache cache(dir / "sprites", 1 << 20);
    ASSERT_EQ(CachedSpritePixels(cache, *sprite, 32, 16, error), made);
    // A second intact entry, whose file serves the case that swaps entries.
    ASSERT_EQ(CachedSpritePixels(cache, *sprite, 16, 8, error).size(), 16u * 8 * 4);
    const fs::path file = cache.FileOf(key);
    const std::string good = FileBytes(file);
    WriteBytes(file, c.spoil(good, FileBytes(cache.FileOf(SpritePixelsKey(*sprite, 16, 8)))));
    // Starts after the cache is filled, so only the read of the spoiled file is counted.
    Warnings warnings;
    EXPECT_FALSE(cache.Read(key));
    // ASSERT, because the next line indexes the first warning.
    ASSERT_EQ(warnings.Lines().size(), 1u);
    EXPECT_NE(warnings.Lines()[0].find(file.string()), std::string::npos) << warnings.Lines()[0];
    // The read removes the bad file too, so the lookup below meets a plain miss.
    EXPECT_FALSE(fs::exists(file));
    // Made again and stored whole.
    EXPECT_EQ(CachedSpritePixels(cache, *sprite, 32, 16, error), made);
    // Byte for byte the same, so storing the same pixels again must give the same file.
    EXPECT_EQ(FileBytes(file), good);
  }
}

TEST(SpriteCache, EntriesOfTheWrongSizeAreMadeAgain) {
  testing::TempDir dir;
  DiskCache cache(dir / "sprites", 1 << 20);
  const auto sprite = Drawing();
  const std::string key = SpritePixelsKey(*sprite, 32, 16);
  // Written by the cache itself, so the file is not damaged. It holds 10 bytes where 32 x 16
  // pixels need 2048, which only the requested size can show.
  ASSERT_TRUE(cache.Write(key, std::vector<uint8_t>(10, 1)));
  std::string error;
  Warnings warnings;
  EXPECT_EQ(CachedSpritePixels(cache, *sprite, 32, 16, error), RasterizeSprite(*sprite, 32, 16, error));
  EXPECT_EQ(warnings.Lines().size(), 1u);
  EXPECT_EQ(cache.Read(key)->size(), 32u * 16 * 4);
}

// Bytes that do not pack: their file is their size and its header.
std::vector<uint8_t> Noise(size_t n, uint32_t seed) {
  std::vector<uint8_t> bytes(n);
  for (uint8_t& b : bytes) {
    // Unsigned arithmetic wraps at 32 bits, and the same seed gives the same bytes.
    seed = seed * 1664525u + 1013904223u;
    // Takes the top byte because the low bits of such a generator repeat quickly; the lowest just
    // alternates. From seed 0 the first state is 1013904223, which gives 60.
    b = static_cast<uint8_t>(seed >> 24);
  }
  return bytes;
}

// Pixels are stored packed; bytes that packing cannot shrink are stored as they are, which is
// also how files of earlier versions hold them, so those still read.
TEST(SpriteCache, EntriesArePackedAndUnpackedBytesStillRead) {
  testing::TempDir dir;
  // 16 MiB holds everything written here even unpacked, so nothing is dropped for space.
  DiskCache cache(dir / "sprites", 1 << 24);
  const auto sprite = Drawing();
  std::string error;
  const std::vector<uint8_t> pixels = CachedSpritePixels(cache, *sprite, 512, 256, error);
  ASSERT_EQ(pixels.size(), 512u * 256 * 4) << error;
  // The pixels take 524288 bytes, so the file must stay under 26214.
  EXPECT_LT(fs::file_size(cache.FileOf(SpritePixelsKey(*sprite, 512, 256))), pixels.size() / 20);
  const std::vector<uint8_t> flat(1 << 20, 200), noise = Noise(4096, 1);
  ASSERT_TRUE(cache.Write("flat", flat));
  ASSERT_TRUE(cache.Write("noise", noise));
  EXPECT_LT(fs::file_size(cache.FileOf("flat")), 1000u);
  // 4096 + 56 = 4152 exactly, which shows the noise was stored as it is.
  EXPECT_EQ(fs::file_size(cache.FileOf("noise")), noise.size() + 56);
  // A new cache on the same folder, so the reads below cannot lean on anything the first one holds
  // in memory.
  DiskCache again(dir / "sprites", 1 << 24);
  EXPECT_EQ(CachedSpritePixels(again, *sprite, 512, 256, error), pixels);
  EXPECT_EQ(again.Read("flat"), flat);
  EXPECT_EQ(again.Read("noise"), noise);
}

TEST(SpriteCache, TheFolderStaysWithinItsBudgetDroppingWhatWasUsedLeast) {
  testing::TempDir dir;
  const size_t entry = 4096;
  // 4 x 4152 = 16608 bytes. Noise is used for the entries because it does not pack, which keeps
  // their file size predictable.
  const uint64_t budget = 4 * (entry + 56);  // four entries and their headers
  DiskCache cache(dir / "sprites", budget);
  const auto age = [&](const std::string& key, int minutes) {
    // Backdates the file, since entries written moments apart would hardly differ in age. Entry 0
    // becomes 100 minutes old and entry 3 becomes 97.
    fs::last_write_time(cache.FileOf(key), fs::file_time_type::clock::now() - std::chrono::minutes(minutes));
  };
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(cache.Write("entry " + std::to_string(i), Noise(entry, static_cast<uint32_t>(i))));
    age("entry " + std::to_string(i), 100 - i);  // entry 0 the oldest
  }
  // Reading entry 0 makes it the most recently used.
  ASSERT_TRUE(cache.Read("entry 0"));
  ASSERT_TRUE(cache.Write("entry 4", Noise(entry, 4)));
  uint64_t total = 0;
  // Adds up whatever lies in the folder, so any other file left there would count against the
  // budget too.
  for (const auto& e : fs::directory_iterator(dir / "sprites")) total += e.file_size();
  EXPECT_LE(total, budget);
  EXPECT_TRUE(cache.Read("entry 0"));
  EXPECT_TRUE(cache.Read("entry 4"));
  EXPECT_FALSE(fs::exists(cache.FileOf("entry 1")));
  // Dropping entry 1 alone would make room for entry 4, yet entry 2 is expected to go as well:
  // clearing goes further than the bare minimum. Entry 3 is left unchecked.
  EXPECT_FALSE(fs::exists(cache.FileOf("entry 2")));
}

TEST(SpriteCache, AFolderThatCannotBeWrittenOnlyMisses) {
  testing::TempDir dir;
  // A plain file at this path stops the folder from being made, even for a user whom permission
  // bits would not stop.
  WriteBytes(dir / "sprites", "a file where the folder would be");
  DiskCache cache(dir / "sprites", 1 << 20);
  const auto sprite = Drawing();
  std::string error;
  Warnings warnings;
  // A cache that cannot store must not cost the caller its pixels.
  EXPECT_EQ(CachedSpritePixels(cache, *sprite, 32, 16, error), RasterizeSprite(*sprite, 32, 16, error));
  // The second lookup misses as well but must add no second warning.
  EXPECT_EQ(CachedSpritePixels(cache, *sprite, 32, 16, error).size(), 32u * 16 * 4);
  EXPECT_EQ(warnings.Lines().size(), 1u);  // said once
  EXPECT_FALSE(cache.Read(SpritePixelsKey(*sprite, 32, 16)));
  DiskCache none({}, 1 << 20);  // no cache folder known
  EXPECT_EQ(CachedSpritePixels(none, *sprite, 32, 16, error).size(), 32u * 16 * 4);
}

}  // namespace
}  // namespace wopple
