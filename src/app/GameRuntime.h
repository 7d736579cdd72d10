#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/content/AssetLibrary.h"
#include "platform/content/ContentLibrary.h"
#include "platform/engine/World.h"
#include "stats/StatsDay.h"

namespace wopple {

struct RuntimeOptions {
  std::filesystem::path contentDir;  // empty: FindContentDir()
  std::filesystem::path dataDir;     // empty: the per-user data folder
  uint64_t seed = 0;
  bool withStore = true;
  bool recordRuns = true;  // with the store: every run's replay, the last and the best kept beside it
  bool desktopServices = false;  // links, shares and the games service reach the desktop (a window)
  WallClock wallClock;  // what dates the stats; empty: the system's clock
};

// Everything a run of the game needs besides drawing: the registered components, the checked
// content, the world with its seed and the progress store. The app, the headless harness and the
// tests all boot through this one path.
class GameRuntime {
 public:
  // Throws ContentError (bad content) or PrefStoreError (no usable store).
  explicit GameRuntime(const RuntimeOptions& options);
  ~GameRuntime();
  GameRuntime(const GameRuntime&) = delete;
  GameRuntime& operator=(const GameRuntime&) = delete;
  World& world() { return *world_; }
  ContentLibrary& content() { return *content_; }
  AssetLibrary& assets() { return *assets_; }
  // Builds a scene of the content into the world, the game's class-wide state put back to its
  // start first (ResetClassWideState); false (and a log line) when there is no such scene.
  bool LoadScene(const std::string& name);
  // Parses every drawing of content in full (sprites and SVG textures), which loading leaves to
  // the first time each is drawn; one line naming the file for each that cannot be read.
  std::vector<std::string> CheckDrawings() const;

 private:
  std::unique_ptr<AssetLibrary> assets_;
  std::unique_ptr<ContentLibrary> content_;
  std::unique_ptr<World> world_;
};

// --content, else $WOPPLE_CONTENT, else the installed content beside the binary (games/../share/wopple),
// else the content folder the program was built from.
std::filesystem::path FindContentDir(const std::filesystem::path& given);
// $XDG_CACHE_HOME/wopple, else ~/.cache/wopple: short-lived files such as shared screenshots.
std::filesystem::path DefaultCacheDir();
// Registers every component type and asset kind of the engine and the game.
void RegisterEverything(ComponentRegistry& registry, AssetLibrary& assets);

}  // namespace wopple
