#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/games/GamesOverlay.h"
#include "platform/games/GamesService.h"
#include "platform/games/LeaderboardFile.h"

namespace wopple {

// The games service on a desktop, for the one player at it: a sign-in asks the player in an
// overlay (sign in or not now), and the answer, like every completion, arrives on a later frame.
// The signed-in state and every best score live in a LeaderboardFile, so both survive restarts;
// the leaderboard screen shows the top ten and the player's own rank, the achievements screen
// says there are none yet. Without a renderer (offscreen tests aside) the overlays are not drawn,
// but their objects exist and answer clicks all the same.
class DesktopGamesService : public GamesService {
 public:
  // `file` is opened at once: a broken one is reported and moved aside; when none can be had the
  // service stays signed out and every sign-in and report fails (one log line, nothing thrown).
  DesktopGamesService(World& world, const std::filesystem::path& file, std::string player);
  // Adds one to the world as its games service.
  static DesktopGamesService& AddTo(World& world, const std::filesystem::path& file, std::string player);
  // The desktop's name for the player at it: the login name, else "Player".
  static std::string LocalPlayerName();

  void SetDebugLogging(bool on) override { debugLogging_ = on; }
  void Activate() override;
  bool IsAuthenticated() const override;
  void Authenticate(Completion done) override;
  void ReportScore(int64_t score, const std::string& leaderboardId, Completion done) override;
  void ShowLeaderboardUI(const std::string& leaderboardId) override;
  void ShowAchievementsUI() override;

  // The player's choices on the overlays (their buttons call these).
  void AcceptSignIn();
  void DeclineSignIn();
  void CloseScreen();

  void BeginFrame(World& world) override;

  const GamesOverlay& overlay() const { return overlay_; }
  const std::string& player() const { return player_; }
  // Null when no file could be had.
  LeaderboardFile* leaderboard() { return file_.get(); }

 private:
  void Show(GamesOverlay overlay);
  // Takes down the screen on show, if any; a sign-in question left unanswered counts as not now.
  void DropScreen();
  void AnswerSignIns(bool success);
  template <class... Args>
  void Log(const char* format, const Args&... args) const;

  World& world_;
  std::unique_ptr<LeaderboardFile> file_;
  std::string player_;
  bool activated_ = false;
  bool signedIn_ = false;
  std::vector<Completion> signInsWaiting_;
  GamesOverlay overlay_;
};

}  // namespace wopple
