#include "panels/PanelActions.h"

#include <spdlog/spdlog.h>

namespace wopple {

void ShowLeaderboard() { spdlog::info("leaderboard: no games service in this build"); }

void OpenStoreRating(World&) { spdlog::info("store rating: no link table in this build"); }

void ChangeTrackTheme() {}

void PostBestScore() {}

}  // namespace wopple
