#include "engine/ads/BannerView.h"

#include <algorithm>

#include "engine/ads/AdNetwork.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace eng::ads {

namespace {
constexpr float kCanvasWidth = 1080;
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

BannerView::BannerView(Runtime& rt, std::string adUnitId, AdSize size, AdPosition position)
    : network_(rt.service<AdNetwork>()),
      unit_(std::move(adUnitId)),
      size_(size),
      position_(position) {
  network_.addBanner(this);
}

BannerView::~BannerView() {
  destroy();
}

void BannerView::loadAd(const AdRequest& request) {
  if (destroyed_) return;
  loading_ = true;
  remaining_ = kLoadSeconds;
  request_ = request;
}

void BannerView::hide() {
  if (destroyed_) return;
  hidden_ = true;
  if (Object* s = strip_.get()) s->setActive(false);
}

void BannerView::show() {
  if (destroyed_) return;
  hidden_ = false;
  if (Object* s = strip_.get()) s->setActive(true);
}

void BannerView::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  loading_ = false;
  // Off the screen and out of every find from now on, freed at the end of the frame.
  if (Object* s = strip_.get()) s->destroy();
  strip_.reset();
  network_.removeBanner(this);
}

void BannerView::tick(double dt) {
  if (!loading_ || destroyed_) return;
  remaining_ -= dt;
  if (remaining_ > kTimeEpsilon) return;
  loading_ = false;

  const auto& build = network_.houseAds().banner;
  std::string failure = network_.loadFailure(unit_, static_cast<bool>(build));
  AdNetwork* net = &network_;
  // The view may be destroyed by a handler of an earlier event before this one is delivered.
  auto alive = [net, self = this] {
    const auto& list = net->banners();
    return std::find(list.begin(), list.end(), self) != list.end();
  };
  if (!failure.empty()) {
    network_.post([this, alive, failure] {
      if (alive()) onAdFailedToLoad.raise(*this, {failure});
    });
    return;
  }

  if (Object* old = strip_.get()) old->destroy();  // a reload replaces the strip
  Object* s = network_.overlayRoot().createChild("Banner");
  Vec2 size{kCanvasWidth, kSmartBannerHeight};
  bool bottom = position_ == AdPosition::Bottom;
  s->setAnchor({0.5f, bottom ? 0.0f : 1.0f});
  s->setPivot({0.5f, bottom ? 0.0f : 1.0f});
  s->setSize(size);
  s->setAnchoredPosition({0, 0});
  auto* canvas = s->addComponent<Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = AdNetwork::kBannerSortingOrder;
  strip_ = s;
  build(*s, network_.isTestAd(request_, unit_), size);
  // A house banner opens nothing: whatever the creative drew, taps go through to the game.
  for (Graphic* g : s->getComponentsInChildren<Graphic>(true)) g->raycastTarget = false;
  s->setActive(!hidden_);
  network_.post([this, alive] {
    if (alive()) onAdLoaded.raise(*this, {});
  });
}

}  // namespace eng::ads
