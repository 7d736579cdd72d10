#include "platform/ads/DesktopRewardedVideo.h"

#include "platform/input/Input.h"

#include <spdlog/spdlog.h>

#include <memory>

#include "platform/engine/World.h"

namespace wopple {

DesktopRewardedVideo::DesktopRewardedVideo(World& world, Settings settings)
    : world_(world), settings_(std::move(settings)) {}

DesktopRewardedVideo& DesktopRewardedVideo::AddTo(World& world, Settings settings) {
  auto video = std::make_unique<DesktopRewardedVideo>(world, std::move(settings));
  DesktopRewardedVideo& v = *video;
  world.AddService<RewardBasedVideoAd>(std::move(video));
  return v;
}

void DesktopRewardedVideo::Initialize(const std::string& applicationId) {
  if (applicationId.empty()) {
    spdlog::warn("Rewarded video: initialised without an application id");
    return;
  }
  initialized_ = true;
}

void DesktopRewardedVideo::LoadAd(const AdRequest&, const std::string& adUnitId) {
  ++loadRequests_;
  // One video at a time: a request while one is fetched, ready or on screen changes nothing.
  if (state_ != State::NotLoaded) return;
  if (!initialized_)
    loadFailure_ = "The SDK is not initialised";
  else if (adUnitId.empty())
    loadFailure_ = "No ad unit id";
  else if (settings_.failLoads)
    loadFailure_ = settings_.failMessage;
  else
    loadFailure_.clear();
  state_ = State::Loading;
  loadDoneAt_ = clock_ + settings_.loadSeconds;
}

void DesktopRewardedVideo::Show() {
  if (state_ != State::Ready) return;
  state_ = State::Showing;
  rewardRaised_ = false;
  countdownEndsAt_ = -1;
  overlay_ = AdOverlay::Create(world_, [this] { Skip(); }, [this] { Close(); });
  overlay_.ShowSecondsLeft(settings_.countdownSeconds);
  Queue([this] {
    OnAdOpening.Raise(*this, {});
    countdownEndsAt_ = clock_ + settings_.countdownSeconds;
  });
  Queue([this] { OnAdStarted.Raise(*this, {}); });
}

void DesktopRewardedVideo::Skip() {
  if (state_ == State::Showing) Finish();
}

void DesktopRewardedVideo::Close() {
  if (state_ == State::Showing) Finish();
}

void DesktopRewardedVideo::Finish() {
  overlay_.Destroy(world_);
  state_ = State::NotLoaded;
  countdownEndsAt_ = -1;
  Queue([this] { OnAdClosed.Raise(*this, {}); });
}

void DesktopRewardedVideo::AdvanceLoad() {
  if (state_ != State::Loading || clock_ + 1e-9 < loadDoneAt_) return;
  if (loadFailure_.empty()) {
    state_ = State::Ready;
    Queue([this] { OnAdLoaded.Raise(*this, {}); });
  } else {
    state_ = State::NotLoaded;
    Queue([this, message = loadFailure_] { OnAdFailedToLoad.Raise(*this, {message}); });
  }
}

void DesktopRewardedVideo::AdvanceCountdown() {
  if (state_ != State::Showing) return;
  // The overlay went with its scene (a reload, a quit): the video is over, with no reward.
  if (!overlay_.root) {
    Finish();
    return;
  }
  if (countdownEndsAt_ < 0 || rewardRaised_) return;
  const double left = countdownEndsAt_ - clock_;
  overlay_.ShowSecondsLeft(left);
  if (left > 1e-9) return;
  rewardRaised_ = true;
  overlay_.ShowRewardEarned();
  Queue([this] { OnAdRewarded.Raise(*this, {settings_.rewardType, settings_.rewardAmount}); });
}

void DesktopRewardedVideo::BeginFrame(World& world) {
  clock_ += world.time().unscaledDeltaTime;
  AdvanceLoad();
  AdvanceCountdown();
  // The back key leaves a showing video as its skip or close button does.
  if (state_ == State::Showing)
    if (Input* input = world.GetService<Input>(); input && input->UseBackPress()) Skip();
  // Events raised by handlers (a load after a close) wait for the next frame.
  auto due = std::move(queued_);
  queued_.clear();
  for (auto& event : due) event();
}

}  // namespace wopple
