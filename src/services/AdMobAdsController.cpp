/*
 * Connects the game to the shared rewarded video object: it subscribes to the video's events, asks
 * for a first video at start and shows one on request. Closing a video asks for the next, so
 * loading, showing and closing form a cycle. The opening and closing handlers also stop and
 * restart the world's time, while the other handlers only log. Without a video object, Start ends
 * with a warning and requests do nothing.
 */
#include "services/AdMobAdsController.h"

#include <spdlog/spdlog.h>

#include "platform/engine/World.h"

namespace wopple {

void AdMobAdsController::Awake() { instance = this; }

RewardBasedVideoAd* AdMobAdsController::Video() const { return RewardBasedVideoAd::Instance(world()); }

// The six events this controller hears, in the order it subscribes to them.
template <class Op>
void AdMobAdsController::EachSubscription(RewardBasedVideoAd& video, Op op) {
  // Start and OnDestroy both walk this list, so an event added here is also unsubscribed.
  op(video.OnAdLoaded, &AdMobAdsController::HandleRewardBasedVideoLoaded);
  op(video.OnAdFailedToLoad, &AdMobAdsController::HandleRewardBasedVideoFailedToLoad);
  op(video.OnAdOpening, &AdMobAdsController::HandleRewardBasedVideoOpened);
  op(video.OnAdStarted, &AdMobAdsController::HandleRewardBasedVideoStarted);
  op(video.OnAdClosed, &AdMobAdsController::HandleRewardBasedVideoClosed);
  op(video.OnAdLeavingApplication, &AdMobAdsController::HandleRewardBasedVideoLeftApplication);
}

void AdMobAdsController::Start() {
  RewardBasedVideoAd* video = Video();
  if (!video) {
    spdlog::warn("AdMobAdsController: no advertising SDK; rewarded videos are never offered");
    return;
  }
  video->Initialize(configuration.applicationId);
  // Subscribing comes before the first request, so that the result of that load cannot arrive
  // unheard.
  EachSubscription(*video, [this](auto& event, auto handler) { event.Subscribe(this, handler); });
  subscribed = true;
  RequestRewardBasedVideo();
}

// The subscriptions last as long as the controller: a gone controller must not be called.
void AdMobAdsController::OnDestroy() {
  // The flag stays false when Start found no video object, and then there is nothing to undo.
  if (RewardBasedVideoAd* video = Video(); video && subscribed) {
    EachSubscription(*video, [this](auto& event, auto handler) { event.Unsubscribe(this, handler); });
  }
  subscribed = false;
  // A newer controller may have taken the slot in its own Awake, so it is emptied only while it
  // still holds this one.
  if (instance == this) instance = nullptr;
}

void AdMobAdsController::RequestRewardBasedVideo() {
  if (RewardBasedVideoAd* video = Video()) video->LoadAd(AdRequest{}, configuration.rewardedVideoUnitId);
}

bool AdMobAdsController::IsAdmobRewardedVideoLoaded() const {
  const RewardBasedVideoAd* video = Video();
  return video && video->IsLoaded();
}

void AdMobAdsController::ShowAdmobRewardBasedVideo() {
  RewardBasedVideoAd* video = Video();
  // With nothing loaded, this call only asks for a video. The loaded handler does not show it, so
  // the caller has to ask again.
  if (video && video->IsLoaded())
    video->Show();
  else
    RequestRewardBasedVideo();
}

void AdMobAdsController::HandleRewardBasedVideoLoaded(RewardBasedVideoAd&, const AdEventArgs&) {
  spdlog::info("HandleRewardBasedVideoLoaded event received");
}

void AdMobAdsController::HandleRewardBasedVideoFailedToLoad(RewardBasedVideoAd&, const AdFailedToLoadEventArgs& args) {
  spdlog::info("HandleRewardBasedVideoFailedToLoad event received with message: {}", args.message);
}

void AdMobAdsController::HandleRewardBasedVideoOpened(RewardBasedVideoAd&, const AdEventArgs&) {
  spdlog::info("HandleRewardBasedVideoOpened event received");
  world().time().timeScale = 0;
}

void AdMobAdsController::HandleRewardBasedVideoStarted(RewardBasedVideoAd&, const AdEventArgs&) {
  spdlog::info("HandleRewardBasedVideoStarted event received");
}

void AdMobAdsController::HandleRewardBasedVideoClosed(RewardBasedVideoAd&, const AdEventArgs&) {
  spdlog::info("HandleRewardBasedVideoClosed event received");
  // The scale becomes 1 whatever it was before the video opened; an earlier value is not kept.
  world().time().timeScale = 1;
  // A rewarded video can be shown only once, so the next one is requested as soon as this one
  // closes.
  RequestRewardBasedVideo();
}

void AdMobAdsController::HandleRewardBasedVideoLeftApplication(RewardBasedVideoAd&, const AdEventArgs&) {
  spdlog::info("HandleRewardBasedVideoLeftApplication event received");
}

}  // namespace wopple
