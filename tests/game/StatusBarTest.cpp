// The status bar (gold with its count-up, the stage target, stamina) and the cash register, on
// the real shop floor.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "game/shop/MainGameCtrl.h"
#include "game/shop/Register.h"
#include "game/shop/StatusBar.h"
#include "tests/support/ShopWorld.h"

namespace {

// Plays payments and register taps on the shop floor and compares the places that hold the
// player's gold: the controller's gold(), the Player row in memory and as saved, and the money
// label. A normal payment reaches the controller and both rows at once, while the label climbs to
// the total over two seconds of stepped frames. gold() turns the label back into a number so that
// frames can be compared. Till adds the cash register to the same world, where the fifteenth tap
// pays out.
constexpr const char* kMoney = "MainCanvas/TopField/StatusBar/MoneyText";

// The digits of "12,345G".
long long gold(const std::string& label) {
  std::string digits;
  for (char ch : label)
    if (ch >= '0' && ch <= '9') digits += ch;
  // A label without digits gives -1, which fails the comparisons with real amounts instead of
  // making std::stoll throw.
  return digits.empty() ? -1 : std::stoll(digits);
}

TEST(StatusBarLabels, GoldWithSeparatorsTargetWithoutAndStaminaLimitFirst) {
  testsupport::ShopWorld shop;
  shop.enter({.stage = 4, .money = 12345, .stamina = 7, .staminaLimit = 10, .target = 50000});
  shop.frames();
  EXPECT_EQ(shop.text(kMoney), "12,345G");
  EXPECT_EQ(shop.text("MainCanvas/TopField/StatusBar/MoneylimitText"), "50000G");
  EXPECT_EQ(shop.text("MainCanvas/TopField/StatusBar/StaminaNameText"), "10/7");
  // The row is written directly, with no save and no call to the bar, so the bar has to notice the
  // change by itself within a frame.
  shop.player().stamina_now = 9;
  shop.frames();
  EXPECT_EQ(shop.text("MainCanvas/TopField/StatusBar/StaminaNameText"), "10/9");
}

TEST(StatusBarCountUp, APaymentIsBankedAtOnceAndCountedUpOverTwoSeconds) {
  testsupport::ShopWorld shop;
  shop.enter({.stage = 4, .money = 12345, .braves = std::vector<int>{}});
  shop.ctrl()->bankPayment(1800);
  EXPECT_EQ(shop.ctrl()->gold(), 14145);
  EXPECT_EQ(shop.player().money, 14145);
  EXPECT_EQ(shop.savedPlayer()->money, 14145);
  // No frame has run since the payment, so the label still shows the old amount although the gold
  // is already saved.
  EXPECT_EQ(shop.text(kMoney), "12,345G");

  long long last = 12345;
  int changes = 0;
  for (int frame = 1; frame <= 118; ++frame) {  // to 1.97 s
    shop.frames();
    long long now = gold(shop.text(kMoney));
    ASSERT_GE(now, last) << "frame " << frame;
    ASSERT_LT(now, 14145) << "finished early, frame " << frame;
    changes += now != last;
    last = now;
    if (frame == 60) {
      // 1800 gold over 120 frames is 15 a frame, so a tolerance of 30 allows about two frames of
      // drift around 13,245.
      EXPECT_NEAR(now, 12345 + 900, 30) << "halfway after a second";
    }
  }
  EXPECT_GE(changes, 110) << "the label moves every frame";
  // Six more frames bring the total to about 2.07 s, just past the end of the count-up.
  shop.seconds(0.1);
  EXPECT_EQ(shop.text(kMoney), "14,145G");
}

TEST(StatusBarCountUp, OverlappingPaymentsEndAtTheTotal) {
  testsupport::ShopWorld shop;
  shop.enter({.stage = 4, .money = 12345, .braves = std::vector<int>{}});
  shop.ctrl()->bankPayment(1800);
  shop.seconds(1);
  // The first count-up is only half done here, so the second has to take in both the 900 or so
  // still to be shown and the new 200: 12345 + 1800 + 200 = 14345.
  shop.ctrl()->bankPayment(200);
  shop.seconds(2.1);  // the second count-up ends 2 s after it began
  EXPECT_EQ(shop.text(kMoney), "14,345G");
  EXPECT_EQ(shop.savedPlayer()->money, 14345);
}

TEST(StatusBarCountUp, GoldChangedWhileTheFloorWasAwayIsShownAndCountedOnFrom) {
  testsupport::ShopWorld shop;
  shop.enter({.stage = 4, .money = 12345, .braves = std::vector<int>{}});
  shop.ctrl()->bankPayment(1800);
  // Away as the count-up runs; another screen spends gold meanwhile.
  shop.tap("MainCanvas/SideMenu/Tab");
  shop.seconds(0.3);
  shop.tap("MainCanvas/SideMenu/SideIcon/EnhanceIcon");
  shop.seconds(0.8);
  ASSERT_FALSE(shop.at(testsupport::ShopWorld::kCtrl)->activeSelf());
  // Changed and saved behind the controller's back; gold() has to take over 5000 when the floor
  // comes back.
  shop.player().money = 5000;
  UserData::instance()->setSavePlayer();
  shop.seconds(0.8);
  shop.tap("MenuCanvas_enhancement/BackButton");
  shop.frames(2);
  ASSERT_TRUE(shop.at(testsupport::ShopWorld::kCtrl)->activeSelf());

  EXPECT_EQ(shop.ctrl()->gold(), 5000);
  // 150 frames are 2.5 s, longer than a whole count-up, so a leftover one aiming at 14,145 would
  // show itself in this loop.
  for (int frame = 0; frame < 150; ++frame) {
    ASSERT_EQ(shop.text(kMoney), "5,000G") << "the old count-up goes on, frame " << frame;
    shop.frames();
  }
  shop.ctrl()->bankPayment(100);
  shop.seconds(1);
  long long halfway = gold(shop.text(kMoney));
  EXPECT_GT(halfway, 5000);
  EXPECT_LT(halfway, 5100);
  shop.seconds(1.1);
  EXPECT_EQ(shop.text(kMoney), "5,100G");
  EXPECT_EQ(shop.savedPlayer()->money, 5100);
}

TEST(StatusBarCountUp, CountsInWholeGoldPastTheFloatRange) {
  // 16,777,217 is the first whole number a float cannot hold.
  testsupport::ShopWorld shop;
  shop.enter({.stage = 10, .money = 16777217, .braves = std::vector<int>{}});
  EXPECT_EQ(shop.text(kMoney), "16,777,217G");
  // A count-up done in float would round 16,777,217 down to 16,777,216, and the check against the
  // last value below would catch the label stepping back.
  shop.ctrl()->bankPayment(1);
  long long last = 16777217;
  for (int frame = 0; frame < 130; ++frame) {
    shop.frames();
    long long now = gold(shop.text(kMoney));
    ASSERT_GE(now, last) << "frame " << frame;
    last = now;
  }
  EXPECT_EQ(shop.text(kMoney), "16,777,218G");
  EXPECT_EQ(shop.savedPlayer()->money, 16777218);
}

TEST(StatusBarGuard, PaymentsStopBeingBankedPastTwoBillion) {
  struct Case {
    int pay;
    int money;   // Money after the payment
    int banked;  // the Player row's money
    std::string shown;
  };
  // From 1,999,999,000, a payment of 1000 lands exactly on two billion and is still banked. A
  // payment of 2000 makes gold() 2,000,001,000, but the row, the save and the label all stay at
  // 1,999,999,000.
  for (const Case& c : {Case{1000, 2000000000, 2000000000, "2,000,000,000G"},
                        Case{2000, 2000001000, 1999999000, "1,999,999,000G"}}) {
    SCOPED_TRACE("pay " + std::to_string(c.pay));
    testsupport::ShopWorld shop;
    shop.enter({.stage = 10, .money = 1999999000, .braves = std::vector<int>{}});
    shop.ctrl()->bankPayment(c.pay);
    shop.seconds(2.1);
    EXPECT_EQ(shop.ctrl()->gold(), c.money);
    EXPECT_EQ(shop.player().money, c.banked);
    EXPECT_EQ(shop.savedPlayer()->money, c.banked);
    EXPECT_EQ(shop.text(kMoney), c.shown);
  }
}

// ------------------------------------------------------------------ the register

struct Till : testsupport::ShopWorld {
  Register* reg = nullptr;
  // Must run before taps(), which uses reg. The ASSERT needs a void function and leaves only this
  // one when it fails, not the calling test.
  void enter(int tutorial) {
    ShopWorld::enter(
        {.stage = 4, .money = 1000, .tutorial = tutorial, .braves = std::vector<int>{}});
    reg = component<Register>();
    ASSERT_NE(reg, nullptr);
  }
  void taps(int n) {
    for (int i = 0; i < n; ++i) tap(reg->object());
    frames();
  }
};

TEST(RegisterTaps, FourteenTapsFillTheBarAndTheFifteenthPays) {
  Till till;
  till.enter(2);
  till.taps(14);
  // Each tap adds 0.07: fourteen make 0.98, and the fifteenth would make 1.05, which fills the bar
  // and triggers the payout.
  EXPECT_NEAR(till.reg->barImage->fillAmount(), 0.98f, 1e-4);
  EXPECT_TRUE(till.reg->registerBar->activeSelf());
  EXPECT_FALSE(till.reg->getMoneyAnimation->activeSelf());
  EXPECT_EQ(till.player().money, 1000);
  EXPECT_EQ(till.plays("REGISTER_SE"), 14);
  EXPECT_EQ(till.plays("MONEY_GET_SE"), 0);

  till.taps(1);
  EXPECT_FLOAT_EQ(till.reg->barImage->fillAmount(), 0);
  EXPECT_FALSE(till.reg->registerBar->activeSelf());
  EXPECT_TRUE(till.reg->getMoneyAnimation->activeSelf());
  EXPECT_EQ(till.reg->getMoneyText->text, "+ 300");
  EXPECT_EQ(till.ctrl()->gold(), 1300);
  EXPECT_EQ(till.savedPlayer()->money, 1300);
  EXPECT_EQ(till.plays("REGISTER_SE"), 15);
  EXPECT_EQ(till.plays("MONEY_DROP_SE"), 1);
  EXPECT_EQ(till.plays("MONEY_GET_SE"), 1);

  // The two waits straddle the two seconds the payout text stays up: still there after 1.9 s, gone
  // after 2.1 s.
  till.seconds(1.9);
  EXPECT_TRUE(till.reg->getMoneyAnimation->activeSelf());
  till.seconds(0.2);
  EXPECT_FALSE(till.reg->getMoneyAnimation->activeSelf());

  till.taps(1);  // a new round starts from empty
  EXPECT_NEAR(till.reg->barImage->fillAmount(), 0.07f, 1e-4);
}

TEST(RegisterTaps, ThePayoutTextDoesNotOutstayATripAwayFromTheFloor) {
  Till till;
  till.enter(2);
  till.taps(15);
  ASSERT_TRUE(till.reg->getMoneyAnimation->activeSelf());
  eng::Object* ctrl = till.ctrl()->object();
  till.seconds(0.5);
  ctrl->setActive(false);  // a menu screen opens before the text's two seconds are up
  // Longer than the 1.5 s the text had left, so it must be gone on return even though its floor
  // was inactive when the time ran out.
  till.seconds(3);
  ctrl->setActive(true);
  till.frames();
  EXPECT_FALSE(till.reg->getMoneyAnimation->activeSelf());
}

TEST(RegisterTaps, PayoutAndGradeFollowTheTutorialProgress) {
  struct Case {
    int tutorial;
    int payout;
    int grade;
  };
  // The payouts fit 100 gold times progress + 1 up to progress 4, and 500 times progress + 1 from
  // 5 on: 4 gives 500, 5 gives 3000, 8 gives 4500. Grades change at 3 and 5, while progress -1
  // pays 0 and shows grade 2.
  for (Case c : {Case{-1, 0, 2}, Case{0, 100, 0}, Case{2, 300, 0}, Case{3, 400, 1}, Case{4, 500, 1},
                 Case{5, 3000, 2}, Case{8, 4500, 2}}) {
    SCOPED_TRACE("tutorial progress " + std::to_string(c.tutorial));
    Till till;
    till.enter(c.tutorial);
    std::string g = std::to_string(c.grade);
    EXPECT_EQ(till.reg->registerObj->getComponent<eng::Image>()->sprite,
              "Sprites/Shop/RegisterBody" + g);
    EXPECT_EQ(till.reg->registerTopObj->getComponent<eng::Image>()->sprite,
              "Sprites/Shop/RegisterTop" + g);
    till.taps(15);
    EXPECT_EQ(till.reg->getMoneyText->text, "+ " + std::to_string(c.payout));
    EXPECT_EQ(till.savedPlayer()->money, 1000 + c.payout);
  }
}

}  // namespace
