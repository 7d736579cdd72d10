/*
 * Logs a video reward at info level, its amount before its type.
 */
#include "panels/VideoReward.h"

#include <spdlog/spdlog.h>

namespace wopple {

void LogVideoReward(const Reward& reward) {
  spdlog::info("HandleRewardBasedVideoRewarded event received for {} {}", reward.amount, reward.type);
}

}  // namespace wopple
