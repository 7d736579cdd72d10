#pragma once
#include <array>

#include "platform/engine/Math.h"

namespace wopple {

// The game's fixed vocabulary: tags, screen messages, stored keys, scoring, rewards and prices.
struct GameConstants {
  // Object tags.
  static constexpr const char* TAG_SPAWNER = "Spawner";
  static constexpr const char* TAG_DESTROYER = "Destroyer";
  static constexpr const char* TAG_ENTRY = "Entry";
  static constexpr const char* TAG_JUMPER = "Jumper";
  static constexpr const char* TAG_PLAYER = "Player";
  static constexpr const char* TAG_OBSTACLE = "Obstacle";
  static constexpr const char* TAG_SCOREABLE = "Scoreable";
  static constexpr const char* TAG_DIAMOND = "Diamond";
  static constexpr const char* TAG_WARP_PARTICLE = "WarpParticle";

  // Screen messages, sent with a true/false argument to the main camera's object.
  static constexpr const char* ACTIVATE_GAME_PLAY = "ActivateGamePlay";
  static constexpr const char* ACTIVATE_MAIN_MENU_PANEL = "ActivateMainMenuPanel";
  static constexpr const char* ACTIVATE_GAME_OVER_PANEL = "ActivateGameOverPanel";
  static constexpr const char* ACTIVATE_QUIT_PANEL = "ActivateQuitPanel";
  static constexpr const char* ACTIVATE_GAME_HUD_PANEL = "ActivateGameHUDPanel";
  static constexpr const char* ACTIVATE_SETTINGS_DIALOG = "ActivateSettingsDialog";
  static constexpr const char* ACTIVATE_BALLS_SHOP_PANEL = "ActivateBallsShopPanel";
  static constexpr const char* ACTIVATE_MISSION_COMPLETE_DIALOG = "ActivateMissionCompleteDialog";
  static constexpr const char* ACTIVATE_GAME_CONTINUE_DIALOG = "ActivateGameContinueDialog";
  static constexpr const char* ACTIVATE_GAME_SPLASH_PANEL = "ActivateGameSplashPanel";
  static constexpr const char* ACTIVATE_DIAMONDS_REWARD_DIALOG = "ActivateDiamondsRewardDialog";
  // The pause panel over a run; with true it opens only while a run is being played.
  static constexpr const char* ACTIVATE_PAUSE_PANEL = "ActivatePausePanel";
  static constexpr const char* ACTIVATE_STATS_DIALOG = "ActivateStatsDialog";
  static constexpr const char* ACTIVATE_TRACK_CODE_DIALOG = "ActivateTrackCodeDialog";

  // Stored keys. The light-mode key keeps its historical spelling: stored data depends on it.
  static constexpr const char* PLAYER_PREF_BEST_SCORE = "BestScore";
  static constexpr const char* PLAYER_PREF_DIAMONDS_COLLECTED = "DiamondsCollected";
  static constexpr const char* PLAYER_PREF_ENABLE_LIGHT_MODE = "EanbleLightMode";
  static constexpr const char* PLAYER_PREF_BALL_PURCHASED = "BallPurchased";  // + ball index
  static constexpr const char* PLAYER_PREF_SELECTED_BALL_INDEX = "SelectedBallIndex";
  static constexpr const char* PLAYER_PREF_CURRENT_MISSION_NUMBER = "CurrentMissionNumber";
  static constexpr const char* PLAYER_PREF_ENABLE_SOUND = "EnableSound";
  // The two volumes beside the sound switch, in percent.
  static constexpr const char* PLAYER_PREF_MUSIC_VOLUME = "MusicVolume";
  static constexpr const char* PLAYER_PREF_EFFECTS_VOLUME = "EffectsVolume";
  static constexpr const char* PLAYER_PREF_ENABLE_GHOST = "EnableGhost";  // the best run's ghost in a run
  static constexpr const char* PLAYER_PREF_DAILY_BEST_DAY = "DailyBestDay";      // days since 1970 (UTC)
  static constexpr const char* PLAYER_PREF_DAILY_BEST_SCORE = "DailyBestScore";  // of the day's run on that day
  static constexpr int FULL_VOLUME = 100;

  static constexpr int GAME_ON = 1;
  static constexpr int GAME_OFF = 0;
  // Track units per score point.
  static constexpr float SCORE_UNIT = 5.0f;
  static constexpr int REWARDED_VIDEO_DIAMONDS = 100;
  // The bonus diamond segment among the segment templates; allowed once the score reaches 500.
  static constexpr int DIAMONDS_REWARD_TRACK_INDEX = 28;

  static constexpr int MISSION_COUNT = 28;
  static constexpr int BALL_COUNT = 46;
  // Entry i pays mission number i + 1.
  static constexpr std::array<int, MISSION_COUNT> MISSION_REWARD_DIAMONDS{
      10, 10, 10, 20, 20, 20, 20, 30, 30, 20, 30, 50, 30, 100,
      100, 50, 20, 50, 50, 20, 70, 70, 70, 100, 100, 100, 200, 200};
  // Entry i is the price of ball i; balls 13 to 16 are the free social balls.
  static constexpr std::array<int, BALL_COUNT> DIAMONDS_PER_BALL = [] {
    std::array<int, BALL_COUNT> price{};
    for (int i = 0; i < BALL_COUNT; ++i)
      price[static_cast<size_t>(i)] = i <= 12 ? 100 : i <= 16 ? 0 : i <= 27 ? 500 : i <= 34 ? 300 : 1000;
    return price;
  }();

  static constexpr Color WHITE_COLOR{0.95f, 0.95f, 0.95f, 1};
  static constexpr Color BLACK_COLOR{0.1f, 0.1f, 0.1f, 1};
};

}  // namespace wopple
