#pragma once
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace wopple {

// Bytes that are costly to make, kept in files between starts: one file per entry, named by the
// SHA-256 of its key (any bytes: what made the entry and the version of what made it). A file
// holds a header (a mark, the key's digest, the length and a CRC-32 of what is stored, and how
// it is packed) and the bytes packed with zstd (or as they are, where packing saves nothing, and
// in files of earlier versions, which stay good), so a broken,
// truncated or foreign file is found when read, logged, removed and made again by the caller.
// Writes go to a temporary file renamed into place, so a reader (another copy of the game) never
// sees half an entry. The folder is kept under `maxBytes`: past it, the entries read or written
// least recently go first. Nothing here ever stops the game: a folder that cannot be made or
// written is logged once and the cache just misses.
class DiskCache {
 public:
  DiskCache(std::filesystem::path folder, uint64_t maxBytes);

  // The bytes stored under `key`; nothing when there are none or the file is not a good entry.
  std::optional<std::vector<uint8_t>> Read(const std::string& key);
  // Whether a file is kept under `key` (it is not read: a broken one is found when it is).
  bool Holds(const std::string& key) const;
  // Stores `bytes` under `key`; false (logged) when the file could not be written.
  bool Write(const std::string& key, const std::vector<uint8_t>& bytes);

  const std::filesystem::path& folder() const { return folder_; }
  // The file an entry lives in (tests break them on purpose).
  std::filesystem::path FileOf(const std::string& key) const;

 private:
  void KeepWithinBudget(const std::filesystem::path& written);
  std::filesystem::path folder_;
  uint64_t maxBytes_;
  std::optional<uint64_t> bytes_;  // the entries' files, counted on the first write
  bool warnedWrite_ = false;
  uint64_t temporaries_ = 0;
  std::mutex mutex_;  // a worker thread may rasterise too
};

// The user's cache folder for the game: $XDG_CACHE_HOME/wopple (when absolute), else
// ~/.cache/wopple; empty when neither is known.
std::filesystem::path UserCacheFolder();

}  // namespace wopple
