#pragma once
#include <filesystem>

#include "platform/ads/DesktopRewardedVideo.h"

namespace wopple {

class World;

// Boots rewarded videos for the game: reads config/ads.json (ContentError when it is faulty),
// hands its ids to AdMobAdsController and adds the desktop video service to the world.
DesktopRewardedVideo& AddRewardedVideoAds(World& world, const std::filesystem::path& contentRoot,
                                          DesktopRewardedVideo::Settings settings = {});

}  // namespace wopple
