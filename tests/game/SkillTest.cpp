// Skills on the real shop floor: a tap on a table in service opens the skill circle, an entry
// plays the cut-in and the table's skills apply it (a buff the customer consumes, or the
// roulette); and what happens when the floor or the table goes away meanwhile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/time/Random.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/service/CommonSkills.h"
#include "game/service/DropSlot.h"
#include "game/service/RosterSlot.h"
#include "game/service/SkillCircle.h"
#include "game/service/SkillWindow.h"
#include "game/service/TableBuffs.h"
#include "game/shop/Customer.h"
#include "game/shop/QuitOnBack.h"
#include "tests/support/ShopWorld.h"

namespace {

constexpr const char* kCircle = "MainCanvas/MainCtrl/SkillCircle";
constexpr const char* kMask = "MainCanvas/MainCtrl/SlotMaskWindow";
const std::string kRouletteLabel =
    "ルーレット\n<size=30>もらえる金額はサキュバスのlvに依存します</size>";

struct Floor : testsupport::ShopWorld {
  SkillCircle* circle() { return at(kCircle)->getComponent<SkillCircle>(); }
  bool circleOpen() { return at(kCircle)->activeInHierarchy(); }
  bool cutInShown() { return at(std::string(kCircle) + "/CutInPanel")->activeInHierarchy(); }
  std::string entryText(int entry) {
    return text(std::string(kCircle) + "/Circle/SkillText/SkillText" + std::to_string(entry));
  }
  // The player taps the table's skill button and looks at the circle, or taps an entry.
  void tapTable(int table) {
    tap(dropSlot(table)->find("SkillButton"));
    seconds(0.4);
  }
  void tapEntry(int entry) {
    tap(std::string(kCircle) + "/Circle/SkillButton" + std::to_string(entry));
    frames(1);
  }
  TableBuffs* hub(int table) { return dropSlot(table)->getComponent<TableBuffs>(); }
  CommonSkills* skills(int table) { return dropSlot(table)->getComponent<CommonSkills>(); }
  eng::Object* slotGame(int table) { return dropSlot(table)->find("SlotGame"); }
  bool maskShown() { return at(kMask)->activeSelf(); }
  float ring() {
    return at(std::string(kCircle) + "/Circle/CircleBar")->getComponent<eng::Image>()->fillAmount();
  }
  void pressPay(int table) {
    tap(customerAt(table)->object()->find("RecoveryIcon"));
    frames(1);
  }
  // The next draw from [0, 10) of the floor's random source is `r`.
  void nextDrawIs(int r) {
    for (std::uint64_t seed = 1;; ++seed) {
      eng::Random probe(seed);
      if (probe.range(0, 10) == r) return w.rt.random().reseed(seed);
    }
  }
};

// Succubus 1 as the test needs her, and one adventurer (Brave 1) who pays `bill`.
struct Her {
  int level = 1;
  int points = 1;
  int firstSkill = 1;
  int secondSkill = 3;
  int limit = 3;
  int attribute = 0;
};
struct Guest {
  int bill = 1000;
  int serviceSeconds = 60;
  int attribute = 0;
};

void setUp(Floor& f, const Her& her, const Guest& guest = {}) {
  f.enterWith({.stage = 5, .braves = std::vector<int>{1}, .succubi = std::vector<int>{1}}, [&] {
    MasterData::Param& b = f.brave(1);
    b.money = guest.bill;
    b.stamina_now = guest.serviceSeconds;
    b.attribute = guest.attribute;
    b.cost = 1;
    MasterData::Param& s = f.succubus(1);
    s.level_now = her.level;
    s.skill_now = her.points;
    s.skll_id1 = her.firstSkill;
    s.skll_id2 = her.secondSkill;
    s.skill_limit = her.limit;
    s.attribute = her.attribute;
    s.money_magnification = 1.0f;
    s.stamina_magnification = 0;
  });
}

// She serves at the first table where a customer sits; its number.
int serveHer(Floor& f) {
  const int table = f.waitSeated();
  if (table < 0) return table;
  f.serve(1, table);
  f.seconds(1.2);
  return table;
}

// Opens the circle at the table and plays the entry through its cut-in.
void useEntry(Floor& f, int table, int entry) {
  f.tapTable(table);
  f.tapEntry(entry);
  f.seconds(2.05);
}

// Runs the service out and pays; the gold it banked.
int payOut(Floor& f, int table) {
  for (int i = 0;
       i < 60 * 200 && !f.customerAt(table)->object()->find("RecoveryIcon")->activeSelf(); ++i)
    f.frames(1);
  const int before = f.player().money;
  f.pressPay(table);
  f.seconds(1.6);
  return f.player().money - before;
}

TEST(SkillCircleEntries, LabelsFollowHerLevel) {
  const std::string first = "おかわりおねだり\n<size=30>次のお会計が2倍に</size>";
  const std::string second = "ハートのチップ\n<size=30>次のお会計が4倍に</size>";
  struct Case {
    int level;
    std::string entry2, entry3;
  };
  const Case cases[] = {
      {9, "レベル10で開放", "レベル20で開放"}, {15, first, "レベル20で開放"}, {20, first, second}};
  for (const Case& c : cases) {
    Floor f;
    setUp(f, {.level = c.level, .points = 3});
    const int table = serveHer(f);
    ASSERT_GE(table, 0);
    f.tapTable(table);
    ASSERT_TRUE(f.circleOpen()) << "level " << c.level;
    EXPECT_EQ(f.entryText(1), kRouletteLabel) << "level " << c.level;
    EXPECT_EQ(f.entryText(2), c.entry2) << "level " << c.level;
    EXPECT_EQ(f.entryText(3), c.entry3) << "level " << c.level;
    EXPECT_FLOAT_EQ(f.ring(), 1.0f);
  }
}

// Taps on an entry she cannot use yet are ignored and leave the circle open; a usable one
// plays the cut-in.
TEST(SkillCircleEntries, LevelAndPointGates) {
  struct Case {
    int level, points, entry;
    bool starts;
  };
  const Case cases[] = {
      {9, 3, 1, true},   {9, 3, 2, false},  {9, 3, 3, false},  // entries 2 and 3 closed
      {15, 1, 1, true},  {15, 1, 2, false},                    // her first skill needs 2
      {15, 2, 2, true},  {15, 3, 3, false},                    // the second opens at 20
      {20, 2, 3, false}, {20, 3, 3, true},
  };
  for (const Case& c : cases) {
    Floor f;
    setUp(f, {.level = c.level, .points = c.points});
    const int table = serveHer(f);
    ASSERT_GE(table, 0);
    f.tapTable(table);
    f.tapEntry(c.entry);
    const std::string what = "level " + std::to_string(c.level) + ", " + std::to_string(c.points) +
                             " points, entry " + std::to_string(c.entry);
    EXPECT_EQ(f.cutInShown(), c.starts) << what;
    EXPECT_EQ(f.circle()->inSkill(), c.starts) << what;
    EXPECT_TRUE(f.circleOpen()) << what;
    EXPECT_EQ(f.plays("SKILL_SE"), c.starts ? 1 : 0) << what;
  }
}

TEST(SkillCircleEntries, TheRingFillsByHerPoints) {
  const std::pair<int, float> cases[] = {{1, 0.35f}, {2, 0.7f}, {3, 1.0f}};
  for (auto [points, fill] : cases) {
    Floor f;
    setUp(f, {.points = points});
    const int table = serveHer(f);
    ASSERT_GE(table, 0);
    f.tapTable(table);
    EXPECT_NEAR(f.ring(), fill, 1e-6) << points << " points";
  }
}

// A skill with no effect of its own closes the circle and costs nothing.
TEST(SkillCircleEntries, ASkillWithoutEffectClosesTheCircleFree) {
  Floor f;
  setUp(f, {.level = 10, .points = 3, .firstSkill = 5});
  const int table = serveHer(f);
  ASSERT_GE(table, 0);
  useEntry(f, table, 2);
  EXPECT_FALSE(f.circleOpen());
  EXPECT_FALSE(f.ctrl()->isCircleOpening);
  EXPECT_EQ(f.succubus(1).skill_now, 3);
  EXPECT_EQ(f.hub(table)->moneyMagnificationTotal(), 0);
  EXPECT_EQ(f.plays("EFF_SE"), 0);
}

TEST(SkillCircleOpening, RefusedWithoutPointsOrSkillsOrOnceThePaymentBegan) {
  struct Case {
    const char* what;
    int points, limit;
    bool paying;
  };
  const Case cases[] = {{"no points", 0, 3, false},
                        {"below zero", -1, 3, false},
                        {"skill_limit 0", 3, 0, false},
                        {"paying", 3, 3, true}};
  for (const Case& c : cases) {
    Floor f;
    setUp(f, {.points = c.points, .limit = c.limit}, {.serviceSeconds = 1});
    const int table = serveHer(f);
    ASSERT_GE(table, 0);
    if (c.paying) {
      f.seconds(1);
      f.pressPay(table);
    }
    f.tapTable(table);
    EXPECT_FALSE(f.circleOpen()) << c.what;
    EXPECT_FALSE(f.ctrl()->isCircleOpening) << c.what;
  }
}

// A tap on an entry just as the circle opens (the second tap of a double tap on the skill
// button can land there) chooses nothing; a tap once the circle has settled does.
TEST(SkillCircleOpening, ATapJustAsItOpensChoosesNothing) {
  Floor f;
  setUp(f, {.points = 2});
  const int table = serveHer(f);
  ASSERT_GE(table, 0);
  f.tap(f.dropSlot(table)->find("SkillButton"));
  f.frames(2);
  ASSERT_TRUE(f.circleOpen());
  f.tapEntry(1);
  EXPECT_FALSE(f.cutInShown());
  EXPECT_EQ(f.succubus(1).skill_now, 2);
  f.seconds(0.3);
  f.tapEntry(1);
  EXPECT_TRUE(f.cutInShown());
}

TEST(SkillCircleOpening, TheMarkerGoesAtTheFirstTapAndTheBackButtonCloses) {
  Floor f;
  setUp(f, {.points = 2});
  const int table = serveHer(f);
  ASSERT_GE(table, 0);
  eng::Object* marker = f.dropSlot(table)->find("SkillOk");
  EXPECT_TRUE(marker->activeSelf());
  f.tapTable(table);
  EXPECT_FALSE(marker->activeSelf());
  f.tap(std::string(kCircle) + "/BackButton");
  f.frames(1);
  EXPECT_FALSE(f.circleOpen());
  EXPECT_FALSE(f.ctrl()->isCircleOpening);
  EXPECT_EQ(f.succubus(1).skill_now, 2);
  f.tapTable(table);
  EXPECT_TRUE(f.circleOpen()) << "the table's button still opens it";
  EXPECT_FALSE(marker->activeSelf());
}

// While the circle is open a second table cannot take it over: the skill is hers and goes to
// her table.
TEST(SkillCircleOpening, AnotherTableCannotTakeTheOpenCircle) {
  Floor f;
  f.enterWith({.stage = 5, .braves = std::vector<int>{1}, .succubi = std::vector<int>{1, 4}}, [&] {
    f.brave(1).stamina_now = 60;
    f.brave(1).cost = 1;
    for (int id : {1, 4}) {
      f.succubus(id).skill_now = 2;
      f.succubus(id).skll_id1 = 1;
    }
  });
  const int a = f.waitSeated();
  ASSERT_GE(a, 0);
  f.serve(1, a);
  const int b = f.waitSeated({a});
  ASSERT_GE(b, 0);
  f.serve(4, b);
  f.seconds(1.2);
  f.tapTable(a);
  ASSERT_TRUE(f.circleOpen());
  f.dropSlot(b)->getComponent<SkillWindow>()->pressedSuccubusButton();
  EXPECT_EQ(f.circle()->selectionObject.get(), f.dropSlot(a));
  EXPECT_EQ(f.circle()->commonSkills.get(), f.skills(a));
  EXPECT_EQ(f.circle()->sParam, &f.succubus(1));
}

// The Back key closes the open circle as its back button would, and waits while the cut-in and
// the roulette play out: nothing asks to quit meanwhile.
TEST(SkillCircleOpening, TheBackKeyClosesTheCircleAndWaitsOutTheShow) {
  Floor f;
  setUp(f, {.points = 2}, {.serviceSeconds = 600});
  const int table = serveHer(f);
  ASSERT_GE(table, 0);
  auto back = [&] {
    f.w.rt.service<eng::EventSystem>().back();
    f.frames(1);
  };
  auto asking = [&] {
    return f.at(testsupport::ShopWorld::kCtrl)->getComponent<QuitOnBack>()->asking();
  };
  f.tapTable(table);
  back();
  EXPECT_FALSE(f.circleOpen());
  EXPECT_FALSE(asking());
  EXPECT_EQ(f.succubus(1).skill_now, 2);

  f.tapTable(table);
  f.tapEntry(1);
  f.seconds(1);
  back();  // during the cut-in
  EXPECT_FALSE(asking());
  f.seconds(1.5);
  ASSERT_TRUE(f.maskShown());
  back();  // during the roulette
  EXPECT_FALSE(asking());
  EXPECT_EQ(f.succubus(1).skill_now, 1) << "the roulette went on";
  f.seconds(5);
  back();  // and once it is over, the floor asks as before
  EXPECT_TRUE(asking());
}

TEST(SkillCutIn, ASecondTapStartsNothing) {
  Floor f;
  setUp(f, {.level = 3, .points = 3});
  const int table = serveHer(f);
  ASSERT_GE(table, 0);
  f.tapTable(table);
  f.tapEntry(1);
  f.seconds(0.5);
  f.tapEntry(1);                   // where the entry was: the cut-in takes the tap
  f.circle()->pushSkillButton1();  // and the entry itself refuses while it runs
  f.seconds(1.6);
  EXPECT_EQ(f.plays("SKILL_SE"), 1);
  EXPECT_EQ(f.plays("SlotRotation_SE"), 1);
  EXPECT_EQ(f.succubus(1).skill_now, 2);
  EXPECT_EQ(f.savedRow("0SUCCUBUS")->skill_now, 2);
  EXPECT_FALSE(f.circleOpen());
}

TEST(SkillEffects, MoneySkillsAreAssignedAddUpAtThePaymentAndAreCleared) {
  struct Case {
    const char* what;
    int skill;
    float leftOver;  // Designation already on the table
    int uses;
    int paid;
    int pointsLeft;
  };
  const Case cases[] = {
      {"drink back", 1, 0, 1, 2000, 1},
      {"twice: assigned, not added", 1, 0, 2, 2000, 0},
      {"with a designation left over", 1, 3, 1, 5000, 1},
      {"chip", 3, 0, 1, 4000, 0},
  };
  for (const Case& c : cases) {
    Floor f;
    setUp(f, {.level = 10, .points = 3, .firstSkill = c.skill},
          {.bill = 1000, .serviceSeconds = 8});
    const int table = serveHer(f);
    ASSERT_GE(table, 0);
    f.hub(table)->designation = c.leftOver;
    for (int i = 0; i < c.uses; ++i) {
      f.succubus(1).skill_now = std::max(f.succubus(1).skill_now, 2);
      useEntry(f, table, 2);
    }
    EXPECT_TRUE(f.dropSlot(table)->find("Boost/UpCoin")->getComponent<eng::Image>()->enabled())
        << c.what;
    EXPECT_TRUE(f.dropSlot(table)->find("Boost/UpCoinGlow")->activeSelf()) << c.what;
    EXPECT_EQ(f.succubus(1).skill_now, c.pointsLeft) << c.what;
    EXPECT_EQ(f.savedRow("0SUCCUBUS")->skill_now, f.succubus(1).skill_now) << c.what;
    EXPECT_EQ(payOut(f, table), c.paid) << c.what;
    EXPECT_EQ(f.hub(table)->moneyMagnificationTotal(), 0) << c.what;
  }
}

TEST(SkillEffects, ATimeSkillTakesItsSecondsAtTheNextTick) {
  Floor f;
  setUp(f, {.level = 10, .points = 2, .firstSkill = 20}, {.serviceSeconds = 80});
  const int table = serveHer(f);
  ASSERT_GE(table, 0);
  eng::Object* label = f.customerAt(table)->object()->find("StaminaText");
  useEntry(f, table, 2);
  // 80 − the 3 to 4 s served so far − the 30 of the skill.
  const std::string shown = label->getComponent<eng::Label>()->text;
  const int left = std::stoi(shown.substr(shown.find('/') + 2));
  EXPECT_GE(left, 44) << shown;
  EXPECT_LE(left, 48) << shown;
  EXPECT_EQ(f.hub(table)->phenomenalHours(), 0);
  EXPECT_TRUE(f.dropSlot(table)->find("Boost/upTime")->getComponent<eng::Image>()->enabled());
  EXPECT_EQ(f.succubus(1).skill_now, 0);
}

// The attribute charm lasts at the table through later customers, until the floor is loaded
// again.
TEST(SkillEffects, TheAttributeCharmLastsUntilTheFloorIsLoadedAgain) {
  Floor f;
  // Fire customer, wind succubus: unfavourable, half pay without the charm.
  setUp(f, {.level = 10, .points = 3, .firstSkill = 10, .attribute = 2},
        {.bill = 1000, .serviceSeconds = 6, .attribute = 1});
  const int table = serveHer(f);
  ASSERT_GE(table, 0);
  useEntry(f, table, 2);
  EXPECT_EQ(f.hub(table)->youColorMe, 4);
  EXPECT_EQ(payOut(f, table), 1500);
  // The next customer at that table pays the charm's factor too.
  for (int i = 0; i < 60 * 300 && !(f.customerAt(table) && f.dropSlot(table)->activeSelf()); ++i)
    f.frames(1);
  ASSERT_TRUE(f.customerAt(table));
  f.serve(1, table);
  EXPECT_EQ(payOut(f, table), 1500);
  EXPECT_EQ(f.hub(table)->youColorMe, 4);
  f.w.rt.loadSceneAsync("main_game");
  f.frames(2);
  EXPECT_EQ(f.hub(table)->youColorMe, 0);
}

// Chosen as her customer starts paying (during the cut-in), a money skill is left on the table
// for the next customer there.
TEST(SkillEffects, ABuffLeftOverGoesToTheNextCustomerAtTheTable) {
  Floor f;
  setUp(f, {.level = 10, .points = 2, .firstSkill = 1}, {.bill = 1000, .serviceSeconds = 4});
  const int table = serveHer(f);
  ASSERT_GE(table, 0);
  f.tapTable(table);
  f.tapEntry(2);
  f.customerAt(table)->eventCollectionDown();  // the same moment, from another finger
  const int before = f.player().money;
  f.seconds(2.1);
  EXPECT_EQ(f.player().money, before + 1000) << "this payment was already counted";
  EXPECT_EQ(f.hub(table)->drinkBack, 2.0f);
  for (int i = 0; i < 60 * 300 && !(f.customerAt(table) && f.dropSlot(table)->activeSelf()); ++i)
    f.frames(1);
  ASSERT_TRUE(f.customerAt(table));
  f.serve(1, table);
  EXPECT_EQ(payOut(f, table), 2000);
}

TEST(SkillEffects, ASkillDearerThanHerPointsLeavesThemBelowZero) {
  Floor f;
  // Her first skill costs 3; the entry asks for 2.
  setUp(f, {.level = 10, .points = 2, .firstSkill = 3});
  const int table = serveHer(f);
  ASSERT_GE(table, 0);
  useEntry(f, table, 2);
  EXPECT_EQ(f.succubus(1).skill_now, -1);
  EXPECT_EQ(f.savedRow("0SUCCUBUS")->skill_now, -1);
  RosterSlot* slot = f.rosterSlot(1)->getComponent<RosterSlot>();
  EXPECT_FALSE(slot->skillPoint1->activeSelf());
  EXPECT_FALSE(slot->skillPoint2->activeSelf());
  f.circle()->initializeSkill(&f.succubus(1));
  EXPECT_FLOAT_EQ(f.ring(), 0.0f);
}

// The effects only the scene can reach act on the table the last skill readied.
TEST(SkillEffects, SceneOnlyEffects) {
  struct Case {
    const char* what;
    void (CommonSkills::*effect)();
    float TableBuffs::*look;
    int TableBuffs::*attribute;
    float value;
    int cost;
  };
  const Case cases[] = {
      {"fire", &CommonSkills::fireProtection, nullptr, &TableBuffs::fireProtection, 1, 2},
      {"wind", &CommonSkills::windProtection, nullptr, &TableBuffs::windProtection, 1, 2},
      {"water", &CommonSkills::waterProtection, nullptr, &TableBuffs::waterProtection, 1, 2},
      {"makeover", &CommonSkills::makeover, &TableBuffs::makeover, nullptr, 1.5f, 0},
      {"makeup", &CommonSkills::makeup, &TableBuffs::makeup, nullptr, 2.0f, 0},
      {"devil aura", &CommonSkills::devilAura, &TableBuffs::devilAura, nullptr, 4.0f, 0},
  };
  for (const Case& c : cases) {
    Floor f;
    setUp(f, {.level = 10, .points = 3, .firstSkill = 5});
    const int table = serveHer(f);
    ASSERT_GE(table, 0);
    useEntry(f, table, 2);  // readies the table, no effect of its own
    CommonSkills* skills = f.skills(table);
    const int effects = f.plays("EFF_SE");
    (skills->*c.effect)();
    TableBuffs* hub = f.hub(table);
    if (c.look) {
      EXPECT_EQ(hub->*c.look, c.value) << c.what;
    } else {
      EXPECT_EQ(hub->*c.attribute, int(c.value)) << c.what;
    }
    EXPECT_EQ(f.succubus(1).skill_now, 3 - c.cost) << c.what;
    EXPECT_TRUE(f.dropSlot(table)->find("Boost/upAttribute")->getComponent<eng::Image>()->enabled())
        << c.what;
    EXPECT_EQ(f.plays("EFF_SE"), effects + 1) << c.what;
  }
}

// Ten draws of 0..9: 6 to 9 win her level × 1000 at 3.2 s, shown as a plain number; every draw
// spends its point; the slot and the mask go at 5 s.
TEST(SkillRoulette, FourWinsInTenDraws) {
  Floor f;
  setUp(f, {.level = 7, .points = 3}, {.serviceSeconds = 600});
  const int table = serveHer(f);
  ASSERT_GE(table, 0);
  CommonSkills* skills = f.skills(table);
  int wins = 0;
  for (int r = 0; r < 10; ++r) {
    f.succubus(1).skill_now = 3;
    skills->succubusParam = &f.succubus(1);
    skills->selectedObject = f.dropSlot(table);
    const int before = f.player().money;
    const int lost = f.plays("SlotLosing_SE");
    f.nextDrawIs(r);
    skills->skillSlotInvocating();
    EXPECT_TRUE(f.maskShown()) << r;
    EXPECT_TRUE(f.slotGame(table)->activeSelf()) << r;
    EXPECT_EQ(f.savedRow("0SUCCUBUS")->skill_now, 2) << r;
    f.seconds(3.15);
    EXPECT_EQ(f.player().money, before) << r << ": nothing before 3.2 s";
    EXPECT_TRUE(f.sounding("SlotRotation_SE")) << r << ": the reels rattle while they spin";
    f.seconds(0.1);
    const bool win = r >= 6;
    wins += win;
    EXPECT_EQ(f.player().money, before + (win ? 7000 : 0)) << r;
    EXPECT_EQ(f.savedPlayer()->money, f.player().money) << r;
    EXPECT_EQ(f.plays("SlotLosing_SE"), lost + (win ? 0 : 1)) << r;
    EXPECT_FALSE(f.sounding("SlotRotation_SE")) << r << ": and stop with them";
    eng::Object* payout = f.slotGame(table)->find("GetSlotMoneyAnimation");
    EXPECT_EQ(payout->activeSelf(), win) << r;
    if (win) {
      EXPECT_EQ(payout->find("MoneySlotAnimationText")->getComponent<eng::Label>()->text, "7000");
    }
    f.seconds(1.8);
    EXPECT_FALSE(f.maskShown()) << r;
    EXPECT_FALSE(f.slotGame(table)->activeSelf()) << r;
    EXPECT_EQ(f.succubus(1).skill_now, 2) << r;
  }
  EXPECT_EQ(wins, 4);
  EXPECT_EQ(f.plays("SlotWin_SE"), 4);
}

// Through the screen: the slot spins from idle each time it shows, and whatever it draws, the
// gold matches the spin it shows.
TEST(SkillRoulette, EachSpinStartsFromIdleAndPaysWhatItShows) {
  Floor f;
  setUp(f, {.level = 12, .points = 3}, {.serviceSeconds = 600});
  const int table = serveHer(f);
  ASSERT_GE(table, 0);
  eng::Animator* machine = f.slotGame(table)->find("SlotGameImage")->getComponent<eng::Animator>();
  for (int spin = 0; spin < 3; ++spin) {
    const int before = f.player().money;
    f.tapTable(table);
    f.tapEntry(1);
    f.seconds(2.05);
    ASSERT_TRUE(f.slotGame(table)->activeSelf()) << spin;
    const bool win = machine->getBool("SlotWin");
    EXPECT_NE(win, machine->getBool("SlotLosing")) << spin << ": one spin, from idle";
    f.seconds(3.3);
    EXPECT_EQ(f.player().money, before + (win ? 12000 : 0)) << spin;
    f.seconds(2);
    EXPECT_FALSE(f.maskShown()) << spin;
    EXPECT_EQ(f.succubus(1).skill_now, 2 - spin) << spin;
  }
}

// --- the floor or the table going away meanwhile ---

TEST(SkillFaults, LeavingDuringTheCutInAppliesTheSkillOnce) {
  Floor f;
  setUp(f, {.level = 10, .points = 2, .firstSkill = 1});
  const int table = serveHer(f);
  ASSERT_GE(table, 0);
  f.tapTable(table);
  f.tapEntry(2);
  f.seconds(1);
  f.at(testsupport::ShopWorld::kCtrl)->setActive(false);  // a menu screen opens
  EXPECT_EQ(f.hub(table)->drinkBack, 2.0f);
  EXPECT_EQ(f.savedRow("0SUCCUBUS")->skill_now, 0);
  f.seconds(5);
  f.at(testsupport::ShopWorld::kCtrl)->setActive(true);
  f.frames(2);
  EXPECT_FALSE(f.circleOpen());
  EXPECT_FALSE(f.ctrl()->isCircleOpening);
  EXPECT_FALSE(f.circle()->inSkill());
  EXPECT_EQ(f.succubus(1).skill_now, 0) << "spent once";
  EXPECT_EQ(f.hub(table)->drinkBack, 2.0f);
}

TEST(SkillFaults, LeavingDuringTheRoulettePaysAWinOnce) {
  Floor f;
  setUp(f, {.level = 5, .points = 1}, {.serviceSeconds = 600});
  const int table = serveHer(f);
  ASSERT_GE(table, 0);
  f.tapTable(table);
  f.tapEntry(1);
  f.seconds(1.9);
  f.nextDrawIs(8);
  const int before = f.player().money;
  f.seconds(1);  // the cut-in ends, the slot spins
  ASSERT_TRUE(f.maskShown());
  f.at(testsupport::ShopWorld::kCtrl)->setActive(false);
  EXPECT_EQ(f.player().money, before + 5000);
  EXPECT_EQ(f.savedPlayer()->money, before + 5000);
  EXPECT_FALSE(f.maskShown());
  f.seconds(6);
  f.at(testsupport::ShopWorld::kCtrl)->setActive(true);
  f.seconds(6);
  EXPECT_EQ(f.player().money, before + 5000) << "paid twice";
  EXPECT_FALSE(f.maskShown());
  EXPECT_FALSE(f.slotGame(table)->activeSelf());
  EXPECT_EQ(f.savedRow("0SUCCUBUS")->skill_now, 0);
}

// The table closes under a spinning slot (its customer pays): the win is paid once and the
// mask does not stay over the floor.
TEST(SkillFaults, TheTableClosingUnderTheRouletteSettlesIt) {
  struct Case {
    const char* what;
    double payAfter;  // seconds after the choice
  };
  const Case cases[] = {
      {"before the cut-in ends", 0.2}, {"during the cut-in", 1.0}, {"while the reels spin", 3.0}};
  for (const Case& c : cases) {
    Floor f;
    setUp(f, {.level = 4, .points = 1}, {.bill = 100, .serviceSeconds = 4});
    const int table = serveHer(f);
    ASSERT_GE(table, 0);
    // Whether a guest brings a skill point is drawn at seating, and the standard libraries
    // map a seed to a draw differently: no point from the payment here, on any of them.
    f.customerAt(table)->isSkillHolder = false;
    f.tapTable(table);
    f.tapEntry(1);
    const int before = f.player().money;
    // The payment draws its coins; the roulette draws at the end of the cut-in.
    if (c.payAfter < 1.95) {
      f.seconds(c.payAfter);
      f.customerAt(table)->eventCollectionDown();
      f.seconds(1.95 - c.payAfter);
      f.nextDrawIs(9);
    } else {
      f.seconds(1.95);
      f.nextDrawIs(9);
      f.seconds(c.payAfter - 1.95);
      f.customerAt(table)->eventCollectionDown();
    }
    f.seconds(8);
    EXPECT_EQ(f.player().money, before + 4000 + 100) << c.what;
    EXPECT_FALSE(f.maskShown()) << c.what;
    EXPECT_FALSE(f.circleOpen()) << c.what;
    EXPECT_EQ(f.succubus(1).skill_now, 0) << c.what;
  }
}

}  // namespace
