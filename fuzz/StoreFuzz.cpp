// libFuzzer target: arbitrary bytes as the progress store file, opened and read the way the game
// does at start-up. A damaged file must be moved aside and replaced by a fresh store (or refused
// with PrefStoreError), never crash or report a sanitizer fault.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <spdlog/spdlog.h>
#include <string>
#include <unistd.h>

#include "shared/GameConstants.h"
#include "shared/SealedPrefs.h"
#include "platform/engine/Random.h"
#include "platform/prefs/PrefStore.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  spdlog::set_level(spdlog::level::off);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fs::path folder = fs::temp_directory_path() / ("wopple-fuzz-store-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path file = folder / "prefs.sqlite3";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  try {
    auto store = wopple::PrefStore::Open(file);
    wopple::Random random(1);
    wopple::SealedPrefs::Install(*store, random, {"fuzz", {"a", "b", "c"}});
    using C = wopple::GameConstants;
    for (const char* key : {C::PLAYER_PREF_BEST_SCORE, C::PLAYER_PREF_DIAMONDS_COLLECTED, C::PLAYER_PREF_ENABLE_LIGHT_MODE,
                            C::PLAYER_PREF_SELECTED_BALL_INDEX, C::PLAYER_PREF_CURRENT_MISSION_NUMBER,
                            C::PLAYER_PREF_ENABLE_SOUND}) {
      wopple::SealedPrefs::GetInt(key, 0);
      store->HasKey(key);
      store->GetString(key);
    }
    wopple::SealedPrefs::GetInt(std::string(C::PLAYER_PREF_BALL_PURCHASED) + "7", 0);
    wopple::SealedPrefs::Uninstall();
  } catch (const wopple::PrefStoreError&) {
    wopple::SealedPrefs::Uninstall();  // a store that cannot be made at all: reported to the player
  }
  return 0;
}
