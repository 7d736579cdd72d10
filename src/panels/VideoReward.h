#pragma once
#include "platform/ads/RewardBasedVideoAd.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/World.h"

namespace wopple {

// A panel listens to the video's reward only while it is active: subscribed on activation,
// unsubscribed on deactivation, so at most one subscription of it ever exists. Without an
// advertising SDK there is nothing to listen to.
template <class Panel>
void ListenToVideoReward(Panel& panel, bool on, bool& subscribed) {
  RewardBasedVideoAd* video = RewardBasedVideoAd::Instance(panel.world());
  if (!video || on == subscribed) return;
  if (on)
    video->OnAdRewarded.Subscribe(&panel, &Panel::HandleRewardBasedVideoRewarded);
  else
    video->OnAdRewarded.Unsubscribe(&panel, &Panel::HandleRewardBasedVideoRewarded);
  subscribed = on;
}

// The line every reward handler writes first.
void LogVideoReward(const Reward& reward);

}  // namespace wopple
