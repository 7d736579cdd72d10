/*
 * Keeps the player's progress as plain integers, each under its own key from GameConstants, and
 * passes every call straight to SealedPrefs. A Store and its Retrieve must use the same key. Each
 * Retrieve also names the value to report when nothing is stored yet, so callers need no
 * first-start check.
 */
#include "core/DataStorage.h"

#include <string>

#include "core/GameConstants.h"
#include "core/SealedPrefs.h"

namespace wopple {

using C = GameConstants;

void DataStorage::StoreBestScore(int score) { SealedPrefs::SetInt(C::PLAYER_PREF_BEST_SCORE, score); }
int DataStorage::RetrieveBestScore() { return SealedPrefs::GetInt(C::PLAYER_PREF_BEST_SCORE, 0); }

void DataStorage::StoreCollectedDiamonds(int d) { SealedPrefs::SetInt(C::PLAYER_PREF_DIAMONDS_COLLECTED, d); }
int DataStorage::RetrieveCollectedDiamonds() { return SealedPrefs::GetInt(C::PLAYER_PREF_DIAMONDS_COLLECTED, 0); }

void DataStorage::StoreEnableLightMode(int s) { SealedPrefs::SetInt(C::PLAYER_PREF_ENABLE_LIGHT_MODE, s); }
int DataStorage::RetrieveEnableLightMode() { return SealedPrefs::GetInt(C::PLAYER_PREF_ENABLE_LIGHT_MODE, 0); }

// The index is appended to the key, so each ball has an entry of its own: ball 3 is kept under the
// prefix followed by "3".
void DataStorage::StoreBallPurchased(int index, int value) {
  SealedPrefs::SetInt(C::PLAYER_PREF_BALL_PURCHASED + std::to_string(index), value);
}
int DataStorage::RetrieveBallPurchased(int index) {
  return SealedPrefs::GetInt(C::PLAYER_PREF_BALL_PURCHASED + std::to_string(index), 0);
}

void DataStorage::StoreSelectedBallIndex(int i) { SealedPrefs::SetInt(C::PLAYER_PREF_SELECTED_BALL_INDEX, i); }
int DataStorage::RetrieveSelectedBallIndex() { return SealedPrefs::GetInt(C::PLAYER_PREF_SELECTED_BALL_INDEX, 0); }

void DataStorage::StoreCurrentMissionNumber(int n) { SealedPrefs::SetInt(C::PLAYER_PREF_CURRENT_MISSION_NUMBER, n); }
// Mission numbers start at 1, unlike the zero defaults above.
int DataStorage::RetrieveCurrentMissionNumber() {
  return SealedPrefs::GetInt(C::PLAYER_PREF_CURRENT_MISSION_NUMBER, 1);
}

void DataStorage::StoreEnableSound(int v) { SealedPrefs::SetInt(C::PLAYER_PREF_ENABLE_SOUND, v); }
int DataStorage::RetrieveEnableSound() { return SealedPrefs::GetInt(C::PLAYER_PREF_ENABLE_SOUND, 1); }

}  // namespace wopple
