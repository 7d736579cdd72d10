#pragma once
#include <cstdlib>
#include <filesystem>

namespace wopple::testing {

// Gives a test's own content folder the game's configuration (the store's check keys, the
// advertising ids), which every boot of the game reads.
inline void CopyGameConfig(const std::filesystem::path& contentRoot) {
  const std::filesystem::path from = std::filesystem::path(std::getenv("WOPPLE_CONTENT")) / "config";
  std::filesystem::create_directories(contentRoot / "config");
  for (const auto& e : std::filesystem::directory_iterator(from))
    std::filesystem::copy_file(e.path(), contentRoot / "config" / e.path().filename(),
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace wopple::testing
