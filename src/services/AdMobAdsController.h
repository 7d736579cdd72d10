#pragma once
#include "platform/ads/RewardBasedVideoAd.h"
#include "platform/engine/Behaviour.h"
#include "services/AdsConfig.h"

namespace wopple {

// The one behaviour that talks to the advertising SDK for the whole game: it initialises the SDK,
// keeps one rewarded video loaded, shows it on request and freezes the game while it is on
// screen. The reward itself goes to whoever subscribed to the shared video's OnAdRewarded (the
// continue dialog, the results panel).
class AdMobAdsController : public Behaviour {
 public:
  // Null while no controller exists in the scene.
  static AdMobAdsController* Instance() { return instance; }
  // The ids the SDK is given, from config/ads.json; set once at boot, before the scene loads.
  static void Configure(AdsConfig config) { configuration = std::move(config); }

  void RequestRewardBasedVideo();
  bool IsAdmobRewardedVideoLoaded() const;
  void ShowAdmobRewardBasedVideo();

  void HandleRewardBasedVideoLoaded(RewardBasedVideoAd& sender, const AdEventArgs& args);
  void HandleRewardBasedVideoFailedToLoad(RewardBasedVideoAd& sender, const AdFailedToLoadEventArgs& args);
  void HandleRewardBasedVideoOpened(RewardBasedVideoAd& sender, const AdEventArgs& args);
  void HandleRewardBasedVideoStarted(RewardBasedVideoAd& sender, const AdEventArgs& args);
  void HandleRewardBasedVideoClosed(RewardBasedVideoAd& sender, const AdEventArgs& args);
  void HandleRewardBasedVideoLeftApplication(RewardBasedVideoAd& sender, const AdEventArgs& args);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // The world's shared video object; null when the game runs without an advertising SDK.
  RewardBasedVideoAd* Video() const;
  template <class Op>
  static void EachSubscription(RewardBasedVideoAd& video, Op op);

  friend void ResetClassWideState();  // empties the slot when a scene loads
  static inline AdMobAdsController* instance = nullptr;
  static inline AdsConfig configuration;
  bool subscribed = false;
};

}  // namespace wopple
