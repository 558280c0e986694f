#pragma once
// The banner of a screen: starts the ad network when its scene starts and shows a banner at
// the bottom of the screen until the screen ends it.
#include <memory>

#include "engine/ads/BannerView.h"
#include "engine/core/Component.h"

class StoryBanner : public eng::ComponentT<StoryBanner> {
 public:
  StoryBanner() = default;
  // A copy starts without a banner of its own.
  StoryBanner(const StoryBanner&) : eng::ComponentT<StoryBanner>() {}
  StoryBanner& operator=(const StoryBanner&) = delete;

  std::unique_ptr<eng::ads::BannerView> bannerView;

  void start() override;
  void requestBanner();
  // Hides and destroys the banner.
  void bannerEnd();
};
