#pragma once
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/engine/EngineService.h"

namespace wopple {

class World;

// An ad request; the game sets no options (no keywords, targeting or test devices).
struct AdRequest {};

struct AdEventArgs {};
struct AdFailedToLoadEventArgs {
  std::string message;
};
struct Reward {
  std::string type;
  double amount = 0;
};

// The advertising SDK as the game sees it: one shared rewarded-video object for the process,
// an engine service so every event reaches its subscribers on the main loop (from BeginFrame),
// never from inside the call that caused it. Add an implementation as this type so
// Instance(world) finds it: world.AddService<RewardBasedVideoAd>(...).
class RewardBasedVideoAd : public EngineService {
 public:
  using Event = AdEvent<RewardBasedVideoAd, AdEventArgs>;

  // The shared object of this world's SDK; null when the world has none.
  static RewardBasedVideoAd* Instance(const World& world);

  // Once, with the application id ("publisher~application").
  virtual void Initialize(const std::string& applicationId) = 0;
  // Starts fetching a video for the unit id ("publisher/unit"); returns at once, the outcome
  // arrives later as OnAdLoaded or OnAdFailedToLoad.
  virtual void LoadAd(const AdRequest& request, const std::string& adUnitId) = 0;
  // A fetched video is ready to show.
  virtual bool IsLoaded() const = 0;
  // Puts the loaded video on screen; does nothing without one.
  virtual void Show() = 0;

  Event OnAdLoaded;
  AdEvent<RewardBasedVideoAd, AdFailedToLoadEventArgs> OnAdFailedToLoad;
  Event OnAdOpening;  // the video is about to cover the screen
  Event OnAdStarted;  // playback began
  AdEvent<RewardBasedVideoAd, Reward> OnAdRewarded;
  Event OnAdClosed;  // the video left the screen
  Event OnAdLeavingApplication;  // the player followed the advertisement out of the game
};

}  // namespace wopple
