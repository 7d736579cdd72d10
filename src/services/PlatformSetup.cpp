/*
 * Prepares the links and leaderboard id, then gives the world its notices, URL opener, share sheet
 * and games service. The desktop option picks between desktop implementations and headless ones,
 * and callers reach either through the same interface.
 */
#include "services/PlatformSetup.h"

#include <memory>

#include "platform/engine/World.h"
#include "platform/games/DesktopGamesService.h"
#include "platform/games/HeadlessGamesService.h"
#include "platform/os/DesktopShareSheet.h"
#include "platform/os/DesktopUrlOpener.h"
#include "platform/os/HeadlessShareSheet.h"
#include "platform/os/HeadlessUrlOpener.h"
#include "platform/ui/Notices.h"
#include "services/GPGSIds.h"
#include "services/GameLinks.h"

namespace wopple {

void AddPlatformServices(World& world, const std::filesystem::path& contentRoot,
                         const PlatformServicesOptions& options) {
  // Both files are read before any service is added, so a ContentError leaves the world without a
  // partial set.
  GameLinks::Configure(LoadGameLinks(contentRoot));
  LoadGPGSIds(contentRoot);
  // What a share or a rate button did is said on screen, window or not (headless, for tests).
  world.AddService(std::make_unique<Notices>(world));
  if (options.desktop) {
    // The interface is named explicitly so that GetService<UrlOpener> finds the service whichever
    // implementation was chosen.
    world.AddService<UrlOpener>(std::make_unique<DesktopUrlOpener>());
    world.AddService<ShareSheet>(std::make_unique<DesktopShareSheet>());
    DesktopGamesService::AddTo(world, options.dataDir / "games.sqlite3", DesktopGamesService::LocalPlayerName());
  } else {
    world.AddService<UrlOpener>(std::make_unique<HeadlessUrlOpener>());
    world.AddService<ShareSheet>(std::make_unique<HeadlessShareSheet>());
    world.AddService<GamesService>(std::make_unique<HeadlessGamesService>());
  }
}

}  // namespace wopple
