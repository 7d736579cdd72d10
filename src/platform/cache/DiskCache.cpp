#include "platform/cache/DiskCache.h"

#include <sha2.h>
#include <unistd.h>
#include <zlib.h>
#include <zstd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

namespace wopple {

namespace fs = std::filesystem;

namespace {

constexpr char kMark[8] = {'W', 'O', 'P', 'C', 'A', 'C', 'H', '1'};
constexpr const char* kSuffix = ".entry";

using Digest = std::array<uint8_t, SHA256_DIGEST_LENGTH>;

// What precedes an entry's bytes in its file (in this machine's byte order: another machine's
// file is foreign and fails the checks).
struct Header {
  char mark[8];
  uint8_t key[SHA256_DIGEST_LENGTH];
  uint64_t length;  // of the bytes stored, packed or not
  uint32_t crc;  // of the bytes stored
  uint32_t packing;  // how they are stored: kRaw (files of earlier versions) or kZstd
};
static_assert(sizeof(Header) == 56);

constexpr uint32_t kRaw = 0;
constexpr uint32_t kZstd = 1;
// Sprite pixels are mostly flat colour and clear: zstd's quickest level packs them some 50 to
// 1000 times (a 1080x1920 panel's raw pixels passed the folder's budget, so every start made
// them again), and unpacks them quicker than the raw file could be read.
constexpr int kZstdLevel = 1;

std::vector<uint8_t> Packed(const std::vector<uint8_t>& bytes) {
  std::vector<uint8_t> packed(ZSTD_compressBound(bytes.size()));
  const size_t n = ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), kZstdLevel);
  if (ZSTD_isError(n)) return {};
  packed.resize(n);
  return packed;
}

// More than any entry holds (the largest sprite, 4096 pixels square, is 64 MiB): a broken frame
// that claims more is not made room for.
constexpr unsigned long long kMostUnpacked = 1ull << 28;

// The bytes a zstd frame holds; nothing when it is not a whole frame that says its size.
std::optional<std::vector<uint8_t>> Unpacked(const std::vector<uint8_t>& packed) {
  const unsigned long long size = ZSTD_getFrameContentSize(packed.data(), packed.size());
  if (size == ZSTD_CONTENTSIZE_ERROR || size == ZSTD_CONTENTSIZE_UNKNOWN || size > kMostUnpacked)
    return std::nullopt;
  std::vector<uint8_t> bytes(size);
  const size_t n = ZSTD_decompress(bytes.data(), bytes.size(), packed.data(), packed.size());
  if (ZSTD_isError(n) || n != size) return std::nullopt;
  return bytes;
}

Digest DigestOf(const std::string& key) {
  SHA2_CTX context;
  SHA256Init(&context);
  SHA256Update(&context, reinterpret_cast<const uint8_t*>(key.data()), key.size());
  Digest digest;
  SHA256Final(digest.data(), &context);
  return digest;
}

uint32_t CrcOf(const std::vector<uint8_t>& bytes) {
  uLong crc = crc32(0L, Z_NULL, 0);
  // zlib takes at most 4 GiB at a time; entries are far smaller, but the loop costs nothing.
  for (size_t at = 0; at < bytes.size();) {
    const size_t n = std::min<size_t>(bytes.size() - at, size_t{1} << 30);
    crc = crc32(crc, bytes.data() + at, static_cast<uInt>(n));
    at += n;
  }
  return static_cast<uint32_t>(crc);
}

}  // namespace

DiskCache::DiskCache(fs::path folder, uint64_t maxBytes) : folder_(std::move(folder)), maxBytes_(maxBytes) {}

namespace {
fs::path FileIn(const fs::path& folder, const Digest& digest) {
  std::string name;
  for (uint8_t b : digest) name += fmt::format("{:02x}", b);
  return folder / (name + kSuffix);
}
}  // namespace

fs::path DiskCache::FileOf(const std::string& key) const { return FileIn(folder_, DigestOf(key)); }

bool DiskCache::Holds(const std::string& key) const {
  if (folder_.empty()) return false;
  std::error_code error;
  return fs::is_regular_file(FileOf(key), error);
}

std::optional<std::vector<uint8_t>> DiskCache::Read(const std::string& key) {
  if (folder_.empty()) return std::nullopt;
  const std::lock_guard lock(mutex_);
  const Digest digest = DigestOf(key);  // of the whole key, a drawing's bytes with it: once a read
  const fs::path file = FileIn(folder_, digest);
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;  // not made yet: the usual miss, not worth a line
  std::error_code error;
  const uint64_t size = fs::file_size(file, error);
  Header h{};
  const char* fault = nullptr;
  std::vector<uint8_t> bytes;
  if (error || size < sizeof(Header) || !in.read(reinterpret_cast<char*>(&h), sizeof h)) fault = "shorter than its header";
  else if (std::memcmp(h.mark, kMark, sizeof kMark) != 0) fault = "not one of our cache files";
  else if (std::memcmp(h.key, digest.data(), digest.size()) != 0) fault = "made for another entry";
  else if (h.length != size - sizeof(Header)) fault = "truncated or grown (its length does not match)";
  else if (h.packing != kRaw && h.packing != kZstd) fault = "packed in a way this game does not know";
  else {
    bytes.resize(h.length);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
      fault = "unreadable";
    else if (CrcOf(bytes) != h.crc) fault = "broken (its checksum does not match)";
    else if (h.packing == kZstd) {
      if (std::optional<std::vector<uint8_t>> unpacked = Unpacked(bytes)) bytes = std::move(*unpacked);
      else fault = "broken (it does not unpack)";
    }
  }
  in.close();
  if (fault) {
    spdlog::warn("cache: {} is {}; it is removed and made again", file.string(), fault);
    fs::remove(file, error);
    if (bytes_ && !error) *bytes_ -= std::min(*bytes_, size);
    return std::nullopt;
  }
  // Read now: the last to go when the folder is over its budget.
  fs::last_write_time(file, fs::file_time_type::clock::now(), error);
  return bytes;
}

bool DiskCache::Write(const std::string& key, const std::vector<uint8_t>& bytes) {
  if (folder_.empty()) return false;
  const std::lock_guard lock(mutex_);
  std::error_code error;
  fs::create_directories(folder_, error);
  const Digest digest = DigestOf(key);
  const fs::path file = FileIn(folder_, digest);
  // A name of this process's own, so two copies of the game writing the same entry never mix.
  const fs::path temporary = folder_ / fmt::format(".{}.{}.{}.tmp", file.stem().string(), getpid(), temporaries_++);
  const std::vector<uint8_t> packed = Packed(bytes);
  const bool pack = !packed.empty() && packed.size() < bytes.size();
  const std::vector<uint8_t>& stored = pack ? packed : bytes;
  Header h{};
  std::memcpy(h.mark, kMark, sizeof kMark);
  std::memcpy(h.key, digest.data(), digest.size());
  h.length = stored.size();
  h.crc = CrcOf(stored);
  h.packing = pack ? kZstd : kRaw;
  bool ok = false;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    ok = out && out.write(reinterpret_cast<const char*>(&h), sizeof h) &&
         out.write(reinterpret_cast<const char*>(stored.data()), static_cast<std::streamsize>(stored.size()));
    out.close();
    ok = ok && !out.fail();
  }
  if (ok) {
    fs::rename(temporary, file, error);
    ok = !error;
  }
  if (!ok) {
    fs::remove(temporary, error);
    if (!warnedWrite_) spdlog::warn("cache: cannot write in {}; drawings are made again at each start", folder_.string());
    warnedWrite_ = true;
    return false;
  }
  KeepWithinBudget(file);
  return true;
}

void DiskCache::KeepWithinBudget(const fs::path& written) {
  struct File {
    fs::path path;
    fs::file_time_type time;
    uint64_t size;
  };
  std::error_code error;
  const uint64_t writtenSize = fs::file_size(written, error);
  if (bytes_) {
    *bytes_ += error ? 0 : writtenSize;
    if (*bytes_ <= maxBytes_) return;
  }
  // Counted once at the first write, and again when over the budget.
  std::vector<File> files;
  uint64_t total = 0;
  const auto now = fs::file_time_type::clock::now();
  for (const fs::directory_entry& e : fs::directory_iterator(folder_, error)) {
    std::error_code fileError;
    const uint64_t size = e.file_size(fileError);
    const fs::file_time_type time = e.last_write_time(fileError);
    if (fileError) continue;
    // What a copy of the game stopped halfway through writing.
    if (e.path().extension() == ".tmp" && now - time > std::chrono::hours(1)) fs::remove(e.path(), fileError);
    if (e.path().extension() != kSuffix) continue;
    files.push_back({e.path(), time, size});
    total += size;
  }
  if (total > maxBytes_) {
    std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.time < b.time; });
    // Down to three quarters, so the next few writes do not count the folder again.
    for (const File& f : files) {
      if (total <= maxBytes_ / 4 * 3) break;
      if (f.path == written) continue;
      if (fs::remove(f.path, error)) total -= f.size;
    }
  }
  bytes_ = total;
}

fs::path UserCacheFolder() {
  // A relative XDG_CACHE_HOME is to be ignored, as the XDG rules say.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/') return fs::path(xdg) / "wopple";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache" / "wopple";
  return {};
}

}  // namespace wopple
