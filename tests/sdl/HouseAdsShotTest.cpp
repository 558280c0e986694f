// The café's own adverts as drawn: every sprite they name is built at its laid-out size, and
// served by the network they show the creative, its end card and the story's banner.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/ads/AdNetwork.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/CommonFunction.h"
#include "scenes/HouseAds.h"
#include "tests/sdl/support/Png.h"
#include "tests/sdl/support/Screenshot.h"
#include "tests/support/GameWorld.h"
#include "tests/support/HouseAdsWorld.h"

namespace {

namespace ads = eng::ads;
using eng::Object;
using testsupport::HouseAdsWorld;
using testsupport::shown;

// Checks the house adverts first against their picture files and then as the running game shows
// them. The first two tests build the adverts directly in a small world and use
// expectBuiltArtAtItsSize, which finds each sprite's PNG through pngFor and compares sizes. The
// last two start the whole game, get the advert through the ad network and draw screenshots. Time
// there is counted in steps, sixty to the second, so what is on screen depends on how many steps
// were taken before each check.
std::filesystem::path pngFor(const std::string& key) {
  return std::filesystem::path(SUCCUBUS_ASSET_DIR) / (key + ".png");
}

// Every picture under `root` (inactive ones too) names a built sprite drawn at its own size.
void expectBuiltArtAtItsSize(Object& root) {
  for (eng::Image* img : root.getComponentsInChildren<eng::Image>(true)) {
    // A picture without a sprite has no file to compare with.
    if (img->sprite.empty()) continue;
    SCOPED_TRACE(img->object()->path() + " " + img->sprite);
    const auto png = testsupport::loadPng(pngFor(img->sprite));
    // A missing file ends this helper at once, so pictures after it are not looked at until it is
    // there.
    ASSERT_TRUE(png) << "no built sprite";
    // The comparison is exact: one canvas unit in the layout stands for one pixel of the file.
    EXPECT_EQ(img->object()->sizeDelta().x, float(png->width));
    EXPECT_EQ(img->object()->sizeDelta().y, float(png->height));
  }
}

TEST(HouseAdsVideo, EverySpriteItDrawsIsBuiltAtItsLaidOutSize) {
  HouseAdsWorld h;
  Object& parent = h.overlay();
  scenes::buildRewardedVideo(parent, true);
  expectBuiltArtAtItsSize(parent);
}

TEST(HouseAdsBanner, NothingInItTakesATapAndItsArtIsBuiltAtItsSize) {
  for (bool testAd : {false, true}) {
    SCOPED_TRACE(testAd ? "test ad" : "live ad");
    // A new world for each turn, so the live strip and the test strip never share objects.
    HouseAdsWorld h;
    Object& strip = h.strip({1080, 150});
    scenes::buildBanner(strip, testAd, {1080, 150});
    h.seconds(5);  // into the second design, with the shine passing
    const auto graphics = strip.getComponentsInChildren<eng::Graphic>(true);
    // With no graphics the loop below would pass without having checked anything.
    ASSERT_FALSE(graphics.empty());
    for (eng::Graphic* g : graphics)
      EXPECT_FALSE(g->raycastTarget) << g->object()->path() << " would swallow a story tap";
    expectBuiltArtAtItsSize(strip);
    EXPECT_NE(strip.find("AdTag"), nullptr);
    // The badge must be there for a test ad and absent from a live one, while the AdTag is
    // required in both.
    EXPECT_EQ(strip.find("TestBadge") != nullptr, testAd);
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
  // 70 steps are a little over a second of game time. The advert must have loaded by then, as show
  // comes next.
  w.step(70);
  ASSERT_TRUE(video.isLoaded());
  video.show();
  Object* overlay = video.overlay();
  ASSERT_NE(overlay, nullptr);
  // The end card is looked up while it is still hidden, and the same pointer serves for all the
  // frames below.
  Object* endCard = overlay->find("EndCard");
  ASSERT_NE(endCard, nullptr);
  EXPECT_NE(overlay->find("Ad/TestBadge"), nullptr) << "a test unit is a test ad";

  struct Frame {
    float at;
    const char* file;
    const char* countdown;  // "" once hidden
  };
  float played = 0;
  // The countdown is the rest of five seconds rounded up: at 0.5 s, 4.5 are left and it reads 5;
  // at 4.5 s it reads 1. By 6 s it is gone and the end card has replaced it.
  for (const Frame& f :
       {Frame{0.5f, "house_video_0_5.png", "5"}, Frame{2.5f, "house_video_2_5.png", "3"},
        Frame{4.5f, "house_video_4_5.png", "1"}, Frame{6.0f, "house_video_end.png", ""}}) {
    SCOPED_TRACE(f.file);
    // Steps only the time since the previous frame, so the table must stay in rising order. From
    // 4.5 to 6.0 that is 90 steps; the added 0.5 rounds to the nearest step.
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
    // The picture is only drawn here and its pixels are not compared, so the warnings are what
    // reveals a missing sprite.
    shot.shoot(w.rt, f.file);
    EXPECT_EQ(shot.warnings.str().find("missing"), std::string::npos) << shot.warnings.str();
  }
}

TEST(HouseAdsServed, TheStorysBannerDrawsAHouseAdvertAcrossTheBottom) {
  testsupport::GameWorld game;
  testsupport::Screenshot shot{game.res};
  auto& w = game.w;
  game.startGame();
  // Set before the scene is asked for, so the story screen starts with it in place.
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
  // Two rows are counted, from trimY up to but not including trimY + 2. More than one width of
  // gold is needed, so a single full row does not pass.
  EXPECT_GT(p.count(0, trimY, p.width, trimY + 2, gold), p.width);
}

}  // namespace
