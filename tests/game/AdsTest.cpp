// The rewarded video and the banner on the real game: which units they ask for, the retry while
// the device is offline, the reward handed to the requester once per view, the one instance
// kept for the run, and the story screen's banner.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/AdNetwork.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/net/Reachability.h"
#include "game/ads/RewardedVideoAds.h"
#include "game/ads/StoryBanner.h"
#include "game/data/CommonFunction.h"
#include "game/data/StartupSettings.h"
#include "tests/support/ShopWorld.h"

namespace {

using ::testing::ElementsAre;
namespace ads = eng::ads;

struct Ads : testsupport::ShopWorld {
  using ShopWorld::ShopWorld;

  ads::AdNetwork& network() { return w.rt.service<ads::AdNetwork>(); }
  ads::RewardBasedVideoAd& video() { return network().rewardBasedVideo(); }
  eng::Reachability& reachability() { return w.rt.service<eng::Reachability>(); }
  RewardedVideoAds* reward() { return RewardedVideoAds::instance(); }

  // Steps until the video is loaded; false when it is not within `maxSeconds`.
  bool waitLoaded(double maxSeconds = 3) {
    for (int i = 0; i < int(maxSeconds * 60) && !video().isLoaded(); ++i) frames();
    return video().isLoaded();
  }
  // The close button of the video on screen.
  eng::Object* closeButton() {
    eng::Object* overlay = video().overlay();
    return overlay ? named(overlay, "CloseButton") : nullptr;
  }
  static eng::Object* named(eng::Object* o, const std::string& name) {
    if (o->name() == name) return o;
    for (eng::Object* c : o->children())
      if (eng::Object* hit = named(c, name)) return hit;
    return nullptr;
  }

  // A story over the floor, as the floor starts one; its banner starts loading.
  void openStory() {
    CommonFunction* common = CommonFunction::instance();
    common->whereFromAdventureWithIs = "main_game";
    common->doNotMove = true;
    w.rt.loadSceneAsync("adventure");
    common->moveAdventure(2, nullptr);
    frames(2);
  }
  ads::BannerView* banner() {
    auto& all = network().banners();
    return all.empty() ? nullptr : all.back();
  }
};

TEST(AdUnits, TestUnitsUnlessProductionAndTheSimulatorIsATestDevice) {
  struct Case {
    bool production;
    std::string rewardUnit, bannerUnit;
  };
  for (const Case& c : {Case{false, ads::kTestRewardedVideoUnit, ads::kTestBannerUnit},
                        Case{true, "cafe/rewarded", "cafe/banner"}}) {
    SCOPED_TRACE(c.production ? "production" : "test units");
    StartupSettings settings;
    settings.production = c.production;
    settings.adId = "cafe-app";
    settings.adUnit = "cafe/banner";
    settings.adReward = "cafe/rewarded";
    Ads a(settings);
    a.startGame();
    ASSERT_NE(a.reward(), nullptr);
    EXPECT_EQ(a.reward()->adUnitId, c.rewardUnit);
    EXPECT_EQ(a.video().loadsRequested(), 1) << "the video is asked for at start";
    EXPECT_EQ(a.video().lastAdUnitId(), c.rewardUnit);
    EXPECT_THAT(a.video().lastRequest().testDevices, ElementsAre("SIMULATOR"));
    // On a device that is no simulator only the test unit brings test ads; on a simulator the
    // request's test device does too.
    for (bool simulator : {false, true}) {
      a.network().setSimulator(simulator);
      ASSERT_TRUE(a.waitLoaded());
      a.reward()->show([] {});
      a.frames();
      ASSERT_TRUE(a.video().showing());
      EXPECT_EQ(a.named(a.video().overlay(), "TestBadge") != nullptr, !c.production || simulator)
          << (simulator ? "simulator" : "device");
      a.tap(a.closeButton());
      a.frames(2);
    }

    EXPECT_EQ(a.network().initializeCount(), 0) << "the banner's screen starts the network";
    a.openStory();
    EXPECT_EQ(a.network().applicationId(), "cafe-app");
    ASSERT_NE(a.banner(), nullptr);
    EXPECT_EQ(a.banner()->adUnitId(), c.bannerUnit);
    EXPECT_EQ(a.banner()->position(), ads::AdPosition::Bottom);
  }
}

TEST(AdUnits, APlayersRunShowsTheGamesOwnHouseAdsWithoutTheTestBadge) {
  Ads a;                            // the settings a run without a config file has
  a.network().setSimulator(false);  // a phone
  a.startGame();
  ASSERT_NE(a.reward(), nullptr);
  EXPECT_EQ(a.video().lastAdUnitId(), "house/rewarded-video");
  ASSERT_TRUE(a.waitLoaded());
  a.reward()->show([] {});
  a.frames();
  ASSERT_TRUE(a.video().showing());
  EXPECT_EQ(a.named(a.video().overlay(), "TestBadge"), nullptr);
  a.tap(a.closeButton());
  a.frames(2);
  a.openStory();
  ASSERT_NE(a.banner(), nullptr);
  EXPECT_EQ(a.banner()->adUnitId(), "house/banner");
  for (int i = 0; i < 120 && !a.banner()->strip(); ++i) a.frames();
  ASSERT_NE(a.banner()->strip(), nullptr);
  EXPECT_EQ(a.named(a.banner()->strip(), "TestBadge"), nullptr);
}

TEST(RewardedVideo, OfflineAtStartIsRetriedEverySecondUntilOnline) {
  Ads a;
  a.reachability().force(false);
  a.startGame();
  a.seconds(1.1);
  EXPECT_FALSE(a.video().isLoaded());
  EXPECT_EQ(a.video().loadsRequested(), 1);
  // Offline, the component only looks: no new request however long it waits.
  a.seconds(5);
  EXPECT_EQ(a.video().loadsRequested(), 1);
  EXPECT_EQ(a.video().loadsInFlight(), 0u);

  a.reachability().force(true);
  a.seconds(1.05);
  EXPECT_EQ(a.video().loadsRequested(), 2) << "the next check asks again";
  EXPECT_THAT(a.video().lastRequest().testDevices, ElementsAre("SIMULATOR"));
  EXPECT_TRUE(a.waitLoaded());
  // Once a video is there the checks are over, and the retry added no second set of handlers.
  a.seconds(3);
  EXPECT_EQ(a.video().loadsRequested(), 2);
  EXPECT_EQ(a.video().onAdFailedToLoad.handlerCount(), 1u);
  EXPECT_EQ(a.video().onAdRewarded.handlerCount(), 1u);
}

TEST(RewardedVideo, ShowBeforeLoadedDoesNothingAndTheHandlerRunsOncePerView) {
  Ads a;
  a.startGame();
  ASSERT_NE(a.reward(), nullptr);
  int rewards = 0;
  a.reward()->show([&] { ++rewards; });
  a.frames(2);
  EXPECT_FALSE(a.video().showing()) << "nothing is loaded yet";

  ASSERT_TRUE(a.waitLoaded());
  a.reward()->show([&] { ++rewards; });
  a.frames();
  ASSERT_TRUE(a.video().showing());
  a.seconds(5.1);
  ASSERT_TRUE(a.video().playedToEnd());
  EXPECT_EQ(rewards, 0) << "the reward comes when the finished video is closed";
  const int loads = a.video().loadsRequested();
  a.tap(a.closeButton());
  a.frames(2);
  EXPECT_FALSE(a.video().showing());
  EXPECT_EQ(rewards, 1);
  // The close reloads at once and the reward asks again a second later: both loads run.
  EXPECT_EQ(a.video().loadsRequested(), loads + 1);
  a.seconds(1.1);
  EXPECT_EQ(a.video().loadsRequested(), loads + 2);

  // After the view the video is asked for again; a further view rewards once more, never the
  // first one twice.
  a.seconds(2.5);
  ASSERT_TRUE(a.video().isLoaded());
  a.seconds(3);
  EXPECT_EQ(rewards, 1);
  a.reward()->show([&] { rewards += 10; });
  a.seconds(5.2);
  a.tap(a.closeButton());
  a.frames(2);
  EXPECT_EQ(rewards, 11);
}

TEST(RewardedVideo, AVideoClosedEarlyGivesNothingAndIsReloadedAtOnce) {
  Ads a;
  a.startGame();
  ASSERT_NE(a.reward(), nullptr);
  ASSERT_TRUE(a.waitLoaded());
  int rewards = 0;
  a.reward()->show([&] { ++rewards; });
  a.seconds(2);
  const int before = a.video().loadsRequested();
  a.tap(a.closeButton());
  a.frames(2);
  EXPECT_FALSE(a.video().showing());
  EXPECT_EQ(a.video().loadsRequested(), before + 1) << "the close asks for the next one";
  a.seconds(5);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(a.video().loadsRequested(), before + 1) << "no retry without a failure or reward";
  EXPECT_TRUE(a.video().isLoaded());
}

TEST(RewardedVideo, ASecondComponentRemovesItselfAndTheFirstStaysForTheRun) {
  Ads a;
  a.w.rt.registerScene("second_ads", [](eng::Scene& s) {
    s.createRoot("OtherAds")->addComponent<RewardedVideoAds>();
  });
  a.startGame();
  RewardedVideoAds* first = a.reward();
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(a.waitLoaded());

  a.w.rt.loadSceneAsync("second_ads", eng::LoadMode::Additive);
  a.frames(2);
  EXPECT_EQ(a.reward(), first);
  EXPECT_EQ(a.at("OtherAds"), nullptr) << "the newcomer's object is gone";
  EXPECT_EQ(a.video().loadsRequested(), 1) << "the newcomer never asks for a video";

  // Single loads keep the first: it still serves on the floor.
  a.w.rt.loadSceneAsync("main_game");
  a.frames(2);
  EXPECT_EQ(a.reward(), first);
}

TEST(Banner, TheStorysBannerShowsAtTheBottomAndGoesWhenTheStoryEnds) {
  Ads a;
  a.enter();
  a.openStory();
  ads::BannerView* banner = a.banner();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->strip(), nullptr) << "a banner takes a moment to load";
  a.seconds(0.6);
  ASSERT_NE(banner->strip(), nullptr);
  EXPECT_TRUE(banner->strip()->activeInHierarchy());

  // Skip, yes: the story ends and takes its banner with it before it leaves.
  a.tap("AdventureCanvas/StoryCtrl/SkipButton");
  a.frames(2);
  eng::Object* dialog = a.named(a.at("AdventureCanvas"), "DialogBoxYseNo(Clone)");
  ASSERT_NE(dialog, nullptr);
  a.tap(dialog->find("ImageDialog/DecisionButton"));
  EXPECT_TRUE(a.network().banners().empty());
  a.frames(3);
  EXPECT_EQ(a.w.rt.sceneByName("adventure"), nullptr);
  EXPECT_EQ(a.at("AdNetwork/Banner"), nullptr) << "no strip is left on the floor";
}

TEST(Banner, OfflineTheStoryHasNoBanner) {
  Ads a;
  a.enter();
  a.reachability().force(false);
  a.openStory();
  a.seconds(1);
  ASSERT_NE(a.banner(), nullptr);
  EXPECT_EQ(a.banner()->strip(), nullptr);
  EXPECT_EQ(a.at("AdNetwork/Banner"), nullptr);
}

}  // namespace
