#pragma once
// The network's single shared rewarded video (AdNetwork::rewardBasedVideo()).
//
//   loading (loadAd; several loads may run at once) → loaded (onAdLoaded) → showing (show:
//   onAdOpening, onAdStarted; a full-screen overlay counts kVideoSeconds down) → closed by the
//   overlay's close button: after the end onAdRewarded then onAdClosed, before it onAdClosed
//   alone. A load fails (onAdFailedToLoad) when the device is offline when it completes, when
//   the ad unit is empty or when there is no creative to serve.
//
// Loads take kLoadSeconds of frame time (real seconds, pauses excluded). A load that completes
// while a video shows leaves one loaded for after it.
#include <string>
#include <vector>

#include "engine/ads/AdTypes.h"
#include "engine/ads/HouseAds.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
class Runtime;
}  // namespace eng

namespace eng::ads {

class AdNetwork;

class RewardBasedVideoAd {
 public:
  static constexpr double kLoadSeconds = 1.0;
  static constexpr double kVideoSeconds = 5.0;

  AdEvent<RewardBasedVideoAd, EventArgs> onAdLoaded;
  AdEvent<RewardBasedVideoAd, AdFailedToLoadEventArgs> onAdFailedToLoad;
  AdEvent<RewardBasedVideoAd, EventArgs> onAdOpening;
  AdEvent<RewardBasedVideoAd, EventArgs> onAdStarted;
  AdEvent<RewardBasedVideoAd, Reward> onAdRewarded;
  AdEvent<RewardBasedVideoAd, EventArgs> onAdClosed;
  AdEvent<RewardBasedVideoAd, EventArgs> onAdLeavingApplication;

  explicit RewardBasedVideoAd(AdNetwork& network) : network_(network) {}
  RewardBasedVideoAd(const RewardBasedVideoAd&) = delete;
  RewardBasedVideoAd& operator=(const RewardBasedVideoAd&) = delete;

  void loadAd(const AdRequest& request, const std::string& adUnitId);
  bool isLoaded() const { return loaded_; }
  // Shows the loaded video; does nothing when none is loaded or one is showing.
  void show();

  // --- for tests and automation ---
  bool showing() const { return overlay_.get() != nullptr; }
  // True once the showing video has played to its end.
  bool playedToEnd() const { return ended_; }
  std::size_t loadsInFlight() const { return loads_.size(); }
  int loadsRequested() const { return loadsRequested_; }
  const AdRequest& lastRequest() const { return lastRequest_; }
  const std::string& lastAdUnitId() const { return lastUnit_; }
  // The overlay while a video shows ("AdNetwork/RewardedVideo"), else null.
  Object* overlay() const { return overlay_.get(); }

 private:
  friend class AdNetwork;
  struct Load {
    double remaining;
    AdRequest request;
    std::string unit;
  };
  void tick(double dt);
  void close();

  AdNetwork& network_;
  std::vector<Load> loads_;
  bool loaded_ = false;
  bool loadedIsTest_ = false;
  AdRequest lastRequest_;
  std::string lastUnit_;
  int loadsRequested_ = 0;
  ObjectRef overlay_;
  bool ended_ = false;
  double played_ = 0;
  RewardedCreative creative_;
};

}  // namespace eng::ads
