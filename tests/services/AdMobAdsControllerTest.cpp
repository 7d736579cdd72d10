/*
 * Drives the rewarded-video controller against the desktop video service, from the first load to
 * the close of a watched or skipped video. The fixture builds a world from configuration files,
 * finds or adds the service in it and resets its settings; a test then adds a controller, steps
 * the harness through real seconds and checks the service's request count, overlay and events.
 * Helper behaviours inside the world measure game time and listen for the reward. A video can be
 * shown only once a load has finished, so the tests that show one go through ReadyController
 * first.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ads/DesktopRewardedVideo.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "services/AdMobAdsController.h"
#include "services/AdsSetup.h"
#include "services/ServicesTesting.h"
#include "testing/Harness.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

// Game time at work: fixed steps, a routine ticking every 0.1 s and a 10 s tween.
class TimeProbe : public Behaviour {
 public:
  // The fixed steps, the ticks and the x position all advance with scaled time, so a time scale of
  // 0 must leave the three of them unchanged.
  int fixedSteps = 0;
  int ticks = 0;
  void Start() override {
    StartCoroutine(Tick());
    // Ten seconds keeps the tween running throughout: the watched-video test reads x for the last
    // time after about 1.7 s of game time.
    TweenLocalPosition(gameObject(), {10, 0, 0}, 10);
  }
  void FixedUpdate() override { ++fixedSteps; }
  float x() const { return gameObject().transform().localPosition().x; }

 private:
  Routine Tick() {
    for (;;) {
      co_await WaitForSeconds(0.1f);
      ++ticks;
    }
  }
};

// Listens for the reward while active, as the continue dialog and the results panel do, and
// starts a half-second routine when it arrives.
class RewardListener : public Behaviour {
 public:
  int rewards = 0;
  bool routineDone = false;
  // Instance is used without a null check, so the world must already have its video service when a
  // listener is enabled; the fixture adds it in SetUp.
  void OnEnable() override {
    RewardBasedVideoAd::Instance(world())->OnAdRewarded.Subscribe(this, &RewardListener::OnRewarded);
  }
  void OnDisable() override {
    RewardBasedVideoAd::Instance(world())->OnAdRewarded.Unsubscribe(this, &RewardListener::OnRewarded);
  }

 private:
  void OnRewarded(RewardBasedVideoAd&, const Reward&) {
    ++rewards;
    StartCoroutine(AfterReward());
  }
  // The wait counts game time, so a reward that arrives while the video holds the time scale at 0
  // leaves routineDone false until the video is closed.
  Routine AfterReward() {
    co_await WaitForSeconds(0.5f);
    routineDone = true;
  }
};

// Every event of the video, in the order raised.
struct EventLog {
  std::vector<std::string> events;
  // The video keeps this object's address in four subscriptions, so the log must stay where it was
  // built and must not outlive the video. As a local of the test body it is destroyed before the
  // fixture's world.
  explicit EventLog(RewardBasedVideoAd& v) : video(v) {
    v.OnAdOpening.Subscribe(this, &EventLog::Opening);
    v.OnAdStarted.Subscribe(this, &EventLog::Started);
    v.OnAdRewarded.Subscribe(this, &EventLog::Rewarded);
    v.OnAdClosed.Subscribe(this, &EventLog::Closed);
  }
  ~EventLog() {
    video.OnAdOpening.Unsubscribe(this, &EventLog::Opening);
    video.OnAdStarted.Unsubscribe(this, &EventLog::Started);
    video.OnAdRewarded.Unsubscribe(this, &EventLog::Rewarded);
    video.OnAdClosed.Unsubscribe(this, &EventLog::Closed);
  }
  void Opening(RewardBasedVideoAd&, const AdEventArgs&) { events.push_back("opening"); }
  void Started(RewardBasedVideoAd&, const AdEventArgs&) { events.push_back("started"); }
  void Rewarded(RewardBasedVideoAd&, const Reward& r) {
    // The cast keeps decimals out of the text: an amount of 1 with type "Reward" is logged as
    // "rewarded 1 Reward".
    events.push_back("rewarded " + std::to_string(static_cast<int>(r.amount)) + " " + r.type);
  }
  void Closed(RewardBasedVideoAd&, const AdEventArgs&) { events.push_back("closed"); }
  RewardBasedVideoAd& video;
};

class AdsTest : public ::testing::Test {
 protected:
  // A content folder of the configuration files only: the game's scenes play no part here.
  void SetUp() override {
    harness = ConfigOnlyGame(content);
    // The game's boot may already carry the service; otherwise it is added as the game does.
    video = dynamic_cast<DesktopRewardedVideo*>(RewardBasedVideoAd::Instance(world()));
    // The cast gives null both when the world has no video service and when it has one of another
    // type; either way the desktop one is added.
    if (!video) video = &AddRewardedVideoAds(world(), content.path());
    video->settings() = DesktopRewardedVideo::Settings{};  // 1 s loads, a 5 s countdown
  }
  World& world() { return harness->world(); }
  AdMobAdsController& AddController() {
    GameObject& o = world().CreateObject("AdMobAdsController");
    return o.AddComponent<AdMobAdsController>();
  }
  bool Logged(const std::string& line) const { return logs.Has(line); }
  bool Showing() const { return static_cast<bool>(video->overlay().root); }
  // A failed ASSERT returns from this helper only, and the calling test goes on. The button's
  // rectangle is computed for a 540 by 960 screen, and its centre is then clicked.
  void ClickButton(const Ref<Button>& button) {
    ASSERT_TRUE(button && button->isActiveAndEnabled());
    const Rect r = button->gameObject().GetComponent<UIRect>()->ScreenRect({540, 960});
    harness->Click(r.center());
  }
  // A controller whose first video has loaded.
  AdMobAdsController& ReadyController() {
    AdMobAdsController& ads = AddController();
    // Loads take 1 s with the fixture's settings, so 1.2 s leaves a margin for the frame in which
    // the controller starts.
    harness->StepSeconds(1.2);
    EXPECT_TRUE(ads.IsAdmobRewardedVideoLoaded());
    return ads;
  }

  // Members are destroyed in reverse order, so the harness goes before the folder it was built
  // from. The video pointer owns nothing and is valid only while the harness lives.
  TempDir content;
  std::unique_ptr<Harness> harness;
  DesktopRewardedVideo* video = nullptr;
  LogLines logs;
};

// The parameter is the time scale the world runs at during the load: 1 for normal play, 0 for a
// frozen game.
class AdsLoadTest : public AdsTest, public ::testing::WithParamInterface<float> {};

// Loads wait in unscaled time: they complete at the same moment with the game frozen.
TEST_P(AdsLoadTest, TheFirstVideoIsRequestedBeforeTheFirstFrameAndLoadsAfterTheDelay) {
  world().time().timeScale = GetParam();
  AdMobAdsController& ads = AddController();
  // The instance is set as soon as the component is added, before a single frame has run.
  EXPECT_EQ(AdMobAdsController::Instance(), &ads);
  harness->Step();
  EXPECT_EQ(video->loadRequests(), 1);
  EXPECT_FALSE(ads.IsAdmobRewardedVideoLoaded());  // a run ending now is offered no continue

  // A tap while the load is in progress asks again and shows nothing.
  ads.ShowAdmobRewardBasedVideo();
  EXPECT_EQ(video->loadRequests(), 2);
  harness->Step();
  EXPECT_FALSE(Showing());

  // The margins hold whichever request the 1 s is counted from: here the first is a little over
  // 0.8 s old, and after the next step the second is a little over 1.1 s old.
  harness->StepSeconds(0.8);
  EXPECT_FALSE(ads.IsAdmobRewardedVideoLoaded());
  harness->StepSeconds(0.3);
  EXPECT_TRUE(ads.IsAdmobRewardedVideoLoaded());
  EXPECT_TRUE(Logged("HandleRewardBasedVideoLoaded event received"));
  EXPECT_EQ(world().time().timeScale, GetParam());
}

INSTANTIATE_TEST_SUITE_P(TimeScales, AdsLoadTest, ::testing::Values(1.0f, 0.0f));

TEST_F(AdsTest, AFailedLoadIsLoggedAndNotRetriedUntilAShowAttempt) {
  // Set before the controller is added, because its first load request goes out by the end of the
  // first step.
  video->settings().failLoads = true;
  video->settings().failMessage = "No fill";
  AdMobAdsController& ads = AddController();
  harness->StepSeconds(1.2);
  EXPECT_FALSE(ads.IsAdmobRewardedVideoLoaded());
  EXPECT_TRUE(Logged("HandleRewardBasedVideoFailedToLoad event received with message: No fill"));

  harness->StepSeconds(5);
  EXPECT_EQ(video->loadRequests(), 1);

  video->settings().failLoads = false;
  // With nothing loaded, a show attempt only requests a load, which takes the count from 1 to 2.
  // Failures were switched off just above, so this load can succeed.
  ads.ShowAdmobRewardBasedVideo();
  harness->Step();
  EXPECT_FALSE(Showing());
  EXPECT_EQ(video->loadRequests(), 2);
  harness->StepSeconds(1.2);
  EXPECT_TRUE(ads.IsAdmobRewardedVideoLoaded());
}

TEST_F(AdsTest, AWatchedVideoFreezesGameTimeCountsDownInRealTimeThenRewardsAndCloses) {
  TimeProbe& probe = world().CreateObject("Probe").AddComponent<TimeProbe>();
  AdMobAdsController& ads = ReadyController();
  // Subscribed after the load and before the show, so the log starts with the opening event.
  EventLog log(*video);

  ads.ShowAdmobRewardBasedVideo();
  // Showing uses up the loaded video at once, before a frame has passed, so the same video cannot
  // be offered twice.
  EXPECT_FALSE(ads.IsAdmobRewardedVideoLoaded());
  harness->Step();
  EXPECT_EQ(world().time().timeScale, 0);
  EXPECT_TRUE(Logged("HandleRewardBasedVideoOpened event received"));
  EXPECT_TRUE(Logged("HandleRewardBasedVideoStarted event received"));
  // Taken once the time scale is 0. The comparisons below are exact, x and the clock included,
  // because frozen time adds nothing at all.
  const int steps = probe.fixedSteps, ticks = probe.ticks;
  const float x = probe.x();
  const double gameTime = world().time().time;

  harness->StepSeconds(2);
  // About 2 of the 5 seconds have gone, so the countdown shows 3.
  EXPECT_EQ(video->overlay().countdown->text(), "Reward in 3");
  EXPECT_EQ(video->overlay().title->text(), "Rewarded video");
  EXPECT_FALSE(video->overlay().closeButton->gameObject().activeSelf());
  EXPECT_EQ(probe.fixedSteps, steps);
  EXPECT_EQ(probe.ticks, ticks);
  EXPECT_EQ(probe.x(), x);
  EXPECT_EQ(world().time().time, gameTime);

  // 2 s and 3.1 s add up to more than the 5 s countdown, so the reward has been raised, but
  // "closed" must not follow until the button is clicked.
  harness->StepSeconds(3.1);
  EXPECT_EQ(log.events, (std::vector<std::string>{"opening", "started", "rewarded 1 Reward"}));
  EXPECT_TRUE(video->overlay().closeButton->gameObject().activeSelf());
  EXPECT_EQ(world().time().timeScale, 0);  // frozen until the player closes the video

  ClickButton(video->overlay().closeButton);
  EXPECT_EQ(log.events.back(), "closed");
  EXPECT_EQ(world().time().timeScale, 1);
  EXPECT_TRUE(Logged("HandleRewardBasedVideoClosed event received"));
  harness->Step();  // the overlay's objects go at the end of the frame they were destroyed in
  EXPECT_EQ(world().Find("RewardedVideoOverlay"), nullptr);
  EXPECT_EQ(video->loadRequests(), 2);  // the next video is on its way

  harness->StepSeconds(0.5);
  EXPECT_GT(probe.ticks, ticks);
  EXPECT_GT(probe.fixedSteps, steps);
  EXPECT_GT(probe.x(), x);
  // The next load was requested at the close, so 0.5 s and 1 s together exceed its 1 s delay.
  harness->StepSeconds(1);
  EXPECT_TRUE(ads.IsAdmobRewardedVideoLoaded());
}

TEST_F(AdsTest, AVideoSkippedBeforeTheEndPaysNothingYetRestoresTimeAndLoadsTheNext) {
  RewardListener& listener = world().CreateObject("Dialog").AddComponent<RewardListener>();
  AdMobAdsController& ads = ReadyController();
  EventLog log(*video);
  world().time().timeScale = 0.5f;  // closing sets 1, whatever it was before

  ads.ShowAdmobRewardBasedVideo();
  harness->StepSeconds(2);
  ClickButton(video->overlay().skipButton);
  // The log has no "rewarded" entry between "started" and "closed": leaving early skips the reward
  // but still raises the close, which restores time and requests the next load.
  EXPECT_EQ(log.events, (std::vector<std::string>{"opening", "started", "closed"}));
  EXPECT_EQ(listener.rewards, 0);
  EXPECT_EQ(world().time().timeScale, 1);
  EXPECT_EQ(video->loadRequests(), 2);
  harness->StepSeconds(10);  // the countdown would long be over
  EXPECT_EQ(listener.rewards, 0);
}

TEST_F(AdsTest, TheBackKeyLeavesAShowingVideoAsItsSkipButtonDoes) {
  RewardListener& listener = world().CreateObject("Dialog").AddComponent<RewardListener>();
  AdMobAdsController& ads = ReadyController();
  EventLog log(*video);
  ads.ShowAdmobRewardBasedVideo();
  harness->StepSeconds(2);
  harness->Back();
  harness->Step();
  EXPECT_EQ(log.events, (std::vector<std::string>{"opening", "started", "closed"}));
  EXPECT_EQ(listener.rewards, 0);
  EXPECT_EQ(world().time().timeScale, 1);
  EXPECT_FALSE(world().GetService<Input>()->BackPressed()) << "the press went to the video, not to the game";
}

TEST_F(AdsTest, TheRewardGoesOnlyToActiveListenersAndTheirRoutinesWaitForTheClose) {
  RewardListener& active = world().CreateObject("ContinueDialog").AddComponent<RewardListener>();
  RewardListener& closed = world().CreateObject("ResultsPanel").AddComponent<RewardListener>();
  AdMobAdsController& ads = ReadyController();

  ads.ShowAdmobRewardBasedVideo();
  harness->Step();
  closed.gameObject().SetActive(false);  // deactivated before the reward: it has unsubscribed
  harness->StepSeconds(5.2);
  EXPECT_EQ(active.rewards, 1);
  EXPECT_EQ(closed.rewards, 0);

  harness->StepSeconds(2);  // the video is still open: game time stands still
  EXPECT_FALSE(active.routineDone);
  ClickButton(video->overlay().closeButton);
  // Only now does the routine's 0.5 s begin to run; 0.6 s of game time is enough to finish it,
  // while the 2 s spent under the open video counted for nothing.
  harness->StepSeconds(0.6);
  EXPECT_TRUE(active.routineDone);
}

TEST_F(AdsTest, TheOverlayCoversTheGamesInterfaceSoATapReachesNoGameButton) {
  GameObject& canvas = world().CreateObject("GameCanvas");
  canvas.AddComponent<Canvas>().sortOrder = 100;
  GameObject& full = world().CreateObject("FullScreenButton", &canvas.transform());
  auto& rect = full.AddComponent<UIRect>();
  // Anchors at opposite corners with no extra size stretch the button over the whole canvas, so a
  // tap anywhere would hit it if the overlay let it through.
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  full.AddComponent<Image>();
  int gameTaps = 0;
  full.AddComponent<Button>().onClick = [&] { ++gameTaps; };
  AdMobAdsController& ads = ReadyController();

  // This tap proves that the button can be reached. Without it, an unchanged count under the
  // overlay would prove nothing.
  harness->Click({270, 480});
  EXPECT_EQ(gameTaps, 1);
  ads.ShowAdmobRewardBasedVideo();
  harness->Step();
  harness->Click({270, 480});
  harness->Click({30, 30});
  EXPECT_EQ(gameTaps, 1);
}

TEST_F(AdsTest, AGoneControllerIsNoLongerTheInstanceAndHearsNothing) {
  EXPECT_EQ(AdMobAdsController::Instance(), nullptr);
  AdMobAdsController& ads = AddController();
  harness->Step();  // started: subscribed, loading
  EXPECT_EQ(video->OnAdLoaded.SubscriberCount(), 1u);
  // Destruction takes effect at the end of the frame, so the step below is needed before the
  // instance and the subscriptions can be checked.
  world().Destroy(ads.gameObject());
  harness->Step();
  EXPECT_EQ(AdMobAdsController::Instance(), nullptr);
  EXPECT_EQ(video->OnAdLoaded.SubscriberCount(), 0u);
  EXPECT_EQ(video->OnAdClosed.SubscriberCount(), 0u);
  harness->StepSeconds(1.2);  // the load completes with nobody to tell
  EXPECT_TRUE(video->IsLoaded());
}

// Uses a bare world instead of the fixture, whose SetUp would add a video service. Starting the
// controller and asking for a video must both do no harm, and time must keep running at 1.
TEST(AdsWithoutSdkTest, AControllerInAWorldWithNoAdvertisingNeverHasAVideo) {
  World world;
  auto& ads = world.CreateObject("Ads").AddComponent<AdMobAdsController>();
  Step(world, 3);
  ads.ShowAdmobRewardBasedVideo();
  Step(world, 3);
  EXPECT_FALSE(ads.IsAdmobRewardedVideoLoaded());
  EXPECT_EQ(world.time().timeScale, 1);
}

}  // namespace
