// The local ad network on a bare runtime with a fake clock: load timing and failures, events
// delivered at the frame tick in order, the rewarded video's overlay (taps, countdown, end card,
// reward), banners at the screen's edge, and teardown in either order.
#include <gtest/gtest.h>
#include <net/if.h>

#include "tests/support/EngineWorld.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdNetwork.h"
#include "engine/core/Runtime.h"
#include "engine/net/Reachability.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

using namespace eng;
using namespace eng::ads;
using testsupport::EngineWorld;

namespace {

// Screen coordinates on a 1080 x 1920 screen, with y growing upwards from the bottom edge.
constexpr Vec2 kCloseAt{900, 1700};  // where the test creative puts its close button

// Small creatives in the shape the game's are: a countdown, a close button, an end card; a
// banner picture that would take taps if the network let it.
struct Creatives {
  // Counts builder calls, which tells a creative that was built from a load that merely reported
  // success.
  int videosBuilt = 0;
  int bannersBuilt = 0;
  // Empty until a builder runs, so "not built" differs from "built with false".
  std::optional<bool> lastTestAd;
  Vec2 lastBannerSize{};

  // The builders capture this object by pointer, so it must stay in place for as long as the
  // network may call them. The result is a separate copy, in which a test can clear one builder to
  // imitate a missing creative.
  HouseAds both() {
    HouseAds ads;
    ads.rewardedVideo = [this](Object& parent, bool testAd) {
      ++videosBuilt;
      lastTestAd = testAd;
      RewardedCreative c;
      Object* count = parent.createChild("Countdown");
      c.countdown = count->addComponent<Label>();
      Object* close = parent.createChild("Close");
      close->setSize({160, 160});
      // Anchored positions count from the parent's centre at (540, 960), so the screen point (900,
      // 1700) becomes (360, 740).
      close->setAnchoredPosition({kCloseAt.x - 540, kCloseAt.y - 960});
      // These tests load no sprites, so the image is told to draw without one.
      close->addComponent<Image>()->drawWithoutSprite = true;
      c.closeButton = close->addComponent<Button>();
      Object* end = parent.createChild("EndCard");
      // Starts switched off; the network switches it on when the video has played to its end.
      end->setActive(false);
      c.endCard = end;
      return c;
    };
    ads.banner = [this](Object& parent, bool testAd, Vec2 size) {
      ++bannersBuilt;
      lastTestAd = testAd;
      lastBannerSize = size;
      Object* art = parent.createChild("Art");
      art->setSize(size);
      art->addComponent<Image>()->drawWithoutSprite = true;
    };
    return ads;
  }
};

// Counts the clicks of a full-screen button of the game, below the ads.
class Clicked : public ComponentT<Clicked> {
 public:
  int clicks = 0;
  void hit() { ++clicks; }
};

// Each test gets a new world whose frames are 1/60 s long. The log collects the video's events in
// the order they are delivered, so a comparison of the whole list checks order, number and payload
// together.
struct AdNetworkTest : ::testing::Test {
  EngineWorld w;
  bool machineOnline = true;
  Creatives creatives;
  std::vector<std::string> log;

  AdNetwork& net() { return w.rt.service<AdNetwork>(); }
  RewardBasedVideoAd& video() { return net().rewardBasedVideo(); }
  Reachability& reach() { return w.rt.service<Reachability>(); }

  void SetUp() override {
    // The probe reads the member each time it is asked, so a test cuts the connection by changing
    // machineOnline alone.
    reach().setProbe([this] { return machineOnline; });
    net().setHouseAds(creatives.both());
    // The log subscribes before the test body runs, so it hears each event ahead of handlers the
    // test adds later.
    auto& v = video();
    v.onAdLoaded.subscribe([this](auto&, auto&) { log.push_back("Loaded"); });
    v.onAdFailedToLoad.subscribe(
        [this](auto&, const AdFailedToLoadEventArgs& a) { log.push_back("Failed:" + a.message); });
    v.onAdOpening.subscribe([this](auto&, auto&) { log.push_back("Opening"); });
    v.onAdStarted.subscribe([this](auto&, auto&) { log.push_back("Started"); });
    v.onAdRewarded.subscribe([this](auto&, const Reward& r) {
      // The cast keeps the text short: std::to_string prints a floating amount with six decimals,
      // "1.000000" instead of "1".
      log.push_back("Rewarded:" + r.type + ":" + std::to_string(static_cast<int>(r.amount)));
    });
    v.onAdClosed.subscribe([this](auto&, auto&) { log.push_back("Closed"); });
    v.onAdLeavingApplication.subscribe([this](auto&, auto&) { log.push_back("Left"); });
  }

  // Converts to frames at 60 per second. Adding 0.5 rounds to the nearest frame, since a product
  // such as 4.9 * 60 may fall a hair below 294 and the cast would cut it to 293.
  void seconds(double s) { w.step(static_cast<int>(s * 60 + 0.5)); }

  // One frame passes between press and release, but none after the release. Whatever the click
  // posts is still waiting when this returns, so callers step once more to see the events.
  void tap(Vec2 at) {
    auto& es = w.rt.service<EventSystem>();
    es.pointerDown(at);
    w.step();
    es.pointerUp(at);
  }

  // A full-screen button of the game's own screen, on an ordinary canvas.
  Clicked* gameButton() {
    Object* root = w.rt.persistentScene().createRoot("Screen");
    root->setSize({1080, 1920});
    // The centre of the screen, so that the object covers it from edge to edge.
    root->setLocalPosition({540, 960, 0});
    // The video's overlay has to sort above this canvas to keep taps away from the button.
    root->addComponent<Canvas>()->sortingOrder = 100;
    root->addComponent<Image>()->drawWithoutSprite = true;
    auto* clicked = root->addComponent<Clicked>();
    root->addComponent<Button>()->onClick.add(clicked, &Clicked::hit);
    return clicked;
  }

  // Runs a load through to its end. A failed ASSERT in a helper leaves just the helper, so the
  // calling test would go on without a loaded video.
  void loadVideo(const std::string& unit = kTestRewardedVideoUnit) {
    video().loadAd(AdRequest{}, unit);
    seconds(RewardBasedVideoAd::kLoadSeconds);
    ASSERT_TRUE(video().isLoaded());
  }

  // Leaves a video open with one frame already played. That frame also delivers Opening and
  // Started, which are then cleared so that tests see just what follows. Tests that count frames
  // must allow for it.
  void showVideo() {
    loadVideo();
    video().show();
    w.step();
    log.clear();
  }

  // Looked up anew on each call, because every video builds its own label; null when no overlay is
  // open.
  Label* countdown() {
    Object* o = video().overlay();
    return o ? o->find("Countdown")->getComponent<Label>() : nullptr;
  }
};

// ------------------------------------------------------------------ loading

TEST_F(AdNetworkTest, AVideoLoadsAfterOneSecondOfFrameTimeEvenWhenGameTimeIsStopped) {
  w.rt.setTimeScale(0);  // a paused game still loads its ads
  video().loadAd(AdRequest{}, kTestRewardedVideoUnit);
  EXPECT_EQ(video().loadsInFlight(), 1u);
  // 59 frames are about 0.983 s, just short of the second a load takes; the next frame completes
  // it.
  w.step(59);
  EXPECT_FALSE(video().isLoaded());
  EXPECT_TRUE(log.empty());
  w.step();
  EXPECT_TRUE(video().isLoaded());
  EXPECT_EQ(video().loadsInFlight(), 0u);
  EXPECT_EQ(log, std::vector<std::string>{"Loaded"});
  EXPECT_EQ(video().lastAdUnitId(), kTestRewardedVideoUnit);
}

TEST_F(AdNetworkTest, ALoadFailsForTheStateAtItsEndWithAShortReason) {
  struct Case {
    const char* name;
    bool onlineAtRequest, onlineAtEnd;
    std::string unit;
    bool videoBuilder, bannerBuilder;
    std::string videoFailure, bannerFailure;  // "" when served
  };
  // What counts is the connection when the load finishes, not when it is requested: losing it in
  // between fails both ads, and regaining it serves both. An empty unit is refused although both
  // builders exist. A missing builder fails its own kind of ad and leaves the other alone.
  const std::vector<Case> cases = {
      {"served", true, true, "unit", true, true, "", ""},
      {"offline at the end", true, false, "unit", true, true, "Network Error", "Network Error"},
      {"back online by the end", false, true, "unit", true, true, "", ""},
      {"empty unit", true, true, "", true, true, "Invalid ad unit", "Invalid ad unit"},
      {"no video creative", true, true, "unit", false, true, "No fill", ""},
      {"no banner creative", true, true, "unit", true, false, "", "No fill"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case, so that no builder, probe or loaded video carries over from the
    // one before.
    EngineWorld world;
    bool online = c.onlineAtRequest;
    world.rt.service<Reachability>().setProbe([&] { return online; });
    auto& network = world.rt.service<AdNetwork>();
    Creatives made;
    HouseAds ads = made.both();
    // Assigning nullptr empties the std::function. Calling an empty one throws, so the network has
    // to notice it and report "No fill".
    if (!c.videoBuilder) ads.rewardedVideo = nullptr;
    if (!c.bannerBuilder) ads.banner = nullptr;
    network.setHouseAds(ads);

    std::vector<std::string> events;
    auto& v = network.rewardBasedVideo();
    v.onAdLoaded.subscribe([&](auto&, auto&) { events.push_back("video:Loaded"); });
    v.onAdFailedToLoad.subscribe([&](auto&, const AdFailedToLoadEventArgs& a) {
      events.push_back("video:Failed:" + a.message);
    });
    // A banner is given its unit when it is constructed, while the video takes one with each load.
    BannerView banner(world.rt, c.unit, AdSize::SmartBanner, AdPosition::Bottom);
    banner.onAdLoaded.subscribe([&](auto&, auto&) { events.push_back("banner:Loaded"); });
    banner.onAdFailedToLoad.subscribe([&](auto&, const AdFailedToLoadEventArgs& a) {
      events.push_back("banner:Failed:" + a.message);
    });

    v.loadAd(AdRequest{}, c.unit);
    banner.loadAd(AdRequest{});
    // Switched after both requests and before the first frame, so the two loads begin under one
    // state and end under the other.
    online = c.onlineAtEnd;
    world.step(60);

    // The banner completes first (half a second), the video at one second.
    const std::vector<std::string> expected = {
        c.bannerFailure.empty() ? "banner:Loaded" : "banner:Failed:" + c.bannerFailure,
        c.videoFailure.empty() ? "video:Loaded" : "video:Failed:" + c.videoFailure,
    };
    // Comparing the full list also shows that each load raises one event and not both kinds.
    EXPECT_EQ(events, expected);
    EXPECT_EQ(v.isLoaded(), c.videoFailure.empty());
    EXPECT_EQ(banner.strip() != nullptr, c.bannerFailure.empty());
    // A banner is built when its load completes. A video is not built until show(), so its counter
    // would tell nothing here.
    EXPECT_EQ(made.bannersBuilt, c.bannerFailure.empty() ? 1 : 0);
  }
}

TEST_F(AdNetworkTest, AfterAFailedLoadOfflineTheNextLoadOnlineSucceeds) {
  machineOnline = false;
  video().loadAd(AdRequest{}, kTestRewardedVideoUnit);
  seconds(1);
  EXPECT_EQ(log, std::vector<std::string>{"Failed:Network Error"});
  EXPECT_FALSE(video().isLoaded());

  machineOnline = true;
  video().loadAd(AdRequest{}, kTestRewardedVideoUnit);
  seconds(1);
  EXPECT_EQ(log, (std::vector<std::string>{"Failed:Network Error", "Loaded"}));
  EXPECT_TRUE(video().isLoaded());
  // Failed requests count as well, so one failure and one success make two.
  EXPECT_EQ(video().loadsRequested(), 2);
}

TEST_F(AdNetworkTest, EventsArriveAtTheTickNeverInsideTheCall) {
  // A handler that shows the video as soon as it is loaded: its own events come later.
  video().onAdLoaded.subscribe([this](auto& v, auto&) {
    // This runs while Loaded is being delivered. Opening and Started, which show() causes, must
    // wait for the next tick; raised inside the call they would be logged before "(shown)".
    v.show();
    log.push_back("(shown)");
  });
  video().loadAd(AdRequest{}, kTestRewardedVideoUnit);
  EXPECT_TRUE(log.empty());
  seconds(1);
  EXPECT_EQ(log, (std::vector<std::string>{"Loaded", "(shown)"}));
  ASSERT_TRUE(video().showing());
  w.step();
  EXPECT_EQ(log, (std::vector<std::string>{"Loaded", "(shown)", "Opening", "Started"}));

  log.clear();
  // The frame after show() has already played, so this runs just past the end of the video.
  seconds(RewardBasedVideoAd::kVideoSeconds);
  ASSERT_TRUE(video().playedToEnd());
  tap(kCloseAt);
  EXPECT_TRUE(log.empty()) << "the click only posts";
  w.step();
  // The reward is delivered ahead of Closed, so a handler of Closed can already tell whether the
  // player earned it.
  EXPECT_EQ(log, (std::vector<std::string>{"Rewarded:reward:1", "Closed"}));
}

TEST_F(AdNetworkTest, ShowBeforeALoadHasCompletedDoesNothing) {
  // Two calls come too early: this one before any load was requested, the other 30 frames into a
  // load that needs 60. The step after them gives a wrongly posted event the chance to arrive
  // before the log is checked.
  video().show();
  video().loadAd(AdRequest{}, kTestRewardedVideoUnit);
  w.step(30);
  video().show();
  w.step();
  EXPECT_FALSE(video().showing());
  EXPECT_EQ(video().overlay(), nullptr);
  EXPECT_EQ(creatives.videosBuilt, 0);
  EXPECT_TRUE(log.empty());
}

TEST_F(AdNetworkTest, TheTestFlagReachesTheCreative) {
  struct Case {
    std::vector<std::string> devices;
    std::string unit;
    bool simulator;
    bool testAd;
  };
  // Two ways lead to a test ad: one of the network's own test units, or a request that lists
  // kTestDeviceSimulator while running on a simulator. Either half of the second alone is not
  // enough. Near misses do not count, such as the plain word "simulator" or the unit
  // "house-test/banner/".
  const std::vector<Case> cases = {
      {{}, kTestRewardedVideoUnit, false, true},
      {{}, kTestBannerUnit, false, true},
      {{kTestDeviceSimulator}, "ca-app-pub-1/2", true, true},
      {{"another-phone", kTestDeviceSimulator}, "ca-app-pub-1/2", true, true},
      // A real device named as a simulator in the request still gets real ads.
      {{kTestDeviceSimulator}, "ca-app-pub-1/2", false, false},
      {{}, "ca-app-pub-1/2", true, false},
      {{"another-phone"}, "ca-app-pub-1/2", true, false},
      {{"simulator"}, "ca-app-pub-1/2", true, false},
      {{}, "house-test/banner/", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit + " devices " + std::to_string(c.devices.size()) +
                 (c.simulator ? " on a simulator" : " on a device"));
    net().setSimulator(c.simulator);
    // The decision is asked for directly first, then followed through both builders, which must
    // receive the same flag.
    EXPECT_EQ(net().isTestAd(AdRequest{c.devices}, c.unit), c.testAd);

    // Cleared so that a flag left by the previous ad cannot pass for this one's.
    creatives.lastTestAd.reset();
    video().loadAd(AdRequest{c.devices}, c.unit);
    seconds(1);
    video().show();
    // No step is needed, because show() builds the creative before it returns.
    EXPECT_EQ(creatives.lastTestAd, c.testAd) << "video";
    // Closes the video, since show() in the next case would do nothing while this one is open.
    tap(kCloseAt);

    creatives.lastTestAd.reset();
    // Local to the loop body, so the banner and its strip are gone before the next case.
    BannerView banner(w.rt, c.unit, AdSize::SmartBanner, AdPosition::Bottom);
    banner.loadAd(AdRequest{c.devices});
    seconds(0.5);
    EXPECT_EQ(creatives.lastTestAd, c.testAd) << "banner";
  }
}

// ------------------------------------------------------------------ the video

TEST_F(AdNetworkTest, TheOverlayCoversTheScreenAboveEverythingAndTakesEveryTap) {
  Clicked* below = gameButton();
  tap({540, 960});
  ASSERT_EQ(below->clicks, 1) << "the game's button works before the video";

  showVideo();
  Object* overlay = video().overlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay, w.rt.find("/AdNetwork/RewardedVideo"));
  // The overlay hangs in the persistent scene, not in a scene the game has loaded.
  EXPECT_EQ(overlay->parent()->scene(), &w.rt.persistentScene());
  auto* canvas = overlay->getComponent<Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->sortingOrder, AdNetwork::kVideoSortingOrder);
  Vec2 lo, hi;
  overlay->worldRect(lo, hi);
  EXPECT_EQ(lo, (Vec2{0, 0}));
  EXPECT_EQ(hi, (Vec2{1080, 1920}));

  // The centre, two opposite corners and a point near the bottom edge. None touches the close
  // button, which is 160 wide and high and so spans (820, 1620) to (980, 1780).
  for (Vec2 at : {Vec2{540, 960}, Vec2{10, 10}, Vec2{1070, 1910}, Vec2{540, 75}}) {
    tap(at);
    w.step();
  }
  EXPECT_EQ(below->clicks, 1) << "a tap on the video reached the game";
  EXPECT_TRUE(video().showing());

  tap(kCloseAt);
  // The tap just posts the close; this frame carries it out.
  w.step();
  EXPECT_FALSE(video().showing());
  tap({540, 960});
  EXPECT_EQ(below->clicks, 2) << "the game takes taps again once the video is closed";
}

TEST_F(AdNetworkTest, TheCountdownShowsTheWholeSecondsLeftThenTheEndCard) {
  showVideo();
  Object* overlay = video().overlay();
  Object* endCard = overlay->find("EndCard");
  // Begins with the text already on screen, so the first number is recorded too.
  std::vector<std::string> shown{countdown()->text};
  // The video has played one frame already; this runs to one frame before its end.
  for (int frame = 0; frame < 5 * 60 - 2; ++frame) {
    // The video lasts 300 frames. One was played in showVideo() and 298 run here, which makes 299.
    w.step();
    // Records changes alone, so 60 frames of one number add one entry, while a skipped or repeated
    // number would show in the list.
    if (countdown()->text != shown.back()) shown.push_back(countdown()->text);
    ASSERT_FALSE(video().playedToEnd()) << "frame " << frame;
    ASSERT_FALSE(endCard->activeSelf()) << "frame " << frame;
  }
  // The seconds left are rounded up: after one frame 4.98 s remain and read "5", and the last
  // frame before the end still reads "1". A "0" does not appear, because the end card takes over.
  EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
  w.step();
  EXPECT_TRUE(video().playedToEnd());
  EXPECT_FALSE(countdown()->object()->activeSelf());
  EXPECT_TRUE(endCard->activeSelf());
  EXPECT_TRUE(log.empty()) << "the end itself raises nothing";
}

TEST_F(AdNetworkTest, ClosingEndsWithTheRewardOnlyAfterTheEndAndOnlyOnce) {
  struct Case {
    const char* name;
    double watched;
    std::vector<std::string> events;
  };
  // The time watched comes on top of the frame played in showVideo(). 4.9 s are 294 frames, 295 in
  // all and still short of 300, while 5 s make 301 and reach the end card.
  const std::vector<Case> cases = {
      {"closed at once", 0, {"Closed"}},
      {"closed a moment before the end", 4.9, {"Closed"}},
      {"closed at the end card", 5, {"Rewarded:reward:1", "Closed"}},
      {"closed long after", 30, {"Rewarded:reward:1", "Closed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    showVideo();
    seconds(c.watched);
    Button* close = video().overlay()->find("Close")->getComponent<Button>();
    // Invoked directly, because tap() lets a frame pass and could not put two clicks into one. The
    // button must still exist for the second call, so closing may not free the overlay inside the
    // first.
    close->onClick.invoke();
    close->onClick.invoke();  // a second click in the same frame
    w.step(3);
    EXPECT_EQ(log, c.events);
    EXPECT_FALSE(video().showing());
    // Showing a video uses up its load, which is why showVideo() loads again for each case.
    EXPECT_FALSE(video().isLoaded());
    EXPECT_EQ(w.rt.find("/AdNetwork/RewardedVideo"), nullptr);
    // The network's root object stays when a video closes; just the overlay below it goes.
    Object* root = w.rt.find("/AdNetwork");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->find("RewardedVideo"), nullptr) << "the overlay is destroyed";
  }
}

TEST_F(AdNetworkTest, ASecondShowWhileShowingDoesNothingAndALoadMeanwhileWaitsForAfter) {
  showVideo();
  Object* first = video().overlay();
  // A load is accepted while a video is playing, and its result is kept for the next show().
  video().loadAd(AdRequest{}, kTestRewardedVideoUnit);
  seconds(1);
  EXPECT_TRUE(video().isLoaded());
  video().show();
  w.step();
  EXPECT_EQ(video().overlay(), first);
  EXPECT_EQ(creatives.videosBuilt, 1);
  // The ignored show() adds no second Opening or Started.
  EXPECT_EQ(log, std::vector<std::string>{"Loaded"});

  tap(kCloseAt);
  w.step();
  // No new load is requested: the one completed during the first video is still good.
  video().show();
  w.step();
  ASSERT_TRUE(video().showing());
  EXPECT_NE(video().overlay(), nullptr);
  EXPECT_EQ(creatives.videosBuilt, 2);
  EXPECT_EQ(countdown()->text, "5") << "a new video starts from the beginning";
}

TEST_F(AdNetworkTest, HouseAdsNeverLeaveTheApplication) {
  showVideo();
  // Six seconds take the video past its end, so the tap on the close button earns the reward. A
  // "Left" anywhere in this run would break the comparison below, since the log listens for it.
  seconds(6);
  tap(kCloseAt);
  w.step();
  EXPECT_EQ(log, (std::vector<std::string>{"Rewarded:reward:1", "Closed"}));
}

// ------------------------------------------------------------------ banners

TEST_F(AdNetworkTest, ABannerIsAStripAtTheScreensEdgeThatLetsTapsThrough) {
  struct Case {
    AdPosition position;
    float bottom, top;
  };
  for (const Case& c : {Case{AdPosition::Bottom, 0, BannerView::kSmartBannerHeight},
                        Case{AdPosition::Top, 1920 - BannerView::kSmartBannerHeight, 1920}}) {
    SCOPED_TRACE(c.bottom);
    EngineWorld world;
    world.rt.service<Reachability>().setProbe([] { return true; });
    Creatives made;
    world.rt.service<AdNetwork>().setHouseAds(made.both());
    BannerView banner(world.rt, kTestBannerUnit, AdSize::SmartBanner, c.position);
    int loaded = 0;
    banner.onAdLoaded.subscribe([&](auto&, auto&) { ++loaded; });
    banner.loadAd(AdRequest{});
    // A banner loads in half a second, which is 30 frames; after 29 there is no strip yet.
    world.step(29);
    EXPECT_EQ(banner.strip(), nullptr);
    EXPECT_TRUE(banner.loading());
    world.step();
    ASSERT_NE(banner.strip(), nullptr);
    EXPECT_FALSE(banner.loading());
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(banner.strip(), world.rt.find("/AdNetwork/Banner"));
    // A smart banner takes the full width of the screen, and the creative is told that size when
    // it is built.
    EXPECT_EQ(made.lastBannerSize, (Vec2{1080, BannerView::kSmartBannerHeight}));

    Vec2 lo, hi;
    banner.strip()->worldRect(lo, hi);
    // The edges are computed from positions and sizes, so these comparisons allow for float
    // rounding.
    EXPECT_FLOAT_EQ(lo.x, 0);
    EXPECT_FLOAT_EQ(hi.x, 1080);
    EXPECT_FLOAT_EQ(lo.y, c.bottom);
    EXPECT_FLOAT_EQ(hi.y, c.top);
    auto* canvas = banner.strip()->getComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder, AdNetwork::kBannerSortingOrder);

    // The creative's picture is on screen but is no target; nothing of the banner is hit.
    Object* art = banner.strip()->find("Art");
    ASSERT_NE(art, nullptr);
    EXPECT_TRUE(art->activeInHierarchy());
    // The point is the middle of the strip, where the picture lies. This world has no game screen,
    // so a hit could come from the banner alone; null means that a tap goes on to whatever is
    // below.
    EXPECT_EQ(world.rt.service<EventSystem>().raycast({540, (c.bottom + c.top) / 2}), nullptr);
  }
}

TEST_F(AdNetworkTest, ABannerStripIsBelowAVideo) {
  BannerView banner(w.rt, kTestBannerUnit, AdSize::SmartBanner, AdPosition::Bottom);
  banner.loadAd(AdRequest{});
  // Loading the video takes 60 frames, so the banner's own load of 30 has completed along the way.
  showVideo();
  ASSERT_NE(banner.strip(), nullptr);
  auto list = collectDrawList(w.rt);
  // Gives the place in the draw list, which runs from back to front: the smaller index is drawn
  // first and lies underneath.
  auto at = [&](Object* o) {
    return std::find(list.begin(), list.end(), o->getComponent<Graphic>()) - list.begin();
  };
  EXPECT_LT(at(banner.strip()->find("Art")), at(video().overlay()));
}

TEST_F(AdNetworkTest, HideAndShowSwitchTheStripAndAreRememberedDuringALoad) {
  BannerView banner(w.rt, kTestBannerUnit, AdSize::SmartBanner, AdPosition::Bottom);
  banner.loadAd(AdRequest{});
  // There is no strip to switch off yet, so the banner has to keep the wish until it builds one.
  banner.hide();
  seconds(0.5);
  ASSERT_NE(banner.strip(), nullptr);
  EXPECT_FALSE(banner.strip()->activeSelf()) << "hidden while loading: built hidden";
  banner.show();
  EXPECT_TRUE(banner.strip()->activeInHierarchy());
  banner.hide();
  EXPECT_FALSE(banner.strip()->activeInHierarchy());
  EXPECT_TRUE(banner.hidden());
}

TEST_F(AdNetworkTest, DestroyRemovesTheStripAtOnceAndALaterLoadBuildsNothing) {
  BannerView shown(w.rt, kTestBannerUnit, AdSize::SmartBanner, AdPosition::Bottom);
  BannerView loading(w.rt, kTestBannerUnit, AdSize::SmartBanner, AdPosition::Bottom);
  int events = 0;
  loading.onAdLoaded.subscribe([&](auto&, auto&) { ++events; });
  loading.onAdFailedToLoad.subscribe([&](auto&, auto&) { ++events; });
  shown.loadAd(AdRequest{});
  seconds(0.5);
  ASSERT_NE(shown.strip(), nullptr);
  // A reference that reads null once its object is destroyed, so it can still be asked after the
  // strip is gone, when a plain pointer would dangle.
  ObjectRef strip = shown.strip();
  // Banners are listed from their construction, in that order, whether or not they have loaded.
  EXPECT_EQ(net().banners(), (std::vector<BannerView*>{&shown, &loading}));

  loading.loadAd(AdRequest{});
  // Ten of the 30 frames, so the second banner is destroyed in the middle of its load.
  w.step(10);
  shown.destroy();
  loading.destroy();
  EXPECT_EQ(shown.strip(), nullptr);
  EXPECT_EQ(w.rt.find("/AdNetwork/Banner"), nullptr) << "off the screen in the same frame";
  EXPECT_TRUE(net().banners().empty());
  // Removal has two stages: destroy() takes the strip out of reach at once, and the object itself
  // is freed by the next frame.
  w.step();
  EXPECT_EQ(strip.get(), nullptr) << "the strip object is gone";

  // Longer than the 20 frames the cancelled load had left, so a late completion would show up in
  // the counts below.
  seconds(1);
  // Destruction is final: neither another load nor show() brings a banner back.
  shown.loadAd(AdRequest{});
  shown.show();
  seconds(1);
  EXPECT_EQ(loading.strip(), nullptr);
  EXPECT_EQ(shown.strip(), nullptr);
  EXPECT_EQ(events, 0);
  EXPECT_EQ(creatives.bannersBuilt, 1);
  EXPECT_EQ(w.rt.find("/AdNetwork")->childCount(), 0u);
}

TEST_F(AdNetworkTest, ABannerDestroyedByAnEarlierHandlerGetsNoEvent) {
  // Held by pointers so that a handler can destroy one banner while the network is still
  // delivering events.
  auto first =
      std::make_unique<BannerView>(w.rt, kTestBannerUnit, AdSize::SmartBanner, AdPosition::Bottom);
  auto second =
      std::make_unique<BannerView>(w.rt, kTestBannerUnit, AdSize::SmartBanner, AdPosition::Top);
  int secondEvents = 0;
  second->onAdLoaded.subscribe([&](auto&, auto&) { ++secondEvents; });
  // Both loads finish in the same frame, and the first was requested earlier, so this handler runs
  // before the second banner's turn. The network must then drop what is waiting for the destroyed
  // banner and not touch it again.
  first->onAdLoaded.subscribe([&](auto&, auto&) { second.reset(); });
  first->loadAd(AdRequest{});
  second->loadAd(AdRequest{});
  seconds(0.5);
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(secondEvents, 0);
  EXPECT_EQ(net().banners(), std::vector<BannerView*>{first.get()});
  // Gives the destroyed banner's strip, if it was already built, the frame it needs to disappear
  // before the children are counted.
  w.step();
  EXPECT_EQ(w.rt.find("/AdNetwork")->childCount(), 1u) << "only the first banner's strip";
}

TEST_F(AdNetworkTest, AnOfflineBannerBuildsNothing) {
  machineOnline = false;
  BannerView banner(w.rt, kTestBannerUnit, AdSize::SmartBanner, AdPosition::Bottom);
  std::vector<std::string> events;
  banner.onAdLoaded.subscribe([&](auto&, auto&) { events.push_back("Loaded"); });
  banner.onAdFailedToLoad.subscribe(
      [&](auto&, const AdFailedToLoadEventArgs& a) { events.push_back(a.message); });
  banner.loadAd(AdRequest{});
  seconds(0.5);
  EXPECT_EQ(events, std::vector<std::string>{"Network Error"});
  EXPECT_EQ(banner.strip(), nullptr);
  EXPECT_EQ(creatives.bannersBuilt, 0);

  machineOnline = true;
  // A failed load leaves the banner usable, so the same object can try again.
  banner.loadAd(AdRequest{});
  seconds(0.5);
  EXPECT_EQ(events, (std::vector<std::string>{"Network Error", "Loaded"}));
  EXPECT_NE(banner.strip(), nullptr);
}

// ------------------------------------------------------------------ teardown

// A game component holding a banner, as the story scene's does.
class HoldsBanner : public ComponentT<HoldsBanner> {
 public:
  std::shared_ptr<BannerView> banner;  // components are copyable (templates clone)
  void awake() override {
    // Each component that wakes makes a banner of its own, replacing any pointer it received by
    // being copied.
    banner = std::make_shared<BannerView>(runtime(), kTestBannerUnit, AdSize::SmartBanner,
                                          AdPosition::Bottom);
    banner->loadAd(AdRequest{});
  }
};

TEST(AdNetworkTeardownTest, EitherOrderOfTheRuntimeAndItsBannersIsSafe) {
  // Declared outside the block, so this banner is still alive when the runtime and its network are
  // destroyed.
  std::unique_ptr<BannerView> outlives;
  {
    // The runtime is built from the clock and the random source, so they are declared before it
    // and destroyed after it.
    FakeClock clock;
    Random random{1};
    Runtime rt{clock, random};
    rt.service<Reachability>().setProbe([] { return true; });
    Creatives made;
    rt.service<AdNetwork>().setHouseAds(made.both());
    // The three banners differ in owner: one belongs to a loaded scene, one to the persistent
    // scene and one to the test itself. The first two are destroyed along with the runtime, the
    // third after it.
    rt.registerScene("story", [](Scene& s) { s.createRoot("Story")->addComponent<HoldsBanner>(); });
    rt.loadSceneAsync("story");
    rt.persistentScene().createRoot("Kept")->addComponent<HoldsBanner>();
    outlives =
        std::make_unique<BannerView>(rt, kTestBannerUnit, AdSize::SmartBanner, AdPosition::Top);
    outlives->loadAd(AdRequest{});
    // Forty frames leave room for the scene to load before its banner spends 30 frames on its own
    // load. The clock moves ahead of each step, so that the runtime finds the new time.
    for (int i = 0; i < 40; ++i) clock.advance(1.0 / 60), rt.step(1.0f / 60);
    ASSERT_EQ(made.bannersBuilt, 3);
    ASSERT_NE(outlives->strip(), nullptr);
  }
  // The network is gone: the banner reads as destroyed and its calls do nothing.
  EXPECT_TRUE(outlives->destroyed());
  EXPECT_EQ(outlives->strip(), nullptr);
  outlives->hide();
  outlives->loadAd(AdRequest{});
  outlives->destroy();
  EXPECT_FALSE(outlives->loading());
  // The destructor runs after an explicit destroy() and without a network, and must cope with
  // both.
  outlives.reset();
}

// ------------------------------------------------------------------ reachability

TEST(ReachabilityTest, AForcedStateOverridesTheMachineUntilCleared) {
  EngineWorld w;
  auto& r = w.rt.service<Reachability>();
  struct Case {
    bool machine;
    std::optional<bool> forced;
    NetworkReachability expected;
  };
  // A forced state wins whatever the machine says; nullopt means that nothing is forced. Any
  // connection is reported as a local area network.
  const std::vector<Case> cases = {
      {true, std::nullopt, NetworkReachability::ReachableViaLocalAreaNetwork},
      {false, std::nullopt, NetworkReachability::NotReachable},
      {true, false, NetworkReachability::NotReachable},
      {false, true, NetworkReachability::ReachableViaLocalAreaNetwork},
      {true, true, NetworkReachability::ReachableViaLocalAreaNetwork},
      {false, false, NetworkReachability::NotReachable},
  };
  for (const Case& c : cases) {
    bool machine = c.machine;
    // The probe refers to a variable of this pass, so the next pass installs its own probe before
    // it asks again.
    r.setProbe([&machine] { return machine; });
    r.force(c.forced);
    EXPECT_EQ(r.internetReachability(), c.expected) << c.machine << " " << c.forced.has_value();
    EXPECT_EQ(r.online(), c.expected != NetworkReachability::NotReachable);
    // Cleared: the machine is read again, afresh on every call.
    r.force(std::nullopt);
    EXPECT_EQ(r.online(), c.machine);
    // Flipped without a new setProbe(), so an answer kept from the call before would be caught.
    machine = !machine;
    EXPECT_EQ(r.online(), !c.machine);
  }
}

TEST(ReachabilityTest, OnlyAnInterfaceUpAndRunningThatIsNotLoopbackReachesANetwork) {
  struct Case {
    unsigned flags;
    bool reaches;
  };
  // An interface counts when it is both up and running and is not the loopback. Further flags such
  // as IFF_BROADCAST make no difference.
  const Case cases[] = {
      {IFF_UP | IFF_RUNNING, true},
      {IFF_UP | IFF_RUNNING | IFF_BROADCAST | IFF_MULTICAST, true},
      {IFF_LOOPBACK | IFF_UP | IFF_RUNNING, false},  // the machine talking to itself
      {IFF_UP, false},                               // no carrier
      {IFF_RUNNING, false},                          // switched off
      {0, false},
  };
  // The rule works on the flags alone, so the result does not depend on the interfaces of the
  // machine that runs the test.
  for (const Case& c : cases) EXPECT_EQ(interfaceReachesANetwork(c.flags), c.reaches) << c.flags;
}

}  // namespace
