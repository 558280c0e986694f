#pragma once
// A banner of the ad network: created for an ad unit with a size and a place on the screen,
// loaded with a request, hidden, shown, destroyed. Once loaded it is a strip at the screen's
// edge ("AdNetwork/Banner"), drawn above the game's screens and below a rewarded video. The
// strip lets taps through: a house banner opens nothing.
//
// A load takes kLoadSeconds of frame time and fails (onAdFailedToLoad, nothing shown) when the
// device is offline when it completes, when the ad unit is empty or when there is no creative.
// Destroying the view (Destroy() or its destructor) removes the strip at once.
#include <string>

#include "engine/ads/AdTypes.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
class Runtime;
}  // namespace eng

namespace eng::ads {

class AdNetwork;

class BannerView {
 public:
  static constexpr double kLoadSeconds = 0.5;
  // The smart banner's height on the 1080-wide reference canvas (50 dp on a phone).
  static constexpr float kSmartBannerHeight = 150;

  AdEvent<BannerView, EventArgs> onAdLoaded;
  AdEvent<BannerView, AdFailedToLoadEventArgs> onAdFailedToLoad;

  BannerView(Runtime& rt, std::string adUnitId, AdSize size, AdPosition position);
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  void loadAd(const AdRequest& request);
  void hide();
  void show();
  void destroy();

  // --- for tests and automation ---
  const std::string& adUnitId() const { return unit_; }
  AdPosition position() const { return position_; }
  bool loading() const { return loading_; }
  bool hidden() const { return hidden_; }
  bool destroyed() const { return destroyed_; }
  // The strip once loaded (until destroyed), else null.
  Object* strip() const { return strip_.get(); }

 private:
  friend class AdNetwork;
  void tick(double dt);

  AdNetwork& network_;
  std::string unit_;
  AdSize size_;
  AdPosition position_;
  bool loading_ = false;
  double remaining_ = 0;
  AdRequest request_;
  bool hidden_ = false;
  bool destroyed_ = false;
  ObjectRef strip_;
};

}  // namespace eng::ads
