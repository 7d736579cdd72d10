#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/RewardBasedVideoAd.h"

using namespace wopple;

namespace {

using RewardEvent = AdEvent<RewardBasedVideoAd, Reward>;

// A subscriber that records its calls and, on its first call, does what the case asks to the
// event it is subscribed to.
struct Listener {
  std::string name;
  std::vector<std::string>* calls = nullptr;
  RewardEvent* event = nullptr;
  std::function<void()> onFirstCall;
  void OnRewarded(RewardBasedVideoAd&, const Reward& r) {
    calls->push_back(name + ":" + r.type);
    if (auto f = std::exchange(onFirstCall, nullptr)) f();
  }
  void OnOther(RewardBasedVideoAd&, const Reward&) { calls->push_back(name + ":other"); }
};

// A sender is only passed through; no real SDK is needed to raise an event.
struct NoVideo : RewardBasedVideoAd {
  void Initialize(const std::string&) override {}
  void LoadAd(const AdRequest&, const std::string&) override {}
  bool IsLoaded() const override { return false; }
  void Show() override {}
};

class AdEventTest : public ::testing::Test {
 protected:
  Listener& Make(const std::string& name) {
    listeners.push_back(std::make_unique<Listener>());
    Listener& l = *listeners.back();
    l.name = name;
    l.calls = &calls;
    l.event = &event;
    return l;
  }
  void Raise(const std::string& type) { event.Raise(sender, {type, 1}); }
  NoVideo sender;
  RewardEvent event;
  std::vector<std::string> calls;
  std::vector<std::unique_ptr<Listener>> listeners;
};

TEST_F(AdEventTest, ARemovalInsideTheEventStopsALaterSubscriberAtOnceAndAnAdditionWaitsForTheNextRaise) {
  Listener& a = Make("a");
  Listener& b = Make("b");
  Listener& c = Make("c");
  a.onFirstCall = [&] {
    event.Unsubscribe(&b, &Listener::OnRewarded);  // later in this raise: not called
    event.Subscribe(&c, &Listener::OnRewarded);    // added during the raise: from the next one
  };
  event.Subscribe(&a, &Listener::OnRewarded);
  event.Subscribe(&b, &Listener::OnRewarded);
  Raise("first");
  Raise("second");
  EXPECT_EQ(calls, (std::vector<std::string>{"a:first", "a:second", "c:second"}));
}

TEST_F(AdEventTest, ASubscriberRemovingItselfInsideTheEventIsCalledOnce) {
  Listener& a = Make("a");
  Listener& b = Make("b");
  a.onFirstCall = [&] { event.Unsubscribe(&a, &Listener::OnRewarded); };
  event.Subscribe(&a, &Listener::OnRewarded);
  event.Subscribe(&b, &Listener::OnRewarded);
  Raise("first");
  Raise("second");
  EXPECT_EQ(calls, (std::vector<std::string>{"a:first", "b:first", "b:second"}));
  EXPECT_EQ(event.SubscriberCount(), 1u);
}

TEST_F(AdEventTest, UnsubscribingRemovesOnlyTheSameObjectWithTheSameOperation) {
  Listener& a = Make("a");
  Listener& b = Make("b");
  event.Subscribe(&a, &Listener::OnRewarded);
  event.Subscribe(&a, &Listener::OnOther);
  event.Subscribe(&b, &Listener::OnRewarded);
  event.Unsubscribe(&a, &Listener::OnRewarded);  // a handler made afresh for the same pair
  Raise("x");
  EXPECT_EQ(calls, (std::vector<std::string>{"a:other", "b:x"}));
}

TEST_F(AdEventTest, UnsubscribingWhatWasNeverSubscribedChangesNothing) {
  Listener& a = Make("a");
  Listener& b = Make("b");
  event.Subscribe(&a, &Listener::OnRewarded);
  event.Unsubscribe(&b, &Listener::OnRewarded);
  event.Unsubscribe(&b, &Listener::OnRewarded);
  Raise("x");
  EXPECT_EQ(calls, (std::vector<std::string>{"a:x"}));
}

}  // namespace
