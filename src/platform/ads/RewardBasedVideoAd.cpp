/*
 * Looks the video up in the world's services on each call, caching nothing.
 */
#include "platform/ads/RewardBasedVideoAd.h"

#include "platform/engine/World.h"

namespace wopple {

RewardBasedVideoAd* RewardBasedVideoAd::Instance(const World& world) {
  return world.GetService<RewardBasedVideoAd>();
}

}  // namespace wopple
