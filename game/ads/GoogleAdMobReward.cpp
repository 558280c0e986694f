/*
 * Runs the cycle of loading, showing and reloading a rewarded video. A request binds the handlers
 * once and starts a load; a failed load or an earned reward starts a routine that waits for the
 * network and requests again, while closing the video reloads directly if none is ready. Show
 * stores the caller's callback, which the reward event later runs.
 */
#include "game/ads/GoogleAdMobReward.h"

#include "engine/ads/AdNetwork.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/net/Reachability.h"
#include "game/data/Startup.h"

namespace ads = eng::ads;

void GoogleAdMobReward::awake() {
  Startup* startup = Startup::Instance();
  // Without a Startup, or outside production, the test unit is used, so real ads need both.
  adUnitId = startup && startup->Production ? startup->AdReward : ads::kTestRewardedVideoUnit;
  // An instance is already registered, so this copy goes before it can touch the handler flag or
  // the registration.
  if (instance_) {
    object()->destroy();
    return;
  }
  instance_ = this;
  // The instance lives to the end of the run, so a new one means a new run (a fresh runtime in
  // the same process), whose network has no handlers of ours yet.
  rewardBasedEventHandlersSet = false;
  // Keeps the whole hierarchy above this object across scene loads; the reward callback may itself
  // load a scene, and the reload routine has to outlive it.
  runtime().dontDestroyOnLoad(object()->root());
}

void GoogleAdMobReward::start() {
  // A copy that removed itself at wake never asks for a video.
  if (instance_.get() != this) return;
  RequestRewardBasedVideo();
}

void GoogleAdMobReward::RequestRewardBasedVideo() {
  rewardBasedVideo = &runtime().service<ads::AdNetwork>().rewardBasedVideo();
  adRequest = ads::AdRequest{{ads::kTestDeviceSimulator}};
  // This method runs again after failures and rewards. Without the flag each run would subscribe
  // another set, and one view would then call the reward callback several times.
  if (!rewardBasedEventHandlersSet) {
    // Bound through a handle: events that come after this component is gone reach nobody.
    eng::Ref<GoogleAdMobReward> self(this);
    // Generic in the method and its arguments, because the events carry different argument types:
    // plain, load failure and reward.
    auto bind = [self](auto method) {
      return [self, method](ads::RewardBasedVideoAd& sender, const auto& args) {
        if (GoogleAdMobReward* me = self.get()) (me->*method)(sender, args);
      };
    };
    rewardBasedVideo->OnAdLoaded.subscribe(bind(&GoogleAdMobReward::HandleRewardBasedVideoLoaded));
    rewardBasedVideo->OnAdFailedToLoad.subscribe(
        bind(&GoogleAdMobReward::HandleRewardBasedVideoFailedToLoad));
    rewardBasedVideo->OnAdOpening.subscribe(bind(&GoogleAdMobReward::HandleRewardBasedVideoOpened));
    rewardBasedVideo->OnAdStarted.subscribe(
        bind(&GoogleAdMobReward::HandleRewardBasedVideoStarted));
    rewardBasedVideo->OnAdRewarded.subscribe(
        bind(&GoogleAdMobReward::HandleRewardBasedVideoRewarded));
    rewardBasedVideo->OnAdClosed.subscribe(bind(&GoogleAdMobReward::HandleRewardBasedVideoClosed));
    rewardBasedVideo->OnAdLeavingApplication.subscribe(
        bind(&GoogleAdMobReward::HandleRewardBasedVideoLeftApplication));
    rewardBasedEventHandlersSet = true;
  }
  // Comes after the subscriptions, so the outcome of even the first load reaches the handlers.
  rewardBasedVideo->LoadAd(adRequest, adUnitId);
}

void GoogleAdMobReward::Show(std::function<void()> handler) {
  if (!rewardBasedVideo || !rewardBasedVideo->IsLoaded()) return;
  // Stored before the video is shown, so the reward event finds it whenever it comes. A request
  // refused above leaves the earlier callback in place.
  rewardedHandler = std::move(handler);
  rewardBasedVideo->Show();
}

void GoogleAdMobReward::HandleRewardBasedVideoLoaded(ads::RewardBasedVideoAd&,
                                                     const ads::EventArgs&) {}

void GoogleAdMobReward::HandleRewardBasedVideoFailedToLoad(ads::RewardBasedVideoAd&,
                                                           const ads::AdFailedToLoadEventArgs&) {
  // Retries through the routine rather than at once, so repeated failures are at least a second
  // apart.
  startRoutine(_waitConnectReward());
}

void GoogleAdMobReward::HandleRewardBasedVideoOpened(ads::RewardBasedVideoAd&,
                                                     const ads::EventArgs&) {}

void GoogleAdMobReward::HandleRewardBasedVideoStarted(ads::RewardBasedVideoAd&,
                                                      const ads::EventArgs&) {}

void GoogleAdMobReward::HandleRewardBasedVideoRewarded(ads::RewardBasedVideoAd&,
                                                       const ads::Reward&) {
  // Kept: the handler may load a scene, and a later Show replaces the member.
  if (std::function<void()> handler = rewardedHandler) handler();
  // Started after the callback, on this object, which survives a scene load made there.
  startRoutine(_waitConnectReward());
}

void GoogleAdMobReward::HandleRewardBasedVideoClosed(ads::RewardBasedVideoAd& sender,
                                                     const ads::EventArgs&) {
  // Also covers a video closed early, which brings no reward event to start a reload. The check
  // avoids asking again when the next video is already there.
  if (!sender.IsLoaded()) sender.LoadAd(adRequest, adUnitId);
}

void GoogleAdMobReward::HandleRewardBasedVideoLeftApplication(ads::RewardBasedVideoAd&,
                                                              const ads::EventArgs&) {}

eng::Routine GoogleAdMobReward::_waitConnectReward() {
  for (;;) {
    // Waits before the first check too, so even an online device pauses one second before asking.
    co_await eng::WaitForSeconds{1.0f};
    if (runtime().service<eng::Reachability>().online()) {
      RequestRewardBasedVideo();
      // Ends after one request; should that load fail, the failure handler starts a new routine.
      co_return;
    }
  }
}
