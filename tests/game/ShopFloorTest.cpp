// The shop floor's controller on the real "main_game" scene: tables and chairs by stage,
// arrivals, the stamina timer and the resume from the background.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/data/ImageListData.h"
#include "game/shop/Customer.h"
#include "game/shop/MainGameCtrl.h"
#include "game/shop/NewAdventurerDialog.h"
#include "tests/support/ShopWorld.h"

namespace {

constexpr const char* kChairs = "MainCanvas/MainCtrl/MainField/ChairList";

struct Floor : testsupport::ShopWorld {
  // The customers on the floor (active clones under the container).
  std::vector<Customer*> customers() {
    std::vector<Customer*> out;
    eng::Object* box = at(kCustomers);
    for (std::size_t i = 0; box && i < box->childCount(); ++i) {
      eng::Object* o = box->child(i);
      if (!o->activeSelf() || o->destroyQueued()) continue;
      if (auto* c = o->getComponent<Customer>()) out.push_back(c);
    }
    return out;
  }
  std::size_t objectsUnderContainer() { return at(kCustomers)->childCount(); }
  // The label with the time to the next stamina point (wherever the status bar sits).
  std::string recovery() {
    eng::Object* o = w.rt.find("TopField/StatusBar/UpToStaminaRecovery");
    auto* l = o ? o->getComponent<eng::Label>() : nullptr;
    return l ? l->text : "<none>";
  }
  // Waits for the next arrival attempt to make a customer; returns it.
  Customer* nextArrival() {
    std::size_t before = customers().size();
    for (int i = 0; i < 5 * 60; ++i) {
      frames();
      auto now = customers();
      if (now.size() > before) return now.back();
    }
    return nullptr;
  }
};

std::vector<int> tablesOf(const std::vector<Customer*>& cs) {
  std::vector<int> out;
  for (auto* c : cs) out.push_back(c->tableNum);
  std::sort(out.begin(), out.end());
  return out;
}

// ------------------------------------------------------------------ tables by stage

TEST(ShopFloorTables, ChairsAndTablesFollowTheLastOpenedStage) {
  struct Case {
    int stage;
    int tables;
  };
  for (Case c : {Case{1, 3}, Case{2, 4}, Case{4, 6}, Case{5, 7}, Case{9, 7}}) {
    SCOPED_TRACE("stage id " + std::to_string(c.stage));
    Floor f;
    f.enter({.stage = c.stage});
    eng::Object* chairs = f.at(kChairs);
    ASSERT_NE(chairs, nullptr);
    ASSERT_GE(chairs->childCount(), 7u);
    for (int i = 0; i < int(chairs->childCount()); ++i)
      EXPECT_EQ(chairs->child(i)->activeSelf(), i < c.tables) << "chair " << i;
    if (c.stage == 1) continue;  // the opening leaves for its story at once

    // Customers fill exactly the tables in use, each once; one more attempt brings nobody.
    f.seconds(4.0 * (c.tables + 1) + 0.3);
    std::vector<int> expected;
    for (int i = 0; i < c.tables; ++i) expected.push_back(i);
    EXPECT_EQ(tablesOf(f.customers()), expected);
  }
}

// ------------------------------------------------------------------ arrivals

TEST(ShopFloorArrivals, EveryFourSecondsToAFreeTableUntilAllAreTaken) {
  Floor f;
  f.enter({.stage = 5});
  f.until(3.95);
  EXPECT_TRUE(f.customers().empty());
  f.until(4.05);
  EXPECT_EQ(f.customers().size(), 1u);
  f.until(7.95);
  EXPECT_EQ(f.customers().size(), 1u);
  f.until(8.05);
  EXPECT_EQ(f.customers().size(), 2u);

  f.until(28.1);  // seven arrivals in all: one per table, never a taken one
  EXPECT_EQ(tablesOf(f.customers()), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  std::size_t objects = f.objectsUnderContainer();

  f.until(32.2);  // the eighth attempt finds no table and leaves nothing behind
  EXPECT_EQ(f.customers().size(), 7u);
  EXPECT_EQ(f.objectsUnderContainer(), objects);

  // A table freed now is taken at the next attempt, 4 s after the failed one.
  Customer* leaving = f.customers()[2];
  int freed = leaving->tableNum;
  leaving->object()->destroy();
  f.until(35.9);
  EXPECT_EQ(f.customers().size(), 6u);
  f.until(36.1);
  ASSERT_EQ(f.customers().size(), 7u);
  EXPECT_EQ(tablesOf(f.customers()), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(f.customers().back()->tableNum, freed);
}

TEST(ShopFloorArrivals, TheTableIsUniformAmongTheFreeOnes) {
  Floor f;
  f.enter({.stage = 5});
  // Three customers stay; every later one is sent away as soon as it comes.
  std::set<int> taken;
  for (int i = 0; i < 3; ++i) taken.insert(f.nextArrival()->tableNum);
  std::map<int, int> chosen;
  for (int i = 0; i < 40; ++i) {
    Customer* c = f.nextArrival();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(taken.count(c->tableNum)) << "table " << c->tableNum << " was taken";
    ++chosen[c->tableNum];
    c->object()->destroy();
  }
  EXPECT_EQ(chosen.size(), 4u) << "every free table gets chosen";
  for (auto [table, n] : chosen) EXPECT_GE(n, 3) << "table " << table;
}

TEST(ShopFloorArrivals, TheCountdownHoldsWhileTheNewAdventurerDialogIsOpen) {
  Floor f;
  f.enter({.stage = 2, .braves = std::vector<int>{1}, .announceBraves = true});
  f.seconds(4.1);
  ASSERT_EQ(f.customers().size(), 1u);  // the customer still enters
  auto* dialog = f.ctrl()->newAdventurerDialog.get();
  EXPECT_FALSE(dialog->isClosed);
  EXPECT_TRUE(f.ctrl()->arrivalsHeld());
  EXPECT_TRUE(f.savedRow("0BRAVE")->new_opening) << "met at once, so no dialog after a restart";
  eng::Object* mask = f.named("MaskWindow");
  ASSERT_NE(mask, nullptr);
  EXPECT_TRUE(mask->activeSelf());

  f.seconds(10);
  EXPECT_EQ(f.customers().size(), 1u);

  dialog->closingFlag();
  dialog->closeSlideOut();
  f.frames();
  EXPECT_FALSE(f.ctrl()->arrivalsHeld());
  EXPECT_FALSE(mask->activeSelf());
  f.seconds(3.85);
  EXPECT_EQ(f.customers().size(), 1u);
  f.seconds(0.3);
  EXPECT_EQ(f.customers().size(), 2u);
  EXPECT_TRUE(dialog->isClosed) << "the same adventurer again raises no dialog";
}

// ------------------------------------------------------------------ stamina

TEST(ShopFloorStamina, APointComesEvery29SecondsBelowTheLimit) {
  Floor f;
  f.enter({.stage = 3, .stamina = 8, .staminaLimit = 10, .braves = std::vector<int>{}});
  f.frames();
  EXPECT_EQ(f.recovery(), "回復まで29秒");
  f.seconds(28.8);
  EXPECT_EQ(f.player().stamina_now, 8);
  EXPECT_EQ(f.recovery(), "回復まで1秒");
  f.seconds(0.3);
  EXPECT_EQ(f.player().stamina_now, 9);
  EXPECT_EQ(f.savedPlayer()->stamina_now, 9);
  f.seconds(29);
  EXPECT_EQ(f.player().stamina_now, 10);
  EXPECT_EQ(f.recovery(), "スタミナMAX");
}

TEST(ShopFloorStamina, AtTheLimitTheCountdownHoldsUntilStaminaIsSpent) {
  Floor f;
  f.enter({.stage = 3, .stamina = 10, .staminaLimit = 10, .braves = std::vector<int>{}});
  f.frames();
  EXPECT_EQ(f.recovery(), "スタミナMAX");
  f.seconds(40);
  EXPECT_EQ(f.player().stamina_now, 10);
  EXPECT_EQ(f.recovery(), "スタミナMAX");

  f.player().stamina_now = 8;  // a service costs 2
  f.frames();
  EXPECT_EQ(f.recovery(), "回復まで29秒") << "the countdown goes on from where it stood";
  f.seconds(29.1);
  EXPECT_EQ(f.player().stamina_now, 9);
}

// ------------------------------------------------------------------ resume from the background

TEST(ShopFloorResume, TimeAwayGrantsPointsAndComesOffTheCountdownOnce) {
  struct Case {
    double away;
    int stamina;
    int afterResume;    // stamina right after the resume, before any frame
    std::string label;  // in the frame after the resume
    int afterFrame;     // stamina after that frame
  };
  for (const Case& c : {Case{95, 3, 6, "回復まで-75秒", 7}, Case{30, 3, 4, "回復まで-10秒", 5},
                        Case{20, 3, 3, "回復まで0秒", 4}, Case{60, 10, 12, "スタミナMAX", 12}}) {
    SCOPED_TRACE("away " + std::to_string(int(c.away)) + " s");
    Floor f;
    f.enter({.stage = 3, .stamina = c.stamina, .staminaLimit = 10, .braves = std::vector<int>{}});
    // The countdown stands at 20 (30 less 10 s on the floor).
    f.seconds(10.0 - 1.0 / 60);
    if (c.stamina < 10) {
      ASSERT_EQ(f.recovery(), "回復まで20秒");
    }
    f.background(c.away);
    EXPECT_EQ(f.player().stamina_now, c.afterResume);
    f.frames();
    EXPECT_EQ(f.recovery(), c.label);
    EXPECT_EQ(f.player().stamina_now, c.afterFrame);
    f.frames();
    if (c.afterFrame < 10) {
      EXPECT_EQ(f.recovery(), "回復まで29秒") << "then it restarts at 30";
    }
  }
}

// ------------------------------------------------------------------ bad data

TEST(ShopFloorMends, NoOpenedAdventurerMeansNoArrival) {
  Floor f;
  f.enter({.stage = 3, .braves = std::vector<int>{}});
  std::size_t objects = f.objectsUnderContainer();
  f.seconds(12.2);
  EXPECT_TRUE(f.customers().empty());
  EXPECT_EQ(f.objectsUnderContainer(), objects) << "the clone made for the arrival is gone";
  EXPECT_FALSE(f.ctrl()->arrivalsHeld());
}

TEST(ShopFloorMends, AStageWithoutABackgroundPictureKeepsTheCurrentOne) {
  Floor f;
  f.startGame();
  auto& backgrounds = ImageListData::instance()->shopBackgroundImageList;
  ASSERT_GE(backgrounds.size(), 9u);
  std::string stage3 = backgrounds[1];
  backgrounds.resize(2);  // pictures for stage ids 2 and 3 only
  f.apply({.stage = 5});
  testing::internal::CaptureStderr();
  f.w.rt.loadSceneAsync("main_game");
  f.frames();
  std::string err = testing::internal::GetCapturedStderr();
  auto* field = f.at("MainCanvas/MainCtrl/MainField")->getComponent<eng::Image>();
  EXPECT_EQ(field->sprite, "Sprites/Shop/Opening");
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_THAT(err, testing::HasSubstr("stage id 5"));

  // A stage that has its picture shows it.
  f.apply({.stage = 3});
  f.w.rt.loadSceneAsync("main_game");
  f.frames();
  EXPECT_EQ(f.at("MainCanvas/MainCtrl/MainField")->getComponent<eng::Image>()->sprite, stage3);
}

}  // namespace
