#pragma once
// The house ads our local ad network serves: the creatives are the game's art, so the layout
// layer builds them and hands the builders to the network (AdNetwork::setHouseAds). Without
// a builder for a format the network has nothing to serve, and its loads fail ("No fill").
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
class Label;
class Button;
}  // namespace eng

namespace eng::ads {

// A rewarded video's overlay, built below `parent`: a full-screen container (the network's
// "RewardedVideo" object, which already takes every tap) that the builder fills with its
// animation. It hands back the parts the network drives.
struct RewardedCreative {
  // Shows the whole seconds left while the video plays ("5" … "1"); hidden at the end.
  Ref<Label> countdown;
  // Closes the ad: before the end without the reward, after it with the reward.
  Ref<Button> closeButton;
  // Switched on when the video has played to its end (the builder leaves it off).
  ObjectRef endCard;
};

struct HouseAds {
  // testAd: the request was for a test unit or named this device as a test device; the
  // creative marks itself as a test ad.
  std::function<RewardedCreative(Object& parent, bool testAd)> rewardedVideo;
  // Fills the banner strip `parent` (full width at the screen's edge, `size` in canvas units).
  std::function<void(Object& parent, bool testAd, Vec2 size)> banner;
};

}  // namespace eng::ads
