/*
 * Counts ad loads down on frame time, then plays the loaded video as an overlay. A load that
 * succeeds in tick() sets loaded_, show() consumes that flag and builds the overlay, and tick()
 * then drives the countdown until close() removes it. Handlers are not called from here: events
 * are posted to the network, which delivers them in order after this tick.
 */
#include "engine/ads/RewardBasedVideoAd.h"

#include <cmath>
#include <string>

#include "engine/ads/AdNetwork.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace eng::ads {

namespace {
constexpr Vec2 kCanvasSize{1080, 1920};
// Frame times are floats; a timer within this of its end has ended.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

void RewardBasedVideoAd::loadAd(const AdRequest& request, const std::string& adUnitId) {
  // A second call neither restarts nor replaces the first: each load keeps its own timer and
  // raises its own result.
  loads_.push_back({kLoadSeconds, request, adUnitId});
  lastRequest_ = request;
  lastUnit_ = adUnitId;
  ++loadsRequested_;
}

void RewardBasedVideoAd::show() {
  if (!loaded_ || showing()) return;
  // The creatives may have been taken away since the load: an overlay without a close button
  // would hold the screen for good.
  const auto& build = network_.houseAds().rewardedVideo;
  if (!build) return;
  loaded_ = false;
  ended_ = false;
  played_ = 0;

  Object* o = network_.overlayRoot().createChild("RewardedVideo");
  o->setSize(kCanvasSize);
  auto* canvas = o->addComponent<Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = AdNetwork::kVideoSortingOrder;
  auto* backdrop = o->addComponent<Image>();
  backdrop->drawWithoutSprite = true;
  backdrop->color = {0.03f, 0.01f, 0.05f, 0.96f};
  backdrop->raycastTarget = true;  // nothing below the video reacts while it plays
  overlay_ = o;

  creative_ = build(*o, loadedIsTest_);
  if (Label* l = creative_.countdown.get()) {
    l->object()->setActive(true);
    l->text = std::to_string(static_cast<int>(kVideoSeconds));
  }
  if (Object* end = creative_.endCard.get()) end->setActive(false);
  if (Button* b = creative_.closeButton.get()) b->onClick.add([this] { close(); });

  network_.post([this] { onAdOpening.raise(*this, {}); });
  network_.post([this] { onAdStarted.raise(*this, {}); });
}

void RewardBasedVideoAd::tick(double dt) {
  for (auto& l : loads_) l.remaining -= dt;
  for (std::size_t i = 0; i < loads_.size();) {
    if (loads_[i].remaining > kTimeEpsilon) {
      ++i;
      continue;
    }
    Load done = std::move(loads_[i]);
    // The next load slides into slot i, so i stays put.
    loads_.erase(loads_.begin() + static_cast<std::ptrdiff_t>(i));
    std::string failure =
        network_.loadFailure(done.unit, static_cast<bool>(network_.houseAds().rewardedVideo));
    if (!failure.empty()) {
      network_.post([this, failure] { onAdFailedToLoad.raise(*this, {failure}); });
    } else {
      // A flag, not a count: two loads finishing before a show() give one video, marked as test or
      // not by the later one.
      loaded_ = true;
      loadedIsTest_ = network_.isTestAd(done.request, done.unit);
      network_.post([this] { onAdLoaded.raise(*this, {}); });
    }
  }

  if (!showing() || ended_) return;
  played_ += dt;
  if (played_ >= kVideoSeconds - kTimeEpsilon) {
    ended_ = true;
    if (Label* l = creative_.countdown.get()) l->object()->setActive(false);
    if (Object* end = creative_.endCard.get()) end->setActive(true);
  } else if (Label* l = creative_.countdown.get()) {
    // Rounds up, so 0.5 s played still reads "5". The epsilon keeps 0.9999999 s played from
    // reading "5" when "4" is due.
    l->text = std::to_string(static_cast<int>(std::ceil(kVideoSeconds - played_ - kTimeEpsilon)));
  }
}

void RewardBasedVideoAd::close() {
  Object* o = overlay_.get();
  if (!o) return;
  // Reads ended_ before the reset below, and posts the reward ahead of the close event. With
  // overlay_ cleared here, a second click returns early and cannot reward twice.
  if (ended_) network_.post([this] { onAdRewarded.raise(*this, Reward{"reward", 1}); });
  network_.post([this] { onAdClosed.raise(*this, {}); });
  o->destroy();
  overlay_.reset();
  creative_ = {};
  ended_ = false;
  played_ = 0;
}

}  // namespace eng::ads
