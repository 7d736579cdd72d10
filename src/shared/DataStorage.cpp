#include "shared/DataStorage.h"

#include <climits>
#include <string>

#include "shared/GameConstants.h"
#include "shared/SealedPrefs.h"

#include <spdlog/spdlog.h>

namespace wopple {

using C = GameConstants;

namespace {

// What the game itself ever stores under a key, and what it reads instead of anything else.
struct Range {
  int defaultValue;
  int min;
  int max;
};
constexpr Range kCount{0, 0, INT_MAX};  // best score, balance: counters that saturate, never negative
constexpr Range kLightMode{C::GAME_OFF, C::GAME_OFF, C::GAME_ON};
constexpr Range kPurchased{C::GAME_OFF, C::GAME_OFF, C::GAME_ON};
constexpr Range kBallIndex{0, 0, C::BALL_COUNT - 1};
constexpr Range kMission{1, 1, C::MISSION_COUNT + 1};  // 29 once every mission is done
constexpr Range kSound{C::GAME_ON, C::GAME_OFF, C::GAME_ON};
constexpr Range kVolume{C::FULL_VOLUME, 0, C::FULL_VOLUME};

// A value that passes its check but lies outside its range was never written by the game: it
// reads as the default, as a failed check does.
int Retrieve(const std::string& key, Range range) {
  const int value = SealedPrefs::GetInt(key, range.defaultValue);
  return value < range.min || value > range.max ? range.defaultValue : value;
}

// The volumes are newer than the rest of the store: a broken one is worth a line in the log,
// since the player would otherwise wonder why a set volume came back full.
int RetrieveReported(const std::string& key, Range range) {
  if (!SealedPrefs::Has(key)) return range.defaultValue;
  const int value = SealedPrefs::GetInt(key, range.min - 1);
  if (value >= range.min && value <= range.max) return value;
  spdlog::warn("the stored \"{}\" fails its check or lies outside {}..{}; {} is used", key, range.min, range.max,
               range.defaultValue);
  return range.defaultValue;
}

std::string BallKey(int index) { return C::PLAYER_PREF_BALL_PURCHASED + std::to_string(index); }

}  // namespace

void DataStorage::StoreBestScore(int score) { SealedPrefs::SetInt(C::PLAYER_PREF_BEST_SCORE, score); }
int DataStorage::RetrieveBestScore() { return Retrieve(C::PLAYER_PREF_BEST_SCORE, kCount); }

void DataStorage::StoreCollectedDiamonds(int d) { SealedPrefs::SetInt(C::PLAYER_PREF_DIAMONDS_COLLECTED, d); }
int DataStorage::RetrieveCollectedDiamonds() { return Retrieve(C::PLAYER_PREF_DIAMONDS_COLLECTED, kCount); }

void DataStorage::StoreEnableLightMode(int s) { SealedPrefs::SetInt(C::PLAYER_PREF_ENABLE_LIGHT_MODE, s); }
int DataStorage::RetrieveEnableLightMode() { return Retrieve(C::PLAYER_PREF_ENABLE_LIGHT_MODE, kLightMode); }

void DataStorage::StoreBallPurchased(int index, int value) { SealedPrefs::SetInt(BallKey(index), value); }
int DataStorage::RetrieveBallPurchased(int index) { return Retrieve(BallKey(index), kPurchased); }

void DataStorage::StoreSelectedBallIndex(int i) { SealedPrefs::SetInt(C::PLAYER_PREF_SELECTED_BALL_INDEX, i); }
int DataStorage::RetrieveSelectedBallIndex() { return Retrieve(C::PLAYER_PREF_SELECTED_BALL_INDEX, kBallIndex); }

void DataStorage::StoreCurrentMissionNumber(int n) { SealedPrefs::SetInt(C::PLAYER_PREF_CURRENT_MISSION_NUMBER, n); }
int DataStorage::RetrieveCurrentMissionNumber() { return Retrieve(C::PLAYER_PREF_CURRENT_MISSION_NUMBER, kMission); }

void DataStorage::StoreEnableSound(int v) { SealedPrefs::SetInt(C::PLAYER_PREF_ENABLE_SOUND, v); }
int DataStorage::RetrieveEnableSound() { return Retrieve(C::PLAYER_PREF_ENABLE_SOUND, kSound); }

void DataStorage::StoreMusicVolume(int p) { SealedPrefs::SetInt(C::PLAYER_PREF_MUSIC_VOLUME, p); }
int DataStorage::RetrieveMusicVolume() { return RetrieveReported(C::PLAYER_PREF_MUSIC_VOLUME, kVolume); }

void DataStorage::StoreEffectsVolume(int p) { SealedPrefs::SetInt(C::PLAYER_PREF_EFFECTS_VOLUME, p); }
int DataStorage::RetrieveEffectsVolume() { return RetrieveReported(C::PLAYER_PREF_EFFECTS_VOLUME, kVolume); }

void DataStorage::StoreEnableGhost(int v) { SealedPrefs::SetInt(C::PLAYER_PREF_ENABLE_GHOST, v); }
int DataStorage::RetrieveEnableGhost() { return Retrieve(C::PLAYER_PREF_ENABLE_GHOST, kSound); }

void DataStorage::StoreDailyBest(int day, int score) {
  const Moment both;  // the day and its score go together
  SealedPrefs::SetInt(C::PLAYER_PREF_DAILY_BEST_DAY, day);
  SealedPrefs::SetInt(C::PLAYER_PREF_DAILY_BEST_SCORE, score);
}

int DataStorage::RetrieveDailyBest(int day) {
  if (Retrieve(C::PLAYER_PREF_DAILY_BEST_DAY, {-1, 0, INT_MAX}) != day) return 0;
  return Retrieve(C::PLAYER_PREF_DAILY_BEST_SCORE, kCount);
}

}  // namespace wopple
