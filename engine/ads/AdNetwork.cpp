#include "engine/ads/AdNetwork.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/net/Reachability.h"

namespace eng::ads {

namespace {
// The reference canvas the ads cover (y up); the root sits at its centre like every screen's
// canvas root.
constexpr Vec2 kCanvasSize{1080, 1920};
}  // namespace

AdNetwork::AdNetwork(Runtime& rt) : rt_(rt), video_(std::make_unique<RewardBasedVideoAd>(*this)) {
  rt_.addFrameSystem([this] { tick(); });
}

AdNetwork::~AdNetwork() {
  // Banners the game still holds must not reach back into a network that is gone.
  for (BannerView* b : banners_) {
    b->destroyed_ = true;
    b->loading_ = false;
    b->strip_.reset();
  }
  banners_.clear();
}

void AdNetwork::initialize(const std::string& appId) {
  appId_ = appId;
  ++initializeCount_;
}

bool AdNetwork::isTestAd(const AdRequest& request, const std::string& adUnitId) const {
  if (adUnitId == kTestBannerUnit || adUnitId == kTestRewardedVideoUnit) return true;
  return simulator_ && std::find(request.testDevices.begin(), request.testDevices.end(),
                                 std::string(kTestDeviceSimulator)) != request.testDevices.end();
}

Object& AdNetwork::overlayRoot() {
  if (Object* o = overlay_.get()) return *o;
  Object* root = rt_.persistentScene().createRoot("AdNetwork");
  root->setSize(kCanvasSize);
  root->setLocalPosition({kCanvasSize.x / 2, kCanvasSize.y / 2, 0});
  overlay_ = root;
  return *root;
}

std::string AdNetwork::loadFailure(const std::string& adUnitId, bool haveCreative) const {
  if (!rt_.service<Reachability>().online()) return "Network Error";
  if (adUnitId.empty()) return "Invalid ad unit";
  if (!haveCreative) return "No fill";
  return "";
}

void AdNetwork::tick() {
  double dt = rt_.time().unscaledDeltaTime;
  video_->tick(dt);
  // A load completing may let the game create or destroy banners from its handlers later;
  // tick a copy of the list, skipping any that left it meanwhile.
  auto banners = banners_;
  for (BannerView* b : banners)
    if (std::find(banners_.begin(), banners_.end(), b) != banners_.end()) b->tick(dt);
  // Events posted by the handlers themselves wait for the next tick.
  auto batch = std::move(events_);
  events_.clear();
  for (auto& e : batch) e();
}

void AdNetwork::removeBanner(BannerView* b) {
  std::erase(banners_, b);
}

}  // namespace eng::ads
