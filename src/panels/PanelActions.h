#pragma once

namespace wopple {

class World;

// The calls into the services that the main menu and the results panel share: the leaderboard,
// the store rating link, and the new track look of a retry or a continuation.
void ShowLeaderboard();
void OpenStoreRating(World& world);
void ChangeTrackTheme();
// A new best score goes to the leaderboard.
void PostBestScore();

}  // namespace wopple
