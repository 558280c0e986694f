// The café's own adverts: the video creative comes back wired for the network (countdown, close
// button, end card) and plays its three scenes on time; the banner takes turns between its
// designs. How they are drawn is in tests/sdl/HouseAdsShotTest.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/AdNetwork.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/res/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "scenes/HouseAds.h"
#include "scenes/Widgets.h"
#include "tests/support/HouseAdsWorld.h"

namespace {

namespace ads = eng::ads;
using eng::Object;
using testsupport::HouseAdsWorld;
using testsupport::shown;

// Reads the object's own image only; a fade on a parent would not show here. The object must have
// an Image.
float alphaOf(Object* o) {
  return o->getComponent<eng::Image>()->color.a;
}

// ---------------------------------------------------------------- the rewarded video

TEST(HouseAdsVideo, ComesBackWiredWithItsPartsDirectlyUnderTheOverlayAndTheEndCardOff) {
  for (bool testAd : {false, true}) {
    SCOPED_TRACE(testAd ? "test ad" : "live ad");
    HouseAdsWorld h;
    Object& parent = h.overlay();
    const ads::RewardedCreative c = scenes::buildRewardedVideo(parent, testAd);

    ASSERT_TRUE(c.countdown);
    ASSERT_TRUE(c.closeButton);
    ASSERT_TRUE(c.endCard);
    // scripts reach them as RewardedVideo/Countdown and so on
    EXPECT_EQ(parent.find("Countdown"), c.countdown->object());
    EXPECT_EQ(parent.find("CloseButton"), c.closeButton->object());
    EXPECT_EQ(parent.find("EndCard"), c.endCard.get());
    // The card is built switched off and waits for the end of the countdown.
    EXPECT_FALSE(c.endCard->activeSelf());
    EXPECT_TRUE(c.countdown->object()->activeSelf());

    // the close button is a fingertip-sized target drawn above the advert and the end card
    Object* close = c.closeButton->object();
    EXPECT_GE(close->sizeDelta().x, 110);
    EXPECT_GE(close->sizeDelta().y, 110);
    EXPECT_TRUE(close->getComponent<eng::Image>()->raycastTarget);
    // Later siblings draw on top, so the last index puts the button above everything else under
    // the overlay.
    EXPECT_EQ(close->siblingIndex(), int(parent.childCount()) - 1);
    // ...and in the top right corner of the screen
    EXPECT_GT(close->anchoredPosition().x, 300);
    // Counted from the centre of a 1080 by 1920 canvas, whose right and top edges lie at 540 and
    // 960.
    EXPECT_GT(close->anchoredPosition().y, 700);

    EXPECT_EQ(parent.find("Ad/TestBadge") != nullptr, testAd);
  }
}

TEST(HouseAdsVideo, PlaysCastleThenHallThenCupFromTheMomentItIsBuilt) {
  HouseAdsWorld h;
  Object& parent = h.overlay();
  scenes::buildRewardedVideo(parent, false);
  // Runs the first frame before the starting values are read, so they are the positions the
  // animation begins from.
  h.w.step();
  Object* logo = parent.find("Ad/Castle/Logo");
  Object* ladyA = parent.find("Ad/Hall/LadyA");
  Object* cup = parent.find("Ad/Cafe/Cup");
  ASSERT_TRUE(logo && ladyA && cup);
  // Copied by value, since the objects move on while these must stay as they were.
  const eng::Vec3 logoAtStart = logo->localScale();
  const eng::Vec2 ladyAtStart = ladyA->anchoredPosition();
  const eng::Vec2 cupAtStart = cup->anchoredPosition();

  struct Moment {
    float at;  // seconds since the video was built
    bool castle, hall, cafe;
  };
  float played = 0;
  for (const Moment& m : {Moment{0.5f, true, false, false}, Moment{2.5f, false, true, false},
                          Moment{4.5f, false, false, true}}) {
    SCOPED_TRACE(m.at);
    // The moments are absolute times, so only the difference is played: 0.5 s is 30 steps, then
    // 2.5 s and 4.5 s take 120 more each. The single step above is not counted, so the video runs
    // one frame ahead.
    h.seconds(m.at - played);
    played = m.at;
    // Exactly one scene may show at each moment. As each is expected at one of them, a misspelt or
    // absent scene cannot pass as merely hidden.
    EXPECT_EQ(shown(parent.find("Ad/Castle")), m.castle);
    EXPECT_EQ(shown(parent.find("Ad/Hall")), m.hall);
    EXPECT_EQ(shown(parent.find("Ad/Cafe")), m.cafe);
    if (m.castle) {
      EXPECT_NE(logo->localScale().x, logoAtStart.x) << "the logo lands";
    }
    if (m.hall) {
      EXPECT_GT(ladyA->anchoredPosition().x, ladyAtStart.x + 500) << "the first hostess slid in";
      // The left edge of the screen is at -540.
      EXPECT_GT(ladyA->anchoredPosition().x, -540) << "and stands on the screen";
    }
    if (m.cafe) {
      EXPECT_GT(cup->anchoredPosition().y, cupAtStart.y + 800) << "the cup rose";
    }
  }
}

TEST(HouseAdsVideo, TheCountdownBadgeAndCaptionLeaveWithTheCountdown) {
  HouseAdsWorld h;
  Object& parent = h.overlay();
  const ads::RewardedCreative c = scenes::buildRewardedVideo(parent, false);
  h.w.step();
  Object* badge = parent.find("Ad/CountBadge");
  Object* caption = parent.find("Ad/CountCaption");
  ASSERT_TRUE(badge && caption);
  EXPECT_TRUE(shown(badge));
  EXPECT_TRUE(shown(caption));

  c.countdown->object()->setActive(false);  // what the network does at the end
  // The badge and caption follow the countdown when the next frame runs, so the check has to wait
  // a step.
  h.w.step();
  EXPECT_FALSE(shown(badge)) << "an empty badge would be left on the bar";
  EXPECT_FALSE(shown(caption));

  // Switching it on again shows that the badge tracks the countdown both ways and is not just
  // switched off once.
  c.countdown->object()->setActive(true);
  h.w.step();
  EXPECT_TRUE(shown(badge));
}

// ---------------------------------------------------------------- the banner

TEST(HouseAdsBanner, DesignsTakeTurnsAndComeRoundAgain) {
  HouseAdsWorld h;
  Object& strip = h.strip({1080, 150});
  scenes::buildBanner(strip, false, {1080, 150});
  // The design on top at a moment: the last active one in drawing order that is fully shown.
  auto onTop = [&]() -> std::string {
    // Stays empty when no design is fully shown, which matches none of the expected names.
    std::string top;
    for (const char* name : {"BannerCafe", "BannerMenu", "BannerStaff"}) {
      Object* o = strip.find(std::string("Designs/") + name);
      // The names are in drawing order and a later match overwrites an earlier one, so the
      // uppermost wins. The alpha limit leaves out a design that is still fading.
      if (shown(o) && alphaOf(o) > 0.99f) top = name;
    }
    return top;
  };
  struct Moment {
    float at;
    const char* top;
  };
  float played = 0;
  // The samples lie four seconds apart, each expecting the next design. The one at 13 s is twelve
  // seconds after the first and expects the same design, and 17 s shows that the order holds in
  // the second round.
  for (const Moment& m :
       {Moment{1, "BannerCafe"}, Moment{5, "BannerMenu"}, Moment{9, "BannerStaff"},
        Moment{13, "BannerCafe"}, Moment{17, "BannerMenu"}}) {
    SCOPED_TRACE(m.at);
    h.seconds(m.at - played);
    played = m.at;
    EXPECT_EQ(onTop(), m.top);
  }
}

}  // namespace
