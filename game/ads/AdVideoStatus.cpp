#include "game/ads/AdVideoStatus.h"

#include <string>

#include "engine/ads/RewardBasedVideoAd.h"
#include "engine/core/Runtime.h"
#include "engine/net/Reachability.h"
#include "engine/ui/Label.h"
#include "game/ads/AdBonusDialog.h"
#include "game/ads/RewardedVideoAds.h"

void AdVideoStatus::update() {
  const AdBonusDialog* d = dialog.get();
  if (!d || d->isClosed) return;
  std::string_view line = kReady;
  if (d->complete) {
    line = kComplete;
  } else {
    const RewardedVideoAds* ads = RewardedVideoAds::instance();
    const bool loaded = ads && ads->rewardBasedVideo && ads->rewardBasedVideo->isLoaded();
    if (!loaded) line = runtime().service<eng::Reachability>().online() ? kLoading : kOffline;
  }
  if (eng::Label* l = lead.get(); l && l->text != line) l->text = std::string(line);
  const std::string_view button = d->complete ? kTake : kWatch;
  if (eng::Label* l = watchLabel.get(); l && l->text != button) l->text = std::string(button);
}
