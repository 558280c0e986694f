#include "game/ads/RewardedVideoAds.h"

#include "engine/ads/AdNetwork.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/net/Reachability.h"
#include "game/data/Startup.h"

namespace ads = eng::ads;

void RewardedVideoAds::awake() {
  Startup* startup = Startup::Instance();
  adUnitId = startup && startup->Production ? startup->AdReward : ads::kTestRewardedVideoUnit;
  if (instance_) {
    object()->destroy();
    return;
  }
  instance_ = this;
  // The instance lives to the end of the run, so a new one means a new run (a fresh runtime in
  // the same process), whose network has no handlers of ours yet.
  rewardBasedEventHandlersSet = false;
  runtime().dontDestroyOnLoad(object()->root());
}

void RewardedVideoAds::start() {
  // A copy that removed itself at wake never asks for a video.
  if (instance_.get() != this) return;
  RequestRewardBasedVideo();
}

void RewardedVideoAds::RequestRewardBasedVideo() {
  rewardBasedVideo = &runtime().service<ads::AdNetwork>().rewardBasedVideo();
  adRequest = ads::AdRequest{{ads::kTestDeviceSimulator}};
  if (!rewardBasedEventHandlersSet) {
    // Bound through a handle: events that come after this component is gone reach nobody.
    eng::Ref<RewardedVideoAds> self(this);
    auto bind = [self](auto method) {
      return [self, method](ads::RewardBasedVideoAd& sender, const auto& args) {
        if (RewardedVideoAds* me = self.get()) (me->*method)(sender, args);
      };
    };
    rewardBasedVideo->OnAdLoaded.subscribe(bind(&RewardedVideoAds::HandleRewardBasedVideoLoaded));
    rewardBasedVideo->OnAdFailedToLoad.subscribe(
        bind(&RewardedVideoAds::HandleRewardBasedVideoFailedToLoad));
    rewardBasedVideo->OnAdOpening.subscribe(bind(&RewardedVideoAds::HandleRewardBasedVideoOpened));
    rewardBasedVideo->OnAdStarted.subscribe(bind(&RewardedVideoAds::HandleRewardBasedVideoStarted));
    rewardBasedVideo->OnAdRewarded.subscribe(
        bind(&RewardedVideoAds::HandleRewardBasedVideoRewarded));
    rewardBasedVideo->OnAdClosed.subscribe(bind(&RewardedVideoAds::HandleRewardBasedVideoClosed));
    rewardBasedVideo->OnAdLeavingApplication.subscribe(
        bind(&RewardedVideoAds::HandleRewardBasedVideoLeftApplication));
    rewardBasedEventHandlersSet = true;
  }
  rewardBasedVideo->LoadAd(adRequest, adUnitId);
}

void RewardedVideoAds::Show(std::function<void()> handler) {
  if (!rewardBasedVideo || !rewardBasedVideo->IsLoaded()) return;
  rewardedHandler = std::move(handler);
  rewardBasedVideo->Show();
}

void RewardedVideoAds::HandleRewardBasedVideoLoaded(ads::RewardBasedVideoAd&,
                                                    const ads::EventArgs&) {}

void RewardedVideoAds::HandleRewardBasedVideoFailedToLoad(ads::RewardBasedVideoAd&,
                                                          const ads::AdFailedToLoadEventArgs&) {
  startRoutine(_waitConnectReward());
}

void RewardedVideoAds::HandleRewardBasedVideoOpened(ads::RewardBasedVideoAd&,
                                                    const ads::EventArgs&) {}

void RewardedVideoAds::HandleRewardBasedVideoStarted(ads::RewardBasedVideoAd&,
                                                     const ads::EventArgs&) {}

void RewardedVideoAds::HandleRewardBasedVideoRewarded(ads::RewardBasedVideoAd&,
                                                      const ads::Reward&) {
  // Kept: the handler may load a scene, and a later Show replaces the member.
  if (std::function<void()> handler = rewardedHandler) handler();
  startRoutine(_waitConnectReward());
}

void RewardedVideoAds::HandleRewardBasedVideoClosed(ads::RewardBasedVideoAd& sender,
                                                    const ads::EventArgs&) {
  if (!sender.IsLoaded()) sender.LoadAd(adRequest, adUnitId);
}

void RewardedVideoAds::HandleRewardBasedVideoLeftApplication(ads::RewardBasedVideoAd&,
                                                             const ads::EventArgs&) {}

eng::Routine RewardedVideoAds::_waitConnectReward() {
  for (;;) {
    co_await eng::WaitForSeconds{1.0f};
    if (runtime().service<eng::Reachability>().online()) {
      RequestRewardBasedVideo();
      co_return;
    }
  }
}
