/*
 * Hides the banner by deactivating the object this component sits on.
 */
#include "game/ads/GoogleAds.h"

#include "engine/core/Object.h"

void GoogleAds::BannerEnd() {
  if (eng::Object* o = object()) o->setActive(false);
}
