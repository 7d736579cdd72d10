#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

namespace wopple::bench {

// A store folder of its own for each game a benchmark boots, removed afterwards.
struct DataDir {
  std::filesystem::path path;
  DataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wopple-bench-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~DataDir() { std::filesystem::remove_all(path); }
};

}  // namespace wopple::bench
