/*
 * Runs the load, show, reward and reload cycle of the network's shared rewarded video. awake
 * claims the single instance and start makes the first request; after that the ad events drive it.
 * A failed load or an earned reward starts waitConnectReward, which requests again once online,
 * while a close reloads directly if nothing is loaded. The caller's handler waits in
 * rewardedHandler from show until the reward event.
 */
#include "game/ads/RewardedVideoAds.h"

#include "engine/ads/AdNetwork.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/net/Reachability.h"
#include "game/data/Startup.h"

namespace ads = eng::ads;

void RewardedVideoAds::awake() {
  Startup* startup = Startup::instance();
  // The real unit needs a Startup with production set; in any other case the test unit is used.
  adUnitId = startup && startup->production ? startup->adReward : ads::kTestRewardedVideoUnit;
  // A later copy leaves instance_ untouched, which is how start recognises it and stays idle.
  if (instance_) {
    object()->destroy();
    return;
  }
  instance_ = this;
  // The instance lives to the end of the run, so a new one means a new run (a fresh runtime in
  // the same process), whose network has no handlers of ours yet.
  rewardBasedEventHandlersSet_ = false;
  // The root is passed so that the whole hierarchy holding this component survives scene loads.
  runtime().dontDestroyOnLoad(object()->root());
}

void RewardedVideoAds::start() {
  // A copy that removed itself at wake never asks for a video.
  if (instance_.get() != this) return;
  requestRewardBasedVideo();
}

void RewardedVideoAds::requestRewardBasedVideo() {
  rewardBasedVideo = &runtime().service<ads::AdNetwork>().rewardBasedVideo();
  adRequest = ads::AdRequest{{ads::kTestDeviceSimulator}};
  // Each retry comes through here with the same shared video, so subscribing again would stack
  // handlers: after two retries one reward event would run rewardedHandler three times.
  if (!rewardBasedEventHandlersSet_) {
    // Bound through a handle: events that come after this component is gone reach nobody.
    eng::Ref<RewardedVideoAds> self(this);
    auto bind = [self](auto method) {
      return [self, method](ads::RewardBasedVideoAd& sender, const auto& args) {
        if (RewardedVideoAds* me = self.get()) (me->*method)(sender, args);
      };
    };
    rewardBasedVideo->onAdLoaded.subscribe(bind(&RewardedVideoAds::handleRewardBasedVideoLoaded));
    rewardBasedVideo->onAdFailedToLoad.subscribe(
        bind(&RewardedVideoAds::handleRewardBasedVideoFailedToLoad));
    rewardBasedVideo->onAdOpening.subscribe(bind(&RewardedVideoAds::handleRewardBasedVideoOpened));
    rewardBasedVideo->onAdStarted.subscribe(bind(&RewardedVideoAds::handleRewardBasedVideoStarted));
    rewardBasedVideo->onAdRewarded.subscribe(
        bind(&RewardedVideoAds::handleRewardBasedVideoRewarded));
    rewardBasedVideo->onAdClosed.subscribe(bind(&RewardedVideoAds::handleRewardBasedVideoClosed));
    rewardBasedVideo->onAdLeavingApplication.subscribe(
        bind(&RewardedVideoAds::handleRewardBasedVideoLeftApplication));
    rewardBasedEventHandlersSet_ = true;
  }
  rewardBasedVideo->loadAd(adRequest, adUnitId);
}

void RewardedVideoAds::show(std::function<void()> handler) {
  // When no video is loaded, the new handler is neither kept nor called, and the previous
  // rewardedHandler stays.
  if (!rewardBasedVideo || !rewardBasedVideo->isLoaded()) return;
  rewardedHandler = std::move(handler);
  rewardBasedVideo->show();
}

void RewardedVideoAds::handleRewardBasedVideoLoaded(ads::RewardBasedVideoAd&,
                                                    const ads::EventArgs&) {}

void RewardedVideoAds::handleRewardBasedVideoFailedToLoad(ads::RewardBasedVideoAd&,
                                                          const ads::AdFailedToLoadEventArgs&) {
  // Going through the routine puts at least a second between a failure and the next request, so
  // repeated failures cannot turn into a tight loop.
  startRoutine(waitConnectReward());
}

void RewardedVideoAds::handleRewardBasedVideoOpened(ads::RewardBasedVideoAd&,
                                                    const ads::EventArgs&) {}

void RewardedVideoAds::handleRewardBasedVideoStarted(ads::RewardBasedVideoAd&,
                                                     const ads::EventArgs&) {}

void RewardedVideoAds::handleRewardBasedVideoRewarded(ads::RewardBasedVideoAd&,
                                                      const ads::Reward&) {
  // Kept: the handler may load a scene, and a later Show replaces the member.
  if (std::function<void()> handler = rewardedHandler) handler();
  startRoutine(waitConnectReward());
}

void RewardedVideoAds::handleRewardBasedVideoClosed(ads::RewardBasedVideoAd& sender,
                                                    const ads::EventArgs&) {
  // The request that follows a reward may already have finished by the time the player closes the
  // video; that loaded video is then kept.
  if (!sender.isLoaded()) sender.loadAd(adRequest, adUnitId);
}

void RewardedVideoAds::handleRewardBasedVideoLeftApplication(ads::RewardBasedVideoAd&,
                                                             const ads::EventArgs&) {}

eng::Routine RewardedVideoAds::waitConnectReward() {
  for (;;) {
    // The wait comes before the check, so even an online device waits one second. Offline at the
    // first two checks and online at the third means one request after about three seconds, and
    // then the routine ends.
    co_await eng::WaitForSeconds{1.0f};
    if (runtime().service<eng::Reachability>().online()) {
      requestRewardBasedVideo();
      co_return;
    }
  }
}
