#pragma once

#include "shared/SealedPrefs.h"

namespace wopple {

// The only road to stored progress. Every call reads or writes the store at once; nothing is cached.
// A stored value outside what the game itself ever writes (a negative balance, mission 30, ball 46)
// reads as the default, as a value whose check fails does.
struct DataStorage {
  // Everything one moment of the game stores (the results of a run, a paid mission, a bought ball)
  // is kept together or not at all, whenever the game is stopped: open one around the moment's
  // stores. Moments nest.
  class Moment {
    SealedPrefs::Group group_;
  };

  static void StoreBestScore(int score);
  static int RetrieveBestScore();
  static void StoreCollectedDiamonds(int diamonds);
  static int RetrieveCollectedDiamonds();
  static void StoreEnableLightMode(int status);
  static int RetrieveEnableLightMode();
  static void StoreBallPurchased(int index, int value);
  static int RetrieveBallPurchased(int index);
  static void StoreSelectedBallIndex(int index);
  static int RetrieveSelectedBallIndex();
  static void StoreCurrentMissionNumber(int number);
  static int RetrieveCurrentMissionNumber();
  static void StoreEnableSound(int value);
  static int RetrieveEnableSound();
  // Volumes in percent, 0 to 100; full volume until the player sets one. A stored volume that
  // fails its check or lies outside 0..100 reads as full volume and is reported in a log line.
  static void StoreMusicVolume(int percent);
  static int RetrieveMusicVolume();
  static void StoreEffectsVolume(int percent);
  static int RetrieveEffectsVolume();
  // The best of the day's runs, kept apart from the best score (and the leaderboard): the day it
  // was made on and the score. Another day's best reads as 0, so a fresh day starts fresh.
  static void StoreDailyBest(int day, int score);
  // The ghost of the best run on its track: on unless switched off (GAME_ON / GAME_OFF).
  static void StoreEnableGhost(int value);
  static int RetrieveEnableGhost();
  static int RetrieveDailyBest(int day);
};

}  // namespace wopple
