#pragma once
#include <filesystem>

namespace wopple {

class World;

struct PlatformServicesOptions {
  // A player sits at the screen: links and shares go to the desktop and the games service asks
  // the player in overlays. Otherwise (headless, offscreen, tests) the twins answer.
  bool desktop = false;
  std::filesystem::path dataDir;  // the desktop games service keeps "games.sqlite3" here
};

// Boots the games service, the share sheet and the URL opener for the game: reads
// config/links.json and config/games.json (ContentError when one is faulty), sets GameLinks and
// GPGSIds, and adds the services to the world.
void AddPlatformServices(World& world, const std::filesystem::path& contentRoot,
                         const PlatformServicesOptions& options);

}  // namespace wopple
