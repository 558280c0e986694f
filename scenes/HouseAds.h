#pragma once
// The café's own adverts, served by our ad network: a five-second rewarded video and the banner
// strip shown under the story.
#include "engine/ads/HouseAds.h"
#include "engine/core/Math.h"

namespace eng {
class Object;
class Runtime;
}  // namespace eng

namespace scenes {

// Hands the two builders below to the runtime's ad network.
void registerHouseAds(eng::Runtime& rt);

// Fills the video overlay `parent` (1080 x 1920, centre origin) with the animated advert, its top
// bar (ad tag, countdown, close button) and the end card. The advert plays from the moment it
// is built; the end card comes back inactive. Its parts are direct children of `parent`:
// "Countdown", "EndCard" and "CloseButton".
eng::ads::RewardedCreative buildRewardedVideo(eng::Object& parent, bool testAd);

// Fills the banner strip `parent` (`size`, centre origin) with house adverts taking turns. Nothing
// in it takes a tap: the story below stays playable through it.
void buildBanner(eng::Object& parent, bool testAd, eng::Vec2 size);

}  // namespace scenes
