// Every file kind that is not a scene reports a wrong type, an unknown key and a missing key in the
// one format of the declared-field reader: "<file>: <path>: field "<name>": <problem>".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/audio/SynthFile.h"
#include "platform/content/AnimationLoader.h"
#include "platform/content/ContentError.h"
#include "platform/render/Material.h"
#include "services/AdsConfig.h"
#include "testing/TempDir.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

// Reads content/<file> as its kind does and gives the problem it reports ("" when it reads well).
using Reader = std::function<std::string(const std::filesystem::path& contentRoot, const std::filesystem::path& file)>;

std::string FromAsset(std::shared_ptr<void> (*load)(const std::filesystem::path&, std::string&),
                      const std::filesystem::path& file) {
  std::string error;
  return load(file, error) ? std::string() : error;
}

struct Kind {
  const char* name;
  const char* file;
  Reader read;
  const char* wrongType;  // the file with one value of the wrong type
  const char* unknownKey;
  const char* missingKey;
  const char* says[3];    // what each of the three reports, after the file's name
};

const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds{
      {"config", "config/ads.json",
       [](const std::filesystem::path& root, const std::filesystem::path&) {
         try {
           LoadAdsConfig(root);
           return std::string();
         } catch (const ContentError& e) {
           return std::string(e.what());
         }
       },
       R"({"applicationId": 5, "rewardedVideoUnitId": "ca-app-pub-1/2"})",
       R"({"applicationId": "ca-app-pub-1~2", "rewardedVideoUnitId": "ca-app-pub-1/2", "appId": "x"})",
       R"({"applicationId": "ca-app-pub-1~2"})",
       {": field \"applicationId\": expected a string, got an integer", ": field \"appId\": unknown field",
        ": field \"rewardedVideoUnitId\": missing"}},
      {"material", "materials/m.json",
       [](const std::filesystem::path&, const std::filesystem::path& f) {
         std::string error;
         return LoadMaterial(f, error) ? std::string() : error;
       },
       R"({"unlit": 1})", R"({"colour": "#ffffff"})", nullptr,
       {": field \"unlit\": expected true or false, got an integer", ": field \"colour\": unknown field", nullptr}},
      {"sound", "sounds/s.json",
       [](const std::filesystem::path&, const std::filesystem::path& f) { return FromAsset(LoadSynthSound, f); },
       R"({"notes": [{"duration": 0.1, "frequency": "high"}]})",
       R"({"notes": [{"duration": 0.1, "frequency": 440, "volume": 1}]})", R"({"notes": [{"frequency": 440}]})",
       {": notes[0]: field \"frequency\": expected a number, got a string", ": notes[0]: field \"volume\": unknown field",
        ": notes[0]: field \"duration\": missing"}},
      {"animation", "animations/a.json",
       [](const std::filesystem::path&, const std::filesystem::path& f) { return FromAsset(LoadAnimation, f); },
       R"({"states": [{"name": "A", "tracks": [{"property": "localScale", "keys": 3}]}]})",
       R"({"states": [{"name": "A", "tracks": [{"property": "localScale", "keys": [], "curve": 1}]}]})",
       R"({"states": [{"name": "A", "tracks": [{"keys": []}]}]})",
       {": states[0].tracks[0]: field \"keys\": expected an array of key, got an integer",
        ": states[0].tracks[0]: field \"curve\": unknown field", ": states[0].tracks[0]: field \"property\": missing"}},
  };
  return kinds;
}

TEST(DeclaredReader, EveryFileKindReportsTheFilePathAndFieldInOneFormat) {
  for (const Kind& k : Kinds()) {
    const char* texts[3] = {k.wrongType, k.unknownKey, k.missingKey};
    for (int i = 0; i < 3; ++i) {
      if (!texts[i]) continue;  // a material has no key it must give
      TempDir dir;
      const std::filesystem::path file = dir / k.file;
      std::filesystem::create_directories(file.parent_path());
      std::ofstream(file) << texts[i];
      const std::string error = k.read(dir.path(), file);
      EXPECT_NE(error.find(std::string(k.file) + k.says[i]), std::string::npos)
          << k.name << ": " << texts[i] << " -> " << error;
    }
  }
}

}  // namespace
