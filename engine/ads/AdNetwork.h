#pragma once
// Our ad network: the platform's ad SDK, served locally with house ads (a runtime service,
// rt.service<eng::ads::AdNetwork>()). It offers what the game's ad components use: starting
// with an application identifier, the single shared rewarded video, and banners.
//
// Its ads are drawn under the kept-alive root "AdNetwork" (made on first use), on layers above
// every screen. Timers advance by frame time, and events are delivered from its frame tick on
// the main thread, in the order they happened.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/BannerView.h"
#include "engine/ads/HouseAds.h"
#include "engine/ads/RewardBasedVideoAd.h"

namespace eng {
class Object;
class Runtime;
}  // namespace eng

namespace eng::ads {

class AdNetwork {
 public:
  // Drawing layers of the ads: above the loading covers and dialogs of every screen.
  static constexpr int kBannerSortingOrder = 900;
  static constexpr int kVideoSortingOrder = 1000;

  explicit AdNetwork(Runtime& rt);
  ~AdNetwork();
  AdNetwork(const AdNetwork&) = delete;
  AdNetwork& operator=(const AdNetwork&) = delete;

  // Starts the network with the application identifier (any text; it may be called again).
  void initialize(const std::string& appId);
  const std::string& applicationId() const { return appId_; }
  int initializeCount() const { return initializeCount_; }

  RewardBasedVideoAd& rewardBasedVideo() { return *video_; }

  void setHouseAds(HouseAds ads) { houseAds_ = std::move(ads); }
  const HouseAds& houseAds() const { return houseAds_; }

  // The banners not yet destroyed, in creation order.
  const std::vector<BannerView*>& banners() const { return banners_; }

  // Whether this device is a simulator, whose identifier is kTestDeviceSimulator: the app says
  // so for headless runs. A real device never is, so a request naming "SIMULATOR" gets real ads.
  void setSimulator(bool simulator) { simulator_ = simulator; }
  bool simulator() const { return simulator_; }

  // A request for a test unit, or naming this device as a test device, gets a test ad.
  bool isTestAd(const AdRequest& request, const std::string& adUnitId) const;

  Runtime& runtime() const { return rt_; }

 private:
  friend class RewardBasedVideoAd;
  friend class BannerView;
  // The kept-alive root the ads are drawn under.
  Object& overlayRoot();
  // Queues an event for the next tick.
  void post(std::function<void()> event) { events_.push_back(std::move(event)); }
  // Why a load that completes now fails, or "" when it is served.
  std::string loadFailure(const std::string& adUnitId, bool haveCreative) const;
  void tick();
  void addBanner(BannerView* b) { banners_.push_back(b); }
  void removeBanner(BannerView* b);

  Runtime& rt_;
  std::string appId_;
  int initializeCount_ = 0;
  bool simulator_ = false;
  HouseAds houseAds_;
  std::unique_ptr<RewardBasedVideoAd> video_;
  std::vector<BannerView*> banners_;
  std::vector<std::function<void()>> events_;
  ObjectRef overlay_;
};

}  // namespace eng::ads
