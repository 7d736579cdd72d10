/*
 * Provides sign-in and leaderboards for one local player, backed by a file and shown as overlay
 * screens in the world. Until Activate is called, requests fail or do nothing. A sign-in request
 * waits in signInsWaiting_ until a button, the back key or the loss of the screen settles it, and
 * results are handed over through Complete. At most one overlay is held at a time, and replacing
 * or losing a sign-in question counts as a refusal.
 */
#include "platform/games/DesktopGamesService.h"

#include "platform/ui/Button.h"

#include "platform/input/Input.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <spdlog/spdlog.h>

#include "platform/engine/World.h"
#include "platform/prefs/DatabaseFile.h"

namespace wopple {

DesktopGamesService::DesktopGamesService(World& world, const std::filesystem::path& file, std::string player)
    : world_(world), player_(std::move(player)) {
  try {
    file_ = LeaderboardFile::Open(file);
    signedIn_ = file_->IsSignedIn(player_);
  } catch (const DatabaseFileError& e) {
    // A file that cannot be opened does not stop the game: file_ stays null, sign-in and score
    // reports then fail, and the leaderboard screen opens without entries.
    spdlog::error("Games service: {}; the leaderboard is not available", e.what());
  }
}

DesktopGamesService& DesktopGamesService::AddTo(World& world, const std::filesystem::path& file,
                                                std::string player) {
  auto service = std::make_unique<DesktopGamesService>(world, file, std::move(player));
  DesktopGamesService& s = *service;
  // Registered under the base type, so GetService finds it as GamesService and not by this class.
  // The world owns it; the returned reference lasts as long as the world keeps its services.
  world.AddService<GamesService>(std::move(service));
  return s;
}

std::string DesktopGamesService::LocalPlayerName() {
  // Tries the account name of the effective user, then the USER variable, then a fixed name; empty
  // strings count as missing. The name is copied into the result, as getpwuid may reuse its
  // storage.
  if (const passwd* entry = getpwuid(geteuid()); entry && entry->pw_name && *entry->pw_name) return entry->pw_name;
  if (const char* user = std::getenv("USER"); user && *user) return user;
  return "Player";
}

template <class... Args>
void DesktopGamesService::Log(const char* format, const Args&... args) const {
  // The message is formatted only when logging is on. The format arrives as a plain pointer, so
  // fmt checks it at run time.
  if (debugLogging_) spdlog::info("Games service: {}", fmt::format(fmt::runtime(format), args...));
}

void DesktopGamesService::Activate() {
  activated_ = true;
  Log("active for {}, {}", player_, signedIn_ ? "signed in" : "signed out");
}

// A sign-in remembered in the file does not count until Activate has been called.
bool DesktopGamesService::IsAuthenticated() const { return activated_ && signedIn_; }

void DesktopGamesService::Authenticate(Completion done) {
  if (!activated_ || !file_) {
    Complete(std::move(done), false);
    return;
  }
  if (signedIn_) {
    Complete(std::move(done), true);
    return;
  }
  // Queued before the screen is shown. Past the check below no question is up, so the DropScreen
  // inside Show cannot refuse the request just added.
  signInsWaiting_.push_back(std::move(done));
  // A second request while the question is on screen waits for the same answer.
  if (overlay_.screen == GamesOverlay::Screen::SignIn) return;
  Log("asking {} to sign in", player_);
  Show(GamesOverlay::SignIn(world_, player_, [this] { AcceptSignIn(); }, [this] { DeclineSignIn(); }));
}

void DesktopGamesService::AcceptSignIn() {
  // Ignores a press that arrives after the question has been answered or replaced.
  if (overlay_.screen != GamesOverlay::Screen::SignIn) return;
  overlay_.Destroy(world_);
  // The player counts as signed in only if the file could record it; otherwise the waiting
  // requests are told false.
  signedIn_ = file_ && file_->SetSignedIn(player_, true);
  Log(signedIn_ ? "{} signed in" : "{} could not be signed in", player_);
  AnswerSignIns(signedIn_);
}

void DesktopGamesService::DeclineSignIn() {
  if (overlay_.screen != GamesOverlay::Screen::SignIn) return;
  overlay_.Destroy(world_);
  Log("{} did not sign in", player_);
  AnswerSignIns(false);
}

void DesktopGamesService::AnswerSignIns(bool success) {
  // The whole list is taken before the answers go out, so each request is answered once and any
  // added meanwhile waits for the next question.
  auto waiting = std::move(signInsWaiting_);
  signInsWaiting_.clear();
  for (auto& done : waiting) Complete(std::move(done), success);
}

void DesktopGamesService::ReportScore(int64_t score, const std::string& leaderboardId, Completion done) {
  // The tests run left to right, so the file is touched only for a signed-in player and a named
  // board. The time is passed in whole seconds.
  const bool success = IsAuthenticated() && file_ && !leaderboardId.empty() &&
                       file_->Report(leaderboardId, player_, score, static_cast<int64_t>(std::time(nullptr)));
  Log("score {} for {} on {}: {}", score, player_, leaderboardId, success ? "recorded" : "not recorded");
  Complete(std::move(done), success);
}

void DesktopGamesService::ShowLeaderboardUI(const std::string& leaderboardId) {
  if (!activated_) return;
  std::vector<LeaderboardEntry> top;
  std::optional<LeaderboardEntry> own;
  if (file_) {
    top = file_->Top(leaderboardId, GamesOverlay::kRows);
    // Fetched separately because the player may rank below the rows that fit on the screen.
    own = file_->EntryOf(leaderboardId, player_);
  }
  Show(GamesOverlay::Leaderboard(world_, top, own, [this] { CloseScreen(); }));
}

void DesktopGamesService::ShowAchievementsUI() {
  if (activated_) Show(GamesOverlay::Achievements(world_, [this] { CloseScreen(); }));
}

void DesktopGamesService::CloseScreen() {
  // Leaves a sign-in question alone, since removing it here would leave its requests without an
  // answer.
  if (overlay_.screen == GamesOverlay::Screen::Leaderboard || overlay_.screen == GamesOverlay::Screen::Achievements)
    overlay_.Destroy(world_);
}

// One screen at a time: a new one replaces the last (answers are queued, so the order is free).
void DesktopGamesService::Show(GamesOverlay overlay) {
  DropScreen();
  overlay_ = std::move(overlay);
}

void DesktopGamesService::DropScreen() {
  // Noted before Destroy touches the overlay, because the answer is owed only if a question was
  // up.
  const bool wasAsking = overlay_.screen == GamesOverlay::Screen::SignIn;
  overlay_.Destroy(world_);
  if (wasAsking) AnswerSignIns(false);
}

void DesktopGamesService::BeginFrame(World& world) {
  // The screen went with its scene (a reload, a quit): a question on it was not answered.
  if (overlay_.screen != GamesOverlay::Screen::None && !overlay_.root) DropScreen();
  // The back key answers a question "not now" and closes a board, as the screen's own button does.
  if (overlay_.screen != GamesOverlay::Screen::None && overlay_.root)
    if (Input* input = world.GetService<Input>(); input && input->UseBackPress()) {
      const Ref<Button>& button =
          overlay_.screen == GamesOverlay::Screen::SignIn ? overlay_.declineButton : overlay_.closeButton;
      // Runs the button's own handler, so the back key takes the same path as a click:
      // DeclineSignIn for a question, CloseScreen for a board.
      if (Button* b = button.Get(); b && b->onClick) b->onClick();
    }
  // The base step comes last, after the screen checks above have passed on any refusal.
  GamesService::BeginFrame(world);
}

}  // namespace wopple
