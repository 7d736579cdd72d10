#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AssetKinds.h"

namespace wopple {

// Sprites, sounds, materials and other files in content, found by kind and name
// ("sprite", "heart" -> content/sprites/heart.svg) and loaded once.
class AssetLibrary {
 public:
  using Loader = AssetLoader;

  explicit AssetLibrary(std::filesystem::path contentRoot) : root_(std::move(contentRoot)) {}

  void RegisterKind(std::string kind, std::string folder, std::vector<std::string> extensions, Loader loader);
  bool HasKind(const std::string& kind) const { return kinds_.count(kind) > 0; }
  // The loaded asset, or nullptr with the reason in `error` (unknown kind, no such file, unreadable).
  std::shared_ptr<void> Get(const std::string& kind, const std::string& name, std::string& error);
  template <class A>
  std::shared_ptr<A> Get(const std::string& name, std::string& error) {
    return std::static_pointer_cast<A>(Get(A::kAssetKind, name, error));
  }
  const std::filesystem::path& root() const { return root_; }
  // Loads every file of every kind, named or not, so a broken file is found before the game
  // starts; each problem names the file.
  void LoadAll(std::vector<std::string>& problems);
  // Every asset of the kind loaded so far.
  std::vector<std::shared_ptr<void>> LoadedOf(const std::string& kind) const;

 private:
  struct Kind {
    std::string folder;
    std::vector<std::string> extensions;
    Loader loader;
  };
  std::filesystem::path root_;
  std::map<std::string, Kind> kinds_;
  std::map<std::pair<std::string, std::string>, std::shared_ptr<void>> loaded_;
};

}  // namespace wopple
