#pragma once
// Keeps one rewarded video loaded for the whole run, shows it on request and calls the
// requester back when the player has earned the reward. After a failed load it looks for the
// network once a second and asks again as soon as the device is online. One instance lives
// from its first wake to the end of the run; a later copy removes itself.
#include <functional>
#include <string>

#include "engine/ads/AdTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace eng::ads {
class RewardBasedVideoAd;
}

class RewardedVideoAds : public eng::ComponentT<RewardedVideoAds> {
 public:
  static RewardedVideoAds* instance() { return instance_.get(); }

  std::string adUnitId;
  eng::ads::AdRequest adRequest;
  eng::ads::RewardBasedVideoAd* rewardBasedVideo = nullptr;
  std::function<void()> rewardedHandler;
  // The seven handlers are registered with the network's shared video once a run.
  static inline bool rewardBasedEventHandlersSet_ = false;

  void awake() override;
  void start() override;

  void requestRewardBasedVideo();
  // Shows the loaded video and keeps `handler` for the reward; nothing when none is loaded.
  void show(std::function<void()> handler);

  void handleRewardBasedVideoLoaded(eng::ads::RewardBasedVideoAd& sender,
                                    const eng::ads::EventArgs& args);
  void handleRewardBasedVideoFailedToLoad(eng::ads::RewardBasedVideoAd& sender,
                                          const eng::ads::AdFailedToLoadEventArgs& args);
  void handleRewardBasedVideoOpened(eng::ads::RewardBasedVideoAd& sender,
                                    const eng::ads::EventArgs& args);
  void handleRewardBasedVideoStarted(eng::ads::RewardBasedVideoAd& sender,
                                     const eng::ads::EventArgs& args);
  void handleRewardBasedVideoRewarded(eng::ads::RewardBasedVideoAd& sender,
                                      const eng::ads::Reward& args);
  void handleRewardBasedVideoClosed(eng::ads::RewardBasedVideoAd& sender,
                                    const eng::ads::EventArgs& args);
  void handleRewardBasedVideoLeftApplication(eng::ads::RewardBasedVideoAd& sender,
                                             const eng::ads::EventArgs& args);

 private:
  eng::Routine waitConnectReward();

  static inline eng::Ref<RewardedVideoAds> instance_;
};
