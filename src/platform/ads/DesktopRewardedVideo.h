#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/ads/AdOverlay.h"
#include "platform/ads/RewardBasedVideoAd.h"

namespace wopple {

// The rewarded video on a desktop: a load completes after a short wait in unscaled time (or
// fails, when told to), and showing puts AdOverlay on screen, counting down in unscaled time
// while the game stands still. At the end the reward is raised and the close button appears;
// skipping before the end closes with no reward. Without a renderer (headless) the overlay is
// simply not drawn: its objects exist all the same, so tests read and click them.
class DesktopRewardedVideo : public RewardBasedVideoAd {
 public:
  struct Settings {
    double loadSeconds = 1.0;      // unscaled seconds from LoadAd to loaded / failed to load
    bool failLoads = false;        // every load fails (for tests, and players who want no ads)
    std::string failMessage = "No fill";
    double countdownSeconds = 5.0;  // unscaled seconds of "video" before the reward
    std::string rewardType = "Reward";
    double rewardAmount = 1;
  };
  enum class State { NotLoaded, Loading, Ready, Showing };

  DesktopRewardedVideo(World& world, Settings settings);
  // Adds one to the world as its shared rewarded-video object.
  static DesktopRewardedVideo& AddTo(World& world, Settings settings);

  void Initialize(const std::string& applicationId) override;
  void LoadAd(const AdRequest& request, const std::string& adUnitId) override;
  bool IsLoaded() const override { return state_ == State::Ready; }
  void Show() override;

  // The player's choices on the overlay (its buttons call these).
  void Skip();
  void Close();

  void BeginFrame(World& world) override;

  State state() const { return state_; }
  Settings& settings() { return settings_; }
  // The overlay while a video shows; empty handles otherwise.
  const AdOverlay& overlay() const { return overlay_; }
  int loadRequests() const { return loadRequests_; }

 private:
  void Queue(std::function<void()> event) { queued_.push_back(std::move(event)); }
  void Finish();  // the overlay goes; closed follows (the reward, if any, came before)
  void AdvanceLoad();
  void AdvanceCountdown();

  World& world_;
  Settings settings_;
  State state_ = State::NotLoaded;
  bool initialized_ = false;
  int loadRequests_ = 0;
  std::string loadFailure_;     // why the load in progress will fail; empty: it will succeed
  double clock_ = 0;            // unscaled seconds seen by this service
  double loadDoneAt_ = 0;
  double countdownEndsAt_ = -1;  // set when the video opens; -1 before
  bool rewardRaised_ = false;
  AdOverlay overlay_;
  std::vector<std::function<void()>> queued_;
};

}  // namespace wopple
