// What the player keeps when the floor or the game goes: the time away, whether the app came
// back, was closed or was ended by the system in the background; and the guests on the floor
// when a story replaces it or the game quits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "game/data/UserData.h"
#include "game/shop/Customer.h"
#include "game/shop/MainGameCtrl.h"
#include "tests/support/ShopWorld.h"

namespace {

using testsupport::ShopWorld;

constexpr const char* kRecovery = "MainCanvas/TopField/StatusBar/UpToStaminaRecovery";

// Adventurer 1 costs `cost` and is served in `serviceSeconds`; succubi 1 and 2 earn her
// money as it is (no attribute, factor 1).
void setUp(ShopWorld& f, int stamina, int cost, int serviceSeconds = 30) {
  f.enterWith({.stage = 5,
               .stamina = stamina,
               .braves = std::vector<int>{1},
               .succubi = std::vector<int>{1, 2}},
              [&] {
                MasterData::Param& b = f.brave(1);
                b.cost = cost;
                b.money = 700;
                b.attribute = 0;
                b.stamina_now = serviceSeconds;
                for (int id : {1, 2}) {
                  f.succubus(id).attribute = 0;
                  f.succubus(id).money_magnification = 1;
                  f.succubus(id).stamina_magnification = 0;
                }
              });
}

TEST(TimeAwayOnResume, AResumeAtFullStaminaPaysItsPointAndNothingLater) {
  ShopWorld f;
  setUp(f, 10, 2);
  const int table = f.waitSeated();
  ASSERT_GE(table, 0);
  f.background(59);
  f.frames();
  EXPECT_EQ(f.player().stamina_now, 11) << "59 s away pays one point, past the maximum";
  EXPECT_EQ(f.text(kRecovery), "スタミナMAX");

  f.player().stamina_limit = 12;  // a later ad raised the maximum: stamina is below it again
  f.frames();
  EXPECT_EQ(f.player().stamina_now, 11) << "the time away was not taken off the countdown again";
  EXPECT_EQ(f.text(kRecovery), "回復まで29秒");
  f.serve(1, table);
  f.seconds(1.1);
  EXPECT_EQ(f.player().stamina_now, 9);
  EXPECT_EQ(f.text(kRecovery).rfind("回復まで2", 0), 0u) << f.text(kRecovery);
}

// A run that ends one way, then a start `away` seconds after that moment.
struct Restart {
  std::unique_ptr<eng::PrefsStore> kept;
  std::unique_ptr<ShopWorld> world;

  // The first run: the floor with `stamina` of 10; `end` ends it.
  template <class End>
  void firstRun(int stamina, End end) {
    ShopWorld first;
    first.enter({.stage = 5, .stamina = stamina, .braves = std::vector<int>{}});
    first.seconds(1);
    end(first);
    kept = std::move(first.prefs);
  }
  // The next start, `away` seconds after the first run's clock stood when it ended.
  MasterData::Param& start(double away, double firstRunSeconds) {
    world = std::make_unique<ShopWorld>();
    world->prefs = std::move(kept);
    world->w.rt.setPrefs(world->prefs.get());
    world->w.clock.advance(firstRunSeconds + away);
    world->startGame();
    return world->player();
  }
  // The save moves on to yet another start, at once.
  void again() {
    kept = std::move(world->prefs);
    const double now = world->w.clock.realtimeSinceStartup();
    world = std::make_unique<ShopWorld>();
    world->prefs = std::move(kept);
    world->w.rt.setPrefs(world->prefs.get());
    world->w.clock.advance(now);
    world->startGame();
  }
};

TEST(TimeAwayAcrossARestart, IsPaidOnceAtTheNextStartByTheResumeRule) {
  struct Case {
    const char* what;
    int stamina;
    void (*end)(ShopWorld&);
    double firstRunAway;  // how long the first run spent in the background before it ended
    double away;          // from the end of the first run to the next start
    int afterStart;       // stamina once started again
  };
  auto killedAway = [](ShopWorld& f) { f.w.rt.setApplicationPaused(true); };
  auto quit = [](ShopWorld& f) { f.w.rt.quitApplication(); };
  auto quitWhileAway = [](ShopWorld& f) {
    f.w.rt.setApplicationPaused(true);
    f.w.clock.advance(300);  // the system ends it five minutes later
    f.w.rt.quitApplication();
  };
  auto resumedThenKilled = [](ShopWorld& f) { f.background(600); };
  const Case cases[] = {
      {"killed in the background, ten minutes", 2, killedAway, 0, 600, 22},
      {"quit, then started 95 s later", 3, quit, 0, 95, 6},
      {"quit, then started 20 s later", 3, quit, 0, 20, 3},
      {"ended while away: counted from the pause", 2, quitWhileAway, 300, 300, 22},
      {"resumed (and paid, saved) before it was killed", 2, resumedThenKilled, 600, 600, 22},
      {"the clock was set back", 2, quit, 0, -3600, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart r;
    r.firstRun(c.stamina, c.end);
    // How long the first run's clock ran: a second on the floor, plus its own time away.
    MasterData::Param& p = r.start(c.away, 1 + 2.0 / 60 + c.firstRunAway);
    EXPECT_EQ(p.stamina_now, c.afterStart);
    EXPECT_EQ(r.world->savedPlayer()->stamina_now, c.afterStart) << "saved at once";
    r.again();
    EXPECT_EQ(r.world->player().stamina_now, c.afterStart) << "paid once";
  }
}

TEST(TimeAwayAcrossARestart, TheFloorTakesItOffTheCountdownOnce) {
  // 95 s: three points at the start, and the countdown runs down past zero for a fourth.
  Restart r;
  r.firstRun(3, [](ShopWorld& f) { f.w.rt.quitApplication(); });
  r.start(95, 1 + 2.0 / 60);
  ASSERT_EQ(r.world->player().stamina_now, 6);
  r.world->w.rt.loadSceneAsync("main_game");
  r.world->frames(3);
  EXPECT_EQ(r.world->player().stamina_now, 7);
  r.world->seconds(2);
  EXPECT_EQ(r.world->player().stamina_now, 7);
}

// ------------------------------------------------------------------ guests when the floor goes

struct Busy : ShopWorld {
  int served = -1;  // a service under way
  int billed = -1;  // a bill pressed, its payment flying

  // Two guests: one served for 30 s, one served for 1 s and her bill pressed; stamina 10,
  // each service costs 2.
  void fill() {
    served = waitSeated();
    ASSERT_GE(served, 0);
    serve(1, served);
    brave(1).stamina_now = 1;
    billed = waitSeated({served});
    ASSERT_GE(billed, 0);
    serve(2, billed);
    seconds(1.5);
    tap(customerAt(billed)->object()->find("RecoveryIcon"));
    frames();
    ASSERT_TRUE(customerAt(billed)->paymentFlag);
  }
};

TEST(GuestsWhenTheFloorGoes, APressedBillIsBankedAndAServiceUnderWayGivesItsStaminaBack) {
  struct Case {
    const char* what;
    void (*leave)(Busy&);
  };
  const Case cases[] = {
      {"the story button",
       [](Busy& f) {
         // The gold counted now meets the stage's target: the clear board comes up.
         for (MasterData::Param& row : UserData::instance()->story)
           if (row.id == 5) row.money = f.ctrl()->gold();
         f.frames();
         f.tap("MainCanvas/MainCtrl/StageClearBoard/Board/StoryButton");
       }},
      {"the game quits", [](Busy& f) { f.w.rt.quitApplication(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Busy f;
    setUp(f, 10, 2);
    f.fill();
    if (testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(f.player().stamina_now, 6);
    const int money = f.player().money;

    c.leave(f);
    f.seconds(2);
    EXPECT_EQ(f.player().money, money + 700) << "the pressed bill";
    EXPECT_EQ(f.player().stamina_now, 8) << "the service under way gives its 2 back";
    EXPECT_EQ(f.savedPlayer()->money, money + 700);
    EXPECT_EQ(f.savedPlayer()->stamina_now, 8);
  }
}

TEST(GuestsWhenTheFloorGoes, AServiceLeftWithinItsFirstSecondCostsNothing) {
  Busy f;
  setUp(f, 10, 2);
  const int table = f.waitSeated();
  ASSERT_GE(table, 0);
  f.serve(1, table);
  f.seconds(0.5);  // not charged yet
  f.w.rt.quitApplication();
  EXPECT_EQ(f.player().stamina_now, 10);
  EXPECT_EQ(f.savedPlayer()->stamina_now, 10);
}

}  // namespace
