// libFuzzer target: one input read as a JSON content file of each kind (scene, part, template,
// material, animation, synthesised sound and each config file), through the readers the game
// uses at start-up. Bad content must come back as a ContentError naming the file, never as a
// crash, a sanitizer report, a hang or unbounded memory.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <spdlog/spdlog.h>
#include <string>
#include <unistd.h>

#include "app/GameRuntime.h"
#include "shared/StoreSecrets.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentLibrary.h"
#include "services/AdsConfig.h"
#include "services/GPGSIds.h"
#include "services/GameLinks.h"

namespace fs = std::filesystem;

namespace {

// A content folder of our own, written again for every input.
const fs::path& Root() {
  static const fs::path root = [] {
    fs::path r = fs::temp_directory_path() / ("wopple-fuzz-content-" + std::to_string(getpid()));
    fs::remove_all(r);
    for (const char* folder : {"scenes/parts", "templates", "materials", "animations", "sounds", "config"})
      fs::create_directories(r / folder);
    // A scene that takes the input in as a part.
    std::ofstream(r / "scenes" / "WithPart.json") << R"({"objects": [{"name": "Canvas", "children": [{"include": "Fuzz"}]}]})";
    return r;
  }();
  return root;
}

void Write(const fs::path& file, const uint8_t* data, size_t size) {
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                 static_cast<std::streamsize>(size));
}

template <class Read>
void Expect(Read&& read) {
  try {
    read();
  } catch (const wopple::ContentError&) {
    // Reported to the player with the file and the field: what bad content should give.
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  spdlog::set_level(spdlog::level::off);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path& root = Root();
  for (const char* file : {"scenes/Fuzz.json", "scenes/parts/Fuzz.json", "templates/Fuzz.json", "materials/Fuzz.json",
                           "animations/Fuzz.json", "sounds/Fuzz.json", "config/store.json", "config/ads.json",
                           "config/links.json", "config/games.json"})
    Write(root / file, data, size);
  // The game's registrations, made once; each input gets a fresh copy of the asset kinds, so
  // nothing loaded from an earlier input is reused.
  static const wopple::AssetLibrary kinds = [&root] {
    wopple::AssetLibrary assets(root);
    wopple::RegisterEverything(wopple::ComponentRegistry::Instance(), assets);
    return assets;
  }();
  Expect([&] {
    wopple::AssetLibrary assets = kinds;
    wopple::ContentLibrary content(root, wopple::ComponentRegistry::Instance(), assets);
  });
  Expect([&] { wopple::LoadStoreSecrets(root); });
  Expect([&] { wopple::LoadAdsConfig(root); });
  Expect([&] { wopple::LoadGameLinks(root); });
  Expect([&] { wopple::LoadGPGSIds(root); });
  return 0;
}
