// The café's own adverts: the video creative comes back wired for the network (countdown, close
// button, end card), plays its three scenes on time and draws only built art at its size; the
// banner takes turns between its designs and never swallows a tap meant for the story.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ads/AdNetwork.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/res/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/CommonFunction.h"
#include "scenes/HouseAds.h"
#include "scenes/Widgets.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/GameWorld.h"
#include "tests/support/Png.h"
#include "tests/support/Screenshot.h"

namespace {

namespace ads = eng::ads;
using eng::Object;

// A full-screen overlay like the network's, on a canvas root, with the built art.
struct HouseAdsWorld {
  eng::Resources res{SUCCUBUS_ASSET_DIR};
  testsupport::EngineWorld w;
  Object* stage = nullptr;

  HouseAdsWorld() {
    w.rt.setResources(&res);
    stage = scenes::canvasRoot(w.rt.persistentScene(), "Stage");
  }
  Object& overlay() { return *scenes::container(stage, "RewardedVideo", scenes::kCanvasSize); }
  Object& strip(eng::Vec2 size) {
    Object* s = scenes::container(stage, "Banner", size, {0, -960 + size.y / 2});
    return *s;
  }
  void seconds(float s) { w.step(int(s * 60 + 0.5f)); }
};

std::filesystem::path pngFor(const std::string& key) {
  return std::filesystem::path(SUCCUBUS_ASSET_DIR) / (key + ".png");
}

// Every picture under `root` (inactive ones too) names a built sprite drawn at its own size.
void expectBuiltArtAtItsSize(Object& root) {
  for (eng::Image* img : root.getComponentsInChildren<eng::Image>(true)) {
    if (img->sprite.empty()) continue;
    SCOPED_TRACE(img->object()->path() + " " + img->sprite);
    const auto png = testsupport::loadPng(pngFor(img->sprite));
    ASSERT_TRUE(png) << "no built sprite";
    EXPECT_EQ(img->object()->sizeDelta().x, float(png->width));
    EXPECT_EQ(img->object()->sizeDelta().y, float(png->height));
  }
}

bool shown(Object* o) {
  return o && o->activeInHierarchy();
}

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
    EXPECT_FALSE(c.endCard->activeSelf());
    EXPECT_TRUE(c.countdown->object()->activeSelf());

    // the close button is a fingertip-sized target drawn above the advert and the end card
    Object* close = c.closeButton->object();
    EXPECT_GE(close->sizeDelta().x, 110);
    EXPECT_GE(close->sizeDelta().y, 110);
    EXPECT_TRUE(close->getComponent<eng::Image>()->raycastTarget);
    EXPECT_EQ(close->siblingIndex(), int(parent.childCount()) - 1);
    // ...and in the top right corner of the screen
    EXPECT_GT(close->anchoredPosition().x, 300);
    EXPECT_GT(close->anchoredPosition().y, 700);

    EXPECT_EQ(parent.find("Ad/TestBadge") != nullptr, testAd);
  }
}

TEST(HouseAdsVideo, EverySpriteItDrawsIsBuiltAtItsLaidOutSize) {
  HouseAdsWorld h;
  Object& parent = h.overlay();
  scenes::buildRewardedVideo(parent, true);
  expectBuiltArtAtItsSize(parent);
}

TEST(HouseAdsVideo, PlaysCastleThenHallThenCupFromTheMomentItIsBuilt) {
  HouseAdsWorld h;
  Object& parent = h.overlay();
  scenes::buildRewardedVideo(parent, false);
  h.w.step();
  Object* logo = parent.find("Ad/Castle/Logo");
  Object* ladyA = parent.find("Ad/Hall/LadyA");
  Object* cup = parent.find("Ad/Cafe/Cup");
  ASSERT_TRUE(logo && ladyA && cup);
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
    h.seconds(m.at - played);
    played = m.at;
    EXPECT_EQ(shown(parent.find("Ad/Castle")), m.castle);
    EXPECT_EQ(shown(parent.find("Ad/Hall")), m.hall);
    EXPECT_EQ(shown(parent.find("Ad/Cafe")), m.cafe);
    if (m.castle) {
      EXPECT_NE(logo->localScale().x, logoAtStart.x) << "the logo lands";
    }
    if (m.hall) {
      EXPECT_GT(ladyA->anchoredPosition().x, ladyAtStart.x + 500) << "the first hostess slid in";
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
  h.w.step();
  EXPECT_FALSE(shown(badge)) << "an empty badge would be left on the bar";
  EXPECT_FALSE(shown(caption));

  c.countdown->object()->setActive(true);
  h.w.step();
  EXPECT_TRUE(shown(badge));
}

// ---------------------------------------------------------------- the banner

TEST(HouseAdsBanner, NothingInItTakesATapAndItsArtIsBuiltAtItsSize) {
  for (bool testAd : {false, true}) {
    SCOPED_TRACE(testAd ? "test ad" : "live ad");
    HouseAdsWorld h;
    Object& strip = h.strip({1080, 150});
    scenes::buildBanner(strip, testAd, {1080, 150});
    h.seconds(5);  // into the second design, with the shine passing
    const auto graphics = strip.getComponentsInChildren<eng::Graphic>(true);
    ASSERT_FALSE(graphics.empty());
    for (eng::Graphic* g : graphics)
      EXPECT_FALSE(g->raycastTarget) << g->object()->path() << " would swallow a story tap";
    expectBuiltArtAtItsSize(strip);
    EXPECT_NE(strip.find("AdTag"), nullptr);
    EXPECT_EQ(strip.find("TestBadge") != nullptr, testAd);
  }
}

TEST(HouseAdsBanner, DesignsTakeTurnsAndComeRoundAgain) {
  HouseAdsWorld h;
  Object& strip = h.strip({1080, 150});
  scenes::buildBanner(strip, false, {1080, 150});
  // The design on top at a moment: the last active one in drawing order that is fully shown.
  auto onTop = [&]() -> std::string {
    std::string top;
    for (const char* name : {"BannerCafe", "BannerMenu", "BannerStaff"}) {
      Object* o = strip.find(std::string("Designs/") + name);
      if (shown(o) && alphaOf(o) > 0.99f) top = name;
    }
    return top;
  };
  struct Moment {
    float at;
    const char* top;
  };
  float played = 0;
  for (const Moment& m :
       {Moment{1, "BannerCafe"}, Moment{5, "BannerMenu"}, Moment{9, "BannerStaff"},
        Moment{13, "BannerCafe"}, Moment{17, "BannerMenu"}}) {
    SCOPED_TRACE(m.at);
    h.seconds(m.at - played);
    played = m.at;
    EXPECT_EQ(onTop(), m.top);
  }
}

// ---------------------------------------------------------------- served by the network

TEST(HouseAdsServed, TheNetworkShowsTheCreativeAndItsEndCardAfterFiveSeconds) {
  testsupport::GameWorld game;
  testsupport::Screenshot shot{game.res};
  auto& w = game.w;
  game.startGame();
  auto& video = w.rt.service<ads::AdNetwork>().rewardBasedVideo();
  video.loadAd({}, ads::kTestRewardedVideoUnit);
  w.step(70);
  ASSERT_TRUE(video.isLoaded());
  video.show();
  Object* overlay = video.overlay();
  ASSERT_NE(overlay, nullptr);
  Object* endCard = overlay->find("EndCard");
  ASSERT_NE(endCard, nullptr);
  EXPECT_NE(overlay->find("Ad/TestBadge"), nullptr) << "a test unit is a test ad";

  struct Frame {
    float at;
    const char* file;
    const char* countdown;  // "" once hidden
  };
  float played = 0;
  for (const Frame& f :
       {Frame{0.5f, "house_video_0_5.png", "5"}, Frame{2.5f, "house_video_2_5.png", "3"},
        Frame{4.5f, "house_video_4_5.png", "1"}, Frame{6.0f, "house_video_end.png", ""}}) {
    SCOPED_TRACE(f.file);
    w.step(int((f.at - played) * 60 + 0.5f));
    played = f.at;
    Object* countdown = overlay->find("Countdown");
    ASSERT_NE(countdown, nullptr);
    if (*f.countdown) {
      EXPECT_TRUE(shown(countdown));
      EXPECT_EQ(countdown->getComponent<eng::Label>()->text, f.countdown);
      EXPECT_FALSE(shown(endCard));
    } else {
      EXPECT_FALSE(shown(countdown));
      EXPECT_FALSE(shown(overlay->find("Ad/CountBadge")));
      EXPECT_TRUE(shown(endCard));
    }
    shot.shoot(w.rt, f.file);
    EXPECT_EQ(shot.warnings.str().find("missing"), std::string::npos) << shot.warnings.str();
  }
}

TEST(HouseAdsServed, TheStorysBannerDrawsAHouseAdvertAcrossTheBottom) {
  testsupport::GameWorld game;
  testsupport::Screenshot shot{game.res};
  auto& w = game.w;
  game.startGame();
  CommonFunction::instance()->adventureId = 1;
  w.rt.loadSceneAsync("adventure");
  w.step(60);
  const auto& banners = w.rt.service<ads::AdNetwork>().banners();
  ASSERT_FALSE(banners.empty());
  Object* strip = banners.back()->strip();
  ASSERT_NE(strip, nullptr);
  ASSERT_NE(strip->find("Designs/BannerCafe"), nullptr);

  const testsupport::Pixels p = shot.shoot(w.rt, "house_banner_story.png");
  EXPECT_EQ(shot.warnings.str().find("missing"), std::string::npos) << shot.warnings.str();
  // The strip's gold top trim runs the whole width at 150 canvas units (75 px) from the bottom.
  const int trimY = p.height - 75 + 2;
  const auto gold = [](testsupport::Rgba c) { return c.r > 180 && c.g > 120 && c.b < 140; };
  EXPECT_GT(p.count(0, trimY, p.width, trimY + 2, gold), p.width);
}

}  // namespace
