#pragma once
// The house banner at the bottom of the story screen, standing where the ad layer's banner will
// go until the ad layer exists: it only knows how to get out of the way.
#include "engine/core/Component.h"

class GoogleAds : public eng::ComponentT<GoogleAds> {
 public:
  // Hides the banner (switches its object off).
  void BannerEnd();
};
