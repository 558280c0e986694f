/*
 * Every update works out the line, the button text, the colours and whether the button can be
 * pressed from the dialog's complete flag and the state of the shared RewardedVideoAds. It keeps
 * nothing between frames and only polls the video; it never asks for a load.
 */
#include "game/ads/AdVideoStatus.h"

#include <string>

#include "engine/ads/RewardBasedVideoAd.h"
#include "engine/core/Runtime.h"
#include "engine/net/Reachability.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ads/AdBonusDialog.h"
#include "game/ads/RewardedVideoAds.h"

namespace {
// A button that cannot be pressed now, and its text.
constexpr eng::Color kUnavailable{0.5f, 0.48f, 0.55f, 1};
constexpr eng::Color kUnavailableText{0.78f, 0.76f, 0.8f, 1};
}  // namespace

void AdVideoStatus::update() {
  const AdBonusDialog* d = dialog.get();
  if (!d || d->isClosed) return;
  std::string_view line = kReady;
  bool available = true;
  // With everything claimed no video is needed, so the ad check is skipped and the button stays
  // pressable even offline.
  if (d->complete) {
    line = kComplete;
  } else {
    const RewardedVideoAds* ads = RewardedVideoAds::instance();
    available = ads && ads->rewardBasedVideo && ads->rewardBasedVideo->isLoaded();
    // A missing RewardedVideoAds or a video not yet requested also counts as unavailable, so an
    // online device then shows kLoading.
    if (!available) line = runtime().service<eng::Reachability>().online() ? kLoading : kOffline;
  }
  if (eng::Label* l = lead.get(); l && l->text != line) l->text = std::string(line);
  const std::string_view button = d->complete ? kTake : kWatch;
  if (eng::Label* l = watchLabel.get()) {
    if (l->text != button) l->text = std::string(button);
    l->color = available ? eng::Color::white() : kUnavailableText;
  }
  if (eng::Button* b = watchButton.get()) {
    b->interactable = available;
    if (auto* image = b->object()->getComponent<eng::Image>())
      image->color = available ? eng::Color::white() : kUnavailable;
  }
}
