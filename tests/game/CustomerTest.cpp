// The customer on the real shop floor: arrival and seating, the service countdown, the payment
// and its amounts, leaving the floor and coming back, the app going to the background.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/data/ImageListData.h"
#include "game/service/DropSlot.h"
#include "game/service/RosterSlot.h"
#include "game/service/RosterTabs.h"
#include "game/service/TableBuffs.h"
#include "game/shop/Customer.h"
#include "tests/support/ShopWorld.h"

namespace {

using testsupport::ShopState;

// These tests take a customer through a visit on a running floor and check figures, labels, money
// and saved data along the way. The usual path is setUp() for the row values, waitSeated() for the
// table, serve() to start the countdown, enough seconds for it to end, then pressPay().
// waitSeated() gives a negative number when nobody sat down, so its result is asserted before it
// is used as a table. Many waits stop just before and just after a change, so they depend on the
// durations of the walk, the countdown and the payment.
struct Floor : testsupport::ShopWorld {
  TableBuffs* hub(int table) { return dropSlot(table)->getComponent<TableBuffs>(); }

  void pressPay(int table) {
    tap(customerAt(table)->object()->find("RecoveryIcon"));
    frames(1);
  }
};

std::string labelText(eng::Object* o) {
  auto* l = o ? o->getComponent<eng::Label>() : nullptr;
  return l ? l->text : "<none>";
}

int childrenNamed(eng::Object* parent, const std::string& name) {
  int n = 0;
  // A child queued for destruction can still be in the list, so it is left out of the count.
  for (eng::Object* c : parent->children()) n += c->name() == name && !c->destroyQueued();
  return n;
}

// The customer's seated figure: its shown figure clone.
eng::Object* seatedFigure(Customer* c) {
  for (eng::Object* o : c->object()->children()) {
    const std::string& n = o->name();
    // "(Clone)" is 7 characters long, so the name needs something in front of it. Names containing
    // "Ef" are skipped because effect clones such as "GetCoinEf(Clone)" hang under the same
    // parent.
    if (o->activeSelf() && n.size() > 7 && n.ends_with("(Clone)") && n.find("Ef") == n.npos)
      return o;
  }
  return nullptr;
}

// One adventurer (Brave 1) and one succubus (1) on a floor of 7 tables; the rows get the
// given values before anyone arrives.
struct Service {
  // The base payment. The payment cases fill this struct by position, so the order of the fields
  // matters to them.
  int customerMoney = 1000;
  // In the cases below 1 is fire, 2 is wind and 3 is water, for the customer and the succubus
  // alike. With 0 on both sides the payment is unchanged.
  int customerAttribute = 0;
  int serviceSeconds = 1;
  int succubusAttribute = 0;
  float moneyFactor = 1.0f;
  // Seconds taken off serviceSeconds: 20 with a saving of 3 counts down from 17.
  int saving = 0;
};

void setUp(Floor& f, const Service& s) {
  f.enterWith({.stage = 5, .braves = std::vector<int>{1}, .succubi = std::vector<int>{1}}, [&] {
    MasterData::Param& b = f.brave(1);
    b.money = s.customerMoney;
    b.attribute = s.customerAttribute;
    // The rows reuse general fields: an adventurer's stamina_now is the length of the service in
    // seconds, and a succubus's stamina_magnification is the number of seconds she saves.
    b.stamina_now = s.serviceSeconds;
    b.cost = 1;
    MasterData::Param& su = f.succubus(1);
    su.attribute = s.succubusAttribute;
    su.money_magnification = s.moneyFactor;
    su.stamina_magnification = s.saving;
  });
}

// Each kind of coin stands for one decimal digit: gold for the hundred-thousands, silver for the
// ten-thousands, copper for the thousands and plain for the hundreds. 12345 therefore gives 0, 1,
// 2, 3 and 1234567 gives 2, 3, 4, 5; the millions, tens and units bring no coins.
TEST(CustomerPayment, CoinsFollowTheDigitsOfTheBasePayment) {
  struct Case {
    int money;
    std::vector<int> coins;  // gold, silver, copper, plain
  };
  for (const Case& c : {Case{12345, {0, 1, 2, 3}}, Case{1234567, {2, 3, 4, 5}}}) {
    SCOPED_TRACE(c.money);
    Floor f;
    setUp(f, {.customerMoney = c.money});
    int table = f.waitSeated();
    ASSERT_GE(table, 0);
    f.serve(1, table);
    f.seconds(1.5);
    Customer* customer = f.customerAt(table);
    f.pressPay(table);
    // Same order as coinCounts() and Case::coins, since one index runs through all three.
    const char* names[] = {"GetGoldEf(Clone)", "GetSilverEf(Clone)", "GetCopperEf(Clone)",
                           "GetCoinEf(Clone)"};
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(childrenNamed(customer->object(), names[k]), c.coins[k]) << names[k];
      EXPECT_EQ(customer->coinCounts()[k], c.coins[k]);
    }
  }
}

// The amount is base * money factor * attribute factor * money buff, without the fraction. Fire
// against wind counts 1.5, so 1000 * 1.2 * 1.5 = 1800, and 777 * 1.3 * 1.5 = 1515.15 pays 1515.
// Fire against water counts 0.5 and gives 600. A buff of 2 doubles 1800 to 3600, while 0 means no
// buff and not a factor of zero.
TEST(CustomerPayment, AmountsTextsAndBankedGold) {
  struct Case {
    const char* what;
    Service service;
    float drinkBack;  // money buff left on the table
    int amount;
    const char* baseText;
    // The sign tells whether the final amount is above or below the base, not whether gold is
    // lost: "-600" still adds 600 to the player. When both are equal the text is a single space.
    const char* boostText;
  };
  const Case cases[] = {
      {"fire succubus, wind customer", {1000, 2, 1, 1, 1.2f}, 0, 1800, "+1000", "+1800"},
      {"fire succubus, water customer", {1000, 3, 1, 1, 1.2f}, 0, 600, "+1000", "-600"},
      {"factor 1.3, favourable", {777, 2, 1, 1, 1.3f}, 0, 1515, "+777", "+1515"},
      {"money buff of 2", {1000, 2, 1, 1, 1.2f}, 2, 3600, "+1000", "+3600"},
      {"nothing changes the amount", {500, 0, 1, 0, 1.0f}, 0, 500, "+500", " "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Floor f;
    setUp(f, c.service);
    int table = f.waitSeated();
    ASSERT_GE(table, 0);
    f.hub(table)->drinkBack = c.drinkBack;
    f.serve(1, table);
    f.seconds(1.5);
    const int before = f.player().money;
    eng::Object* customer = f.customerAt(table)->object();
    f.pressPay(table);
    EXPECT_EQ(labelText(customer->find("GetMoneyAnimation/MoneyAnimationText")), c.baseText);
    EXPECT_EQ(labelText(customer->find("GetMoneyAnimation/MoneyBoostAnimationText")), c.boostText);
    // The money buff is used up by the press itself, before any gold is banked.
    EXPECT_EQ(f.hub(table)->moneyMagnificationTotal(), 0.0f);
    // The gold arrives between 1.2 s and 1.6 s after the press, so the two waits stand on either
    // side of that moment.
    f.seconds(1.2);
    EXPECT_EQ(f.player().money, before) << "paid before the coins have flown";
    f.seconds(0.4);
    EXPECT_EQ(f.player().money, before + c.amount);
    EXPECT_EQ(f.savedPlayer()->money, before + c.amount);
    EXPECT_EQ(f.customerAt(table), nullptr);
    EXPECT_FALSE(f.dropSlot(table)->activeSelf());
  }
}

TEST(CustomerPayment, TwoPressesPayOnce) {
  Floor f;
  setUp(f, {.customerMoney = 1000});
  int table = f.waitSeated();
  ASSERT_GE(table, 0);
  f.serve(1, table);
  f.seconds(1.5);
  const int before = f.player().money;
  // The icon is looked up once and kept, so the second tap hits the same object one frame after
  // the first has been handled.
  eng::Object* icon = f.customerAt(table)->object()->find("RecoveryIcon");
  f.tap(icon);
  f.frames(1);
  f.tap(icon);
  // Well past the 1.6 s a payment takes, so a second payment would have been banked by now.
  f.seconds(3);
  EXPECT_EQ(f.player().money, before + 1000);
}

TEST(CustomerArrival, WalksDownThenAcrossAndSitsAtItsTable) {
  Floor f;
  setUp(f, {.serviceSeconds = 30});
  while (f.customerCount() == 0) f.frames(1);
  Customer* customer = nullptr;
  // Inactive children are passed over, so the one picked is a customer actually on the floor.
  for (eng::Object* c : f.at(testsupport::ShopWorld::kCustomers)->children())
    if (c->activeSelf()) customer = c->getComponent<Customer>();
  ASSERT_NE(customer, nullptr);
  const int table = customer->tableNum;
  eng::Object* self = customer->object();
  const eng::Vec3 end = f.dropSlot(table)->localPosition();
  // Taken before the walk starts. The way down must leave x untouched, which is why it can be
  // compared exactly later.
  const float startX = self->localPosition().x;
  auto* door = f.w.rt.find("Door")->getComponent<eng::Image>();
  EXPECT_FALSE(door->enabled()) << "the door stands open";
  EXPECT_FALSE(f.dropSlot(table)->activeSelf());

  // The walk takes 3 s down and then 2 s across. This stops just short of the turn.
  f.seconds(2.9);
  EXPECT_EQ(self->localPosition().x, startX) << "across only after the way down";
  f.seconds(0.1);
  // The walk ends 100 below the table's y and at half its x: a table at (400, 300) would be
  // reached at (200, 200).
  EXPECT_NEAR(self->localPosition().y, end.y - 100, 0.01);
  EXPECT_FALSE(f.dropSlot(table)->activeSelf());
  f.seconds(2);
  EXPECT_NEAR(self->localPosition().x, end.x * 0.5f, 0.01);
  EXPECT_TRUE(f.dropSlot(table)->activeSelf()) << "seated: the table takes a succubus";
  EXPECT_TRUE(door->enabled()) << "the door closed behind";
  eng::Object* figure = seatedFigure(customer);
  ASSERT_NE(figure, nullptr);
  // The Animator sits on the figure's first child, not on the clone itself.
  auto* anim = figure->child(0)->getComponent<eng::Animator>();
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(anim->currentStateName(), "sad");
  f.serve(1, table);
  EXPECT_EQ(anim->currentStateName(), "enjoy");
}

TEST(CustomerPayment, CoinsJumpAroundThenFlyToTheTopRightCorner) {
  Floor f;
  setUp(f, {.customerMoney = 1100});  // one copper coin, one plain coin
  int table = f.waitSeated();
  ASSERT_GE(table, 0);
  f.serve(1, table);
  f.seconds(1.5);
  eng::Object* customer = f.customerAt(table)->object();
  // The pattern coin's resting place is the centre the hops are measured from.
  const eng::Vec3 pattern = customer->find("ShineEf/GetCopperEf")->localPosition();
  f.pressPay(table);
  std::vector<eng::Object*> coins;
  for (eng::Object* c : customer->children())
    if (c->name() == "GetCopperEf(Clone)" || c->name() == "GetCoinEf(Clone)") coins.push_back(c);
  ASSERT_EQ(coins.size(), 2u);
  for (eng::Object* c : coins) EXPECT_TRUE(c->activeSelf());
  // Still hopping around the customer: within 200 sideways, 60 up or down plus the hop.
  f.seconds(0.9);
  for (eng::Object* c : coins) {
    const eng::Vec3 p = c->localPosition();
    EXPECT_LE(std::abs(p.x - pattern.x), 200.5f);
    EXPECT_GE(p.y - pattern.y, -60.5f);
    // 60 of spread plus 60 for the hop, with half a unit of tolerance.
    EXPECT_LE(p.y - pattern.y, 120.5f);
  }
  f.seconds(0.1);
  // 1.45 s after the press the coins are close to the corner but still exist. By 1.6 s the
  // customer has been removed, and these pointers to its children would no longer be valid.
  f.seconds(0.45);
  for (eng::Object* c : coins) {  // the move to the corner is nearly done
    EXPECT_NEAR(c->worldPosition().x, 1080, 60);
    EXPECT_NEAR(c->worldPosition().y, 1920, 60);
  }
}

// skill_now goes up by one and stops at skill_limit: 1 of 3 becomes 2, 3 of 3 stays 3, and a limit
// of 0 keeps it at 0.
TEST(CustomerPayment, ASkillItemGivesTheSuccubusAPointUpToThree) {
  struct Case {
    int points;
    int skillLimit;
    int after;
  };
  for (const Case& c : {Case{1, 3, 2}, Case{2, 3, 3}, Case{3, 3, 3}, Case{0, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.points << " points, limit " << c.skillLimit);
    Floor f;
    setUp(f, {});
    int table = f.waitSeated();
    ASSERT_GE(table, 0);
    f.serve(1, table);
    // Set after serving and before paying, because the payment is what reads and raises the
    // points.
    f.succubus(1).skill_now = c.points;
    f.succubus(1).skill_limit = c.skillLimit;
    f.seconds(1.5);
    Customer* customer = f.customerAt(table);
    customer->isSkillHolder = true;
    f.pressPay(table);
    // The item appears even when the succubus is already at her limit and gains nothing.
    EXPECT_TRUE(customer->skillItem->activeSelf());
    EXPECT_EQ(f.succubus(1).skill_now, c.after);
    // The saved row is compared just for the cases in which the points change.
    if (c.after != c.points) {
      EXPECT_EQ(f.savedRow("0SUCCUBUS")->skill_now, c.after) << "saved";
    }
  }
}

TEST(CustomerService, CountdownWithTheSuccubusSaving) {
  Floor f;
  setUp(f, {.serviceSeconds = 20, .saving = 3});
  int table = f.waitSeated();
  ASSERT_GE(table, 0);
  f.serve(1, table);
  eng::Object* customer = f.customerAt(table)->object();
  // The first number stays at the full service time; the second is what remains, here 20 - 3 = 17.
  EXPECT_EQ(labelText(customer->find("StaminaText")), "20 / 17");
  EXPECT_TRUE(customer->find("StaminaText")->activeSelf());
  eng::Object* saving = customer->find("TimeSavingText");
  EXPECT_TRUE(saving->activeSelf());
  EXPECT_EQ(labelText(saving), "-3秒時短");
  f.seconds(5.5);
  // 17 - 5.5 = 11.5, shown without its fraction.
  EXPECT_EQ(labelText(customer->find("StaminaText")), "20 / 11");
  // 16.8 s of the 17 have passed, so payment is not offered yet; the next 0.6 s carries it over
  // the end.
  f.seconds(11.3);
  EXPECT_FALSE(customer->find("RecoveryIcon")->activeSelf());
  f.seconds(0.6);
  EXPECT_TRUE(customer->find("RecoveryIcon")->activeSelf());
  EXPECT_FALSE(customer->find("StaminaText")->activeSelf());
  EXPECT_FALSE(customer->find("StaminaBar")->activeSelf());
}

TEST(CustomerService, ASavingOfOneSecondShowsNoLabel) {
  Floor f;
  setUp(f, {.serviceSeconds = 20, .saving = 1});
  int table = f.waitSeated();
  ASSERT_GE(table, 0);
  f.serve(1, table);
  eng::Object* customer = f.customerAt(table)->object();
  // The second is still taken off, 20 - 1 = 19, even though its label stays hidden.
  EXPECT_EQ(labelText(customer->find("StaminaText")), "20 / 19");
  EXPECT_FALSE(customer->find("TimeSavingText")->activeSelf());
}

TEST(CustomerSeating, OddTablesSitMirroredAndTheSuccubusTurnsWithThem) {
  Floor f;
  f.enter({.stage = 5,
           .stamina = 10,
           .braves = std::vector<int>{1},
           .succubi = std::vector<int>{1, 2, 3, 4, 6, 7, 8}});
  // 300 s of service keeps the first customers in their seats until all seven tables are filled.
  f.brave(1).stamina_now = 300;
  std::vector<int> tables;
  for (int i = 0; i < 7; ++i) {
    // Tables already collected are passed in so that each call waits for a different one.
    int t = f.waitSeated(tables);
    ASSERT_GE(t, 0) << "only " << i << " customers sat down";
    tables.push_back(t);
  }
  const int succubi[] = {1, 2, 3, 4, 6, 7, 8};
  for (int i = 0; i < 7; ++i) f.serve(succubi[i], tables[i]);
  f.seconds(1.1);
  for (int table = 0; table < 7; ++table) {
    SCOPED_TRACE(table);
    const float expected = table % 2 == 1 ? 180.f : 0.f;
    eng::Object* figure = seatedFigure(f.customerAt(table));
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->localRotation().y, expected);
    eng::Object* served = nullptr;
    // Besides its fixed children the slot holds the cloned service animation, which is recognised
    // by its suffix.
    for (eng::Object* o : f.dropSlot(table)->children())
      if (o->name().ends_with("(Clone)")) served = o;
    ASSERT_NE(served, nullptr) << "no service animation";
    EXPECT_EQ(served->localRotation().y, expected);
  }
}

// With its objects inactive the floor gets no updates, so the remaining time must be worked out
// again from the clock: 27 s of service less 10 s on the floor and 15 s away leaves 2.
TEST(CustomerReturn, CountdownRestartsFromTheRealTimeSinceServiceStarted) {
  Floor f;
  setUp(f, {.serviceSeconds = 30, .saving = 3});
  int table = f.waitSeated();
  ASSERT_GE(table, 0);
  f.serve(1, table);
  eng::Object* customer = f.customerAt(table)->object();
  f.seconds(10);
  f.at(Floor::kCtrl)->setActive(false);  // what a menu screen does to the floor
  f.seconds(15);
  f.at(Floor::kCtrl)->setActive(true);
  f.frames(1);
  EXPECT_EQ(labelText(customer->find("StaminaText")), "30 / 2");  // 30 - 3 - 25
  // About 26.8 s of the 27 have passed; the next half second ends the service.
  f.seconds(1.8);
  EXPECT_FALSE(customer->find("RecoveryIcon")->activeSelf());
  f.seconds(0.5);
  EXPECT_TRUE(customer->find("RecoveryIcon")->activeSelf());
}

TEST(CustomerReturn, APaymentCutShortIsFinishedOnReturn) {
  Floor f;
  setUp(
      f,
      {.customerMoney = 1000, .customerAttribute = 2, .succubusAttribute = 1, .moneyFactor = 1.2f});
  int table = f.waitSeated();
  ASSERT_GE(table, 0);
  f.serve(1, table);
  f.seconds(1.5);
  const int before = f.player().money;
  f.pressPay(table);
  // The press is half a second old, well before the gold would be banked, when the floor is
  // switched off.
  f.seconds(0.5);
  f.at(Floor::kCtrl)->setActive(false);
  f.seconds(5);
  EXPECT_EQ(f.player().money, before) << "nothing is paid while the floor is away";
  f.at(Floor::kCtrl)->setActive(true);
  // The outstanding payment is completed in the first frame back, without playing the rest of the
  // coin animation.
  f.frames(1);
  EXPECT_EQ(f.player().money, before + 1800);
  EXPECT_EQ(f.savedPlayer()->money, before + 1800);
  EXPECT_EQ(f.customerAt(table), nullptr);
  EXPECT_FALSE(f.dropSlot(table)->activeSelf());
  // Finishing on return has to free everything the normal path frees: the table accepts a succubus
  // again, its picture is reset, and the succubus's roster slot loses its mask and takes touches
  // again.
  EXPECT_TRUE(f.drop(table)->canSlotSet);
  EXPECT_EQ(f.ctrl()->tables()[table].picture->sprite, ImageListData::instance()->tableStateList[0]);
  eng::Object* slot = f.rosterSlot(1);
  EXPECT_FALSE(slot->find("mask")->getComponent<eng::Image>()->enabled());
  EXPECT_TRUE(slot->getComponent<eng::Image>()->raycastTarget);
  f.seconds(3);
  EXPECT_EQ(f.player().money, before + 1800) << "paid twice";
}

// Leaves 30 - 5.55 = 24.45, then 14.45 after 10 s in the background, then 13.45. Stopping near the
// middle of a second means an extra frame cannot change the number shown. If the absence were
// taken off twice, the label would read 4.
TEST(CustomerResume, TimeInTheBackgroundIsTakenOffOnce) {
  Floor f;
  setUp(f, {.serviceSeconds = 30});
  int table = f.waitSeated();
  ASSERT_GE(table, 0);
  f.serve(1, table);
  eng::Object* label = f.customerAt(table)->object()->find("StaminaText");
  f.seconds(5.55);
  EXPECT_EQ(labelText(label), "30 / 24");
  f.background(10);
  f.frames(1);
  EXPECT_EQ(labelText(label), "30 / 14");
  f.seconds(1);
  EXPECT_EQ(labelText(label), "30 / 13");
}

TEST(CustomerData, BadFigureOrAttributeIsSkippedWithOneLine) {
  struct Case {
    const char* what;
    int skillLimit;
    int attribute;
    const char* message;
  };
  const Case cases[] = {
      {"figure index past the templates", 40, 0, "no walking figure 40"},
      {"attribute outside 0-4", 0, 7, "no icon for attribute 7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Floor f;
    setUp(f, {.serviceSeconds = 1});
    // For an adventurer skill_limit selects the walking figure, so 40 points past the templates.
    // Both fields are set after setUp(), which writes the attribute itself.
    f.brave(1).skill_limit = c.skillLimit;
    f.brave(1).attribute = c.attribute;
    testing::internal::CaptureStderr();
    int table = f.waitSeated();
    // Fetched before the assertion, so that capturing has ended even if the test stops there.
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_GE(table, 0) << "the customer still sits down";
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    f.serve(1, table);
    f.seconds(1.5);
    const int before = f.player().money;
    f.pressPay(table);
    f.seconds(1.6);
    // Just some payment is required, since the point is that bad display data does not block it.
    EXPECT_GT(f.player().money, before) << "the service still pays";
  }
}

// The buff is taken off once and then cleared: 49.45 - 0.12 - 30 = 19.33 shows 19, and a second
// later 18.33 shows 18. If it stayed on the table, each further tick would take another 30.
TEST(HubBuffs, ATimeBuffTakesItsSecondsAtTheNextTickOnly) {
  Floor f;
  setUp(f, {.serviceSeconds = 60});
  int table = f.waitSeated();
  ASSERT_GE(table, 0);
  f.serve(1, table);
  eng::Object* label = f.customerAt(table)->object()->find("StaminaText");
  f.seconds(10.55);
  EXPECT_EQ(labelText(label), "60 / 49");
  f.hub(table)->charm = 30;
  f.seconds(0.12);
  EXPECT_EQ(labelText(label), "60 / 19");
  EXPECT_EQ(f.hub(table)->phenomenalHours(), 0);
  f.seconds(1);
  EXPECT_EQ(labelText(label), "60 / 18");
}

TEST(HubBuffs, AnAttributeBuffStaysOnTheTableAfterPaying) {
  Floor f;
  // Wind succubus, fire customer: unfavourable, 0.5 without the buff.
  setUp(f, {.customerMoney = 1000, .customerAttribute = 1, .succubusAttribute = 2});
  int table = f.waitSeated();
  ASSERT_GE(table, 0);
  f.hub(table)->youColorMe = 4;
  f.serve(1, table);
  f.seconds(1.5);
  const int before = f.player().money;
  f.pressPay(table);
  f.seconds(1.6);
  // With the buff the pairing counts as favourable, 1000 * 1.5 = 1500; without it the payment
  // would be 500.
  EXPECT_EQ(f.player().money, before + 1500);
  // Unlike the money buff, this one is not used up by a payment.
  EXPECT_EQ(f.hub(table)->youColorMe, 4);
}

}  // namespace
