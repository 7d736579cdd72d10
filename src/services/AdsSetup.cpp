/*
 * Loads the ad ids before touching the world, so a faulty config/ads.json throws before the ids
 * are configured or the video service added.
 */
#include "services/AdsSetup.h"

#include "services/AdMobAdsController.h"
#include "services/AdsConfig.h"

namespace wopple {

DesktopRewardedVideo& AddRewardedVideoAds(World& world, const std::filesystem::path& contentRoot,
                                          DesktopRewardedVideo::Settings settings) {
  AdMobAdsController::Configure(LoadAdsConfig(contentRoot));
  return DesktopRewardedVideo::AddTo(world, std::move(settings));
}

}  // namespace wopple
