#pragma once
#include <filesystem>
#include <string>

namespace wopple {

// The advertising network's ids for this game, from config/ads.json.
struct AdsConfig {
  std::string applicationId;        // "ca-app-pub-<publisher>~<application>"
  std::string rewardedVideoUnitId;  // "ca-app-pub-<publisher>/<unit>", the same publisher
};

// Reads and checks config/ads.json under the content root. Throws ContentError naming the file
// and each faulty field.
AdsConfig LoadAdsConfig(const std::filesystem::path& contentRoot);

}  // namespace wopple
