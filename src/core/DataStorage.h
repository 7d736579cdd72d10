#pragma once

namespace wopple {

// The only road to stored progress. Every call reads or writes the store at once; nothing is cached.
struct DataStorage {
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
};

}  // namespace wopple
