// Dragging a succubus onto a table on the real shop floor: the drag icon, the stamina check
// (and the ad-bonus dialog when it is short), the timed service and the stamina charge.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/ads/AdBonusDialog.h"
#include "game/data/ImageListData.h"
#include "game/data/Startup.h"
#include "game/service/DropSlot.h"
#include "game/service/RosterSlot.h"
#include "game/service/RosterTabs.h"
#include "game/shop/Customer.h"
#include "tests/support/ShopWorld.h"

namespace {

// Drops succubi on tables where a customer waits and checks what the floor does at once and what
// it does later. Most tests prepare costs, stamina and attributes through setUp, wait for a seated
// customer and then serve or drag. A drop is accepted or refused immediately, which canSlotSet
// tells: false once a succubus is taken, true while the table still waits. The stamina is charged
// only about a second afterwards, so the tests look right after the drop and again once time has
// been advanced past that point.
struct Floor : testsupport::ShopWorld {
  AdBonusDialog* adBonus() { return ctrl()->adBonusDialog.get(); }
};

bool imageEnabled(eng::Object* o) {
  // A missing object or image reads as not enabled, so callers can pass the result of find()
  // directly.
  auto* img = o ? o->getComponent<eng::Image>() : nullptr;
  return img && img->enabled();
}

// Any label below `o` (itself included) whose text holds `text`.
bool showsText(eng::Object* o, const std::string& text) {
  if (auto* l = o->getComponent<eng::Label>(); l && l->text.find(text) != std::string::npos)
    return true;
  for (eng::Object* c : o->children())
    if (showsText(c, text)) return true;
  return false;
}

// A floor of 7 tables with adventurer 1 (the given cost) and succubi 1 (fire) and 3 (wind).
void setUp(Floor& f, int stamina, int cost, int succubusAttribute = 1, int customerAttribute = 1) {
  // The default attributes are equal, which gives no reaction, so tests that don't care about
  // attributes see a plain service. Only adventurer 1 and succubus 1 are adjusted.
  f.enterWith({.stage = 5,
               .stamina = stamina,
               .braves = std::vector<int>{1},
               .succubi = std::vector<int>{1, 3}},
              [&] {
                f.brave(1).cost = cost;
                f.brave(1).stamina_now = 60;
                f.brave(1).attribute = customerAttribute;
                f.succubus(1).attribute = succubusAttribute;
              });
}

TEST(ServiceDrop, EqualStaminaIsEnoughAndIsChargedOneSecondLater) {
  Floor f;
  setUp(f, 5, 5);
  int table = f.waitSeated();
  ASSERT_GE(table, 0);
  f.serve(1, table);
  EXPECT_FALSE(f.drop(table)->canSlotSet);
  EXPECT_TRUE(f.adBonus()->isClosed);
  EXPECT_EQ(f.ctrl()->tables()[table].picture->sprite,
            ImageListData::instance()->tableStateList[1]);
  // 0.8 s is still inside the second before the charge; the next 0.3 s brings it to 1.1 s, just
  // past it.
  f.seconds(0.8);
  EXPECT_EQ(f.player().stamina_now, 5);
  f.seconds(0.3);
  EXPECT_EQ(f.player().stamina_now, 0);
  // The charge must reach the saved player too, not only the one in memory.
  EXPECT_EQ(f.savedPlayer()->stamina_now, 0);
}

TEST(ServiceDrop, ShortStaminaOpensTheAdBonusDialogAndLeavesTheTableWaiting) {
  Floor f;
  // One short of the cost: 4 against 5.
  setUp(f, 4, 5);
  int table = f.waitSeated();
  ASSERT_GE(table, 0);
  f.serve(1, table);
  AdBonusDialog* dialog = f.adBonus();
  ASSERT_NE(dialog, nullptr);
  eng::Object* dim = dialog->object()->find("Dim");
  ASSERT_NE(dim, nullptr);
  f.frames();
  EXPECT_TRUE(dim->activeInHierarchy()) << "the dialog takes the floor's taps";
  EXPECT_FALSE(dialog->isClosed);
  EXPECT_TRUE(showsText(dialog->object(), "スタミナが足りません"));

  DropSlot* drop = f.drop(table);
  // A refused drop must leave no trace: the table still accepts, the customer's head image stays,
  // the picture is still the free one and the slot is not masked.
  EXPECT_TRUE(drop->canSlotSet);
  EXPECT_TRUE(imageEnabled(f.dropSlot(table)->find("HeadImage")));
  EXPECT_EQ(f.ctrl()->tables()[table].picture->sprite,
            ImageListData::instance()->tableStateList[0]);
  eng::Object* slot = f.rosterSlot(1);
  EXPECT_FALSE(imageEnabled(slot->find("mask")));
  // Waits past the one-second charge, so a charge started despite the refusal would show.
  f.seconds(1.5);
  EXPECT_EQ(f.player().stamina_now, 4);

  // The dialog holds the side menu while it shows; its close button slides it out.
  EXPECT_TRUE(f.ctrl()->arrivalsHeld());
  f.tap(dialog->object()->find("Panel/CloseButton"));
  f.frames(2);
  EXPECT_TRUE(dialog->isClosed);
  EXPECT_FALSE(f.ctrl()->arrivalsHeld());
  // isClosed turns true as soon as closing starts, but the dim layer goes only after the slide.
  // Until then it would catch the next drag.
  f.seconds(0.5);
  EXPECT_FALSE(dim->activeInHierarchy());

  // The same slot can serve once there is stamina.
  f.player().stamina_now = 5;
  f.serve(1, table);
  EXPECT_FALSE(drop->canSlotSet);
  EXPECT_TRUE(dialog->isClosed);
}

// Stamina is 5 and the costs are 5 and 3. The first drop promises all 5, leaving 0 for the second,
// although the player's stamina still reads 5 until the charge. Comparing 3 with that 5 alone
// would accept both and end at -3.
TEST(ServiceDrop, TwoDropsWithinASecondCannotSpendTheSameStamina) {
  Floor f;
  f.enterWith({.stage = 5,
               .stamina = 5,
               .braves = std::vector<int>{1, 2},
               .succubi = std::vector<int>{1, 3}},
              [&] {
                f.brave(1).cost = 5;
                f.brave(2).cost = 3;
                f.brave(1).stamina_now = f.brave(2).stamina_now = 60;
              });
  // A table of each adventurer.
  int five = -1, three = -1;
  std::vector<int> seen;
  // Customers are seated in no fixed order, so it goes on until a table of each cost is found.
  // Tables already looked at are excluded, and a negative result ends the test instead of looping
  // forever.
  while (five < 0 || three < 0) {
    int t = f.waitSeated(seen);
    ASSERT_GE(t, 0);
    seen.push_back(t);
    int cost = f.customerAt(t)->customerParam->cost;
    if (cost == 5 && five < 0) five = t;
    if (cost == 3 && three < 0) three = t;
  }
  f.serve(1, five);
  f.serve(3, three);
  EXPECT_FALSE(f.drop(five)->canSlotSet);
  EXPECT_TRUE(f.drop(three)->canSlotSet) << "the second drop spent stamina already promised";
  EXPECT_FALSE(f.adBonus()->isClosed);
  f.seconds(1.2);
  EXPECT_EQ(f.player().stamina_now, 0);
  EXPECT_EQ(f.savedPlayer()->stamina_now, 0);

  // Once charged, the promise is gone: stamina alone decides again.
  f.adBonus()->closeSlideOut();
  f.seconds(0.5);  // the dialog slides out of the way
  // Exactly the cost of 3. If the earlier promise of 5 were still held, 3 - 5 would leave too
  // little and the drop would be refused.
  f.player().stamina_now = 3;
  f.serve(3, three);
  EXPECT_FALSE(f.drop(three)->canSlotSet);
  f.seconds(1.2);
  EXPECT_EQ(f.player().stamina_now, 0);
}

TEST(ServiceDrop, TheTestSwitchOpensTheAdBonusDialogAtEveryDrop) {
  Floor f;
  // With 10 stamina and a cost of 1 there is no shortage, so the dialog can only come from the
  // switch.
  setUp(f, 10, 1);
  Startup::instance()->toPutStaminaAdEveryTime = true;
  int table = f.waitSeated();
  ASSERT_GE(table, 0);
  f.serve(1, table);
  EXPECT_FALSE(f.adBonus()->isClosed);
  EXPECT_TRUE(f.drop(table)->canSlotSet);
  f.seconds(1.2);
  // The switch refuses the drop as well as showing the dialog, so nothing is charged.
  EXPECT_EQ(f.player().stamina_now, 10);
}

TEST(ServiceDrop, AttributeReactions) {
  struct Case {
    int succubusAttribute;
    int customerAttribute;
    bool upset;
    bool favour;
  };
  // The numbers are 0 none, 1 fire, 2 wind, 3 water and 4 all. 4 is favoured even by a customer
  // without an attribute.
  const Case cases[] = {
      {2, 1, true, false},   // wind on fire
      {1, 2, false, true},   // fire on wind
      {4, 3, false, true},   // "all" on anyone
      {4, 0, false, true},   //
      {0, 2, false, false},  // no attribute: neither
      {3, 3, false, false},  // equal: neither
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.succubusAttribute << " on " << c.customerAttribute);
    Floor f;
    setUp(f, 10, 1, c.succubusAttribute, c.customerAttribute);
    int table = f.waitSeated();
    ASSERT_GE(table, 0);
    eng::Object* slot = f.dropSlot(table);
    // Both images must start off, or the checks after the drop would prove nothing.
    EXPECT_FALSE(imageEnabled(slot->find("UpsetAnima")));
    EXPECT_FALSE(imageEnabled(slot->find("ServiceAnima")));
    f.serve(1, table);
    EXPECT_EQ(imageEnabled(slot->find("UpsetAnima")), c.upset);
    EXPECT_EQ(imageEnabled(slot->find("ServiceAnima")), c.favour);
    // The images change with the drop itself, but the animators switch at 2.5 s, so this goes just
    // beyond.
    f.seconds(2.6);
    auto* reaction = slot->find("ServiceAnima")->getComponent<eng::Animator>();
    ASSERT_NE(reaction, nullptr);
    EXPECT_EQ(reaction->enabled(), c.favour) << "the reaction plays after 2.5 s";
    EXPECT_FALSE(slot->find("DropAnima")->getComponent<eng::Animator>()->enabled())
        << "the magic circle stops after 2.5 s";
  }
}

TEST(ServiceDrag, TheIconFloatsAboveTheFloorAndTheSlotDims) {
  Floor f;
  setUp(f, 10, 1);
  int table = f.waitSeated();
  ASSERT_GE(table, 0);
  f.showPageOf(1);
  eng::Object* slot = f.rosterSlot(1);
  auto* slotImage = slot->getComponent<eng::Image>();
  auto* drag = slot->getComponent<RosterSlot>();
  auto& events = f.w.rt.service<eng::EventSystem>();
  const eng::Vec2 from = testsupport::ShopWorld::centre(*slot);
  const eng::Vec2 to = testsupport::ShopWorld::centre(*f.dropTarget(table));
  // Press and move fall in separate frames, and the drag begins with the move of 40 units each
  // way, not with the press.
  events.pointerDown(from);
  f.frames(1);
  events.pointerMove({from.x + 40, from.y + 40});
  f.frames(1);
  EXPECT_TRUE(drag->inDrag);
  EXPECT_FALSE(drag->endDrag);
  // The icon is a child of the slot that exists only during a drag; after the release find() must
  // return null.
  eng::Object* icon = slot->find("IconObject");
  ASSERT_NE(icon, nullptr);
  auto* canvas = icon->getComponent<eng::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->overrideSorting);
  EXPECT_EQ(canvas->sortingOrder, 2);
  auto* iconImage = icon->getComponent<eng::Image>();
  ASSERT_NE(iconImage, nullptr);
  // The icon sits under the pointer when it is lifted. As a raycast target it would take the drop
  // itself and the table would never get it.
  EXPECT_FALSE(iconImage->raycastTarget);
  EXPECT_EQ(iconImage->sprite, slotImage->sprite);
  EXPECT_FALSE(iconImage->sprite.empty());
  const eng::Color dim = slotImage->color;
  EXPECT_FLOAT_EQ(dim.r, 0.6f);
  EXPECT_FLOAT_EQ(dim.g, 0.6f);
  EXPECT_FLOAT_EQ(dim.b, 0.6f);
  EXPECT_FLOAT_EQ(dim.a, 0.6f);
  // The icon has to follow the pointer exactly, so its world position is compared with the table's
  // centre before the release.
  events.pointerMove(to);
  f.frames(1);
  EXPECT_FLOAT_EQ(icon->worldPosition().x, to.x);
  EXPECT_FLOAT_EQ(icon->worldPosition().y, to.y);
  events.pointerUp(to);
  f.frames(1);
  EXPECT_FALSE(f.drop(table)->canSlotSet) << "the icon let the drop through to the table";
  EXPECT_FALSE(drag->inDrag);
  EXPECT_TRUE(drag->endDrag);
  EXPECT_EQ(slot->find("IconObject"), nullptr);
  EXPECT_FLOAT_EQ(slotImage->color.a, 1.0f);
  EXPECT_FLOAT_EQ(slotImage->color.r, 1.0f);
}

TEST(ServiceDrag, SkillPointMarkers) {
  Floor f;
  setUp(f, 10, 1);
  f.showPageOf(1);  // markers follow while the slot shows
  RosterSlot* drag = f.rosterSlot(1)->getComponent<RosterSlot>();
  auto shown = [&] {
    return std::vector<bool>{drag->skillPoint1->activeSelf(), drag->skillPoint2->activeSelf(),
                             drag->skillPoint3->activeSelf()};
  };
  struct Case {
    int points;
    std::vector<bool> markers;
  };
  // The order matters, because the cases run on one slot and 5 changes nothing. It expects two
  // markers only because the 2 before it lit them; after 0 it would expect none.
  const Case cases[] = {{2, {true, true, false}},
                        {5, {true, true, false}},  // left as they were
                        {0, {false, false, false}},
                        {3, {true, true, true}},
                        {-1, {false, false, false}}};  // a dear skill left her short
  for (const Case& c : cases) {
    f.succubus(1).skill_now = c.points;
    f.frames(1);
    EXPECT_EQ(shown(), c.markers) << c.points << " points";
  }
}

TEST(ServiceDrop, MissingServiceAnimationIsSkippedWithOneLine) {
  Floor f;
  setUp(f, 10, 1);
  int table = f.waitSeated();
  ASSERT_GE(table, 0);
  f.showPageOf(1);
  // Changed only after page 1 is open and the customer seated. From here on the slot is looked up
  // by the new id, 99.
  f.succubus(1).id = 99;  // past the table's service animations
  testing::internal::CaptureStderr();
  f.drag(f.rosterSlot(99), f.dropTarget(table));
  f.seconds(1.2);
  std::string err = testing::internal::GetCapturedStderr();
  // Restored before the checks, once the drag and the charge are over.
  f.succubus(1).id = 1;
  EXPECT_NE(err.find("succubus id 99"), std::string::npos) << err;
  EXPECT_FALSE(f.drop(table)->canSlotSet);
  // The missing animation costs only a log line: the table is taken and 10 - 1 leaves 9.
  EXPECT_EQ(f.player().stamina_now, 9) << "the service goes on";
}

// Leaving the floor within the second before the charge still charges the accepted service,
// once, and the served customer shows her enjoying pose again on the way back.
TEST(ServiceDrop, LeavingBeforeTheChargeStillChargesOnceAndTheServiceGoesOn) {
  Floor f;
  setUp(f, 5, 3);
  int table = f.waitSeated();
  ASSERT_GE(table, 0);
  f.serve(1, table);
  // Half a second in, so the charge is still pending when the floor is switched off.
  f.seconds(0.5);
  eng::Object* ctrl = f.ctrl()->object();
  ctrl->setActive(false);  // a menu screen opens over the floor
  f.frames(1);
  // 5 - 3 = 2 after a single frame: leaving settles the pending charge at once rather than waiting
  // out the second.
  EXPECT_EQ(f.player().stamina_now, 2) << "charged as the floor is left";
  EXPECT_EQ(f.savedPlayer()->stamina_now, 2);
  // Two seconds away and two back are each longer than the charge delay, so a timer that survived
  // or restarted would show as -1.
  f.seconds(2);
  ctrl->setActive(true);
  f.seconds(2);
  EXPECT_EQ(f.player().stamina_now, 2) << "not charged a second time";

  Customer* customer = f.customerAt(table);
  ASSERT_NE(customer, nullptr);
  eng::Object* seated = nullptr;
  // The customer's poses are children with the animator on their own first child. The one wanted
  // is active and in the enjoy or sad state; accepting both lets the last check tell a wrong pose
  // from none at all.
  for (eng::Object* c : customer->object()->children())
    if (c->activeSelf() && c->childCount() > 0)
      if (auto* anim = c->child(0)->getComponent<eng::Animator>();
          anim && (anim->isInState("enjoy") || anim->isInState("sad")))
        seated = c->child(0);
  ASSERT_NE(seated, nullptr);
  EXPECT_TRUE(seated->getComponent<eng::Animator>()->isInState("enjoy"));
}

}  // namespace

// Pointers 0 and 1 both press the same slot and aim at different tables. Only the first to drop
// may serve, whether the other is dragging alongside or still resting on the slot.
TEST(ServiceDrag, TwoFingersOnOneSuccubusServeOneTableAndLeaveNoIcon) {
  struct Case {
    const char* what;
    bool secondStartsAfterFirstDrop;  // else both drag at once and lift together
  };
  for (const Case c : {Case{"both drag at once", false}, Case{"one after the other", true}}) {
    SCOPED_TRACE(c.what);
    Floor f;
    // 10 stamina would pay for both tables at cost 1, so the second drop can't fail for lack of
    // stamina.
    setUp(f, 10, 1);
    const int a = f.waitSeated();
    const int b = f.waitSeated({a});
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    f.showPageOf(1);
    eng::Object* slot = f.rosterSlot(1);
    // All positions are taken before the first press, so both fingers follow fixed paths whatever
    // the drag changes.
    const eng::Vec2 from = Floor::centre(*slot);
    const eng::Vec2 toA = Floor::centre(*f.dropTarget(a)), toB = Floor::centre(*f.dropTarget(b));
    auto& events = f.w.rt.service<eng::EventSystem>();
    // The point a fraction t of the way from p to q; ten steps of 0.1 end on the table.
    auto along = [](eng::Vec2 p, eng::Vec2 q, float t) {
      return eng::Vec2{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
    };

    events.pointerDown(from, 0);
    events.pointerDown(from, 1);
    f.frames();
    for (int i = 1; i <= 10; ++i) {
      events.pointerMove(along(from, toA, float(i) / 10), 0);
      if (!c.secondStartsAfterFirstDrop) events.pointerMove(along(from, toB, float(i) / 10), 1);
      f.frames();
    }
    if (!c.secondStartsAfterFirstDrop) {
      // No frame runs between the two lifts, so the second drop arrives right behind the first.
      events.pointerUp(toA, 0);
      events.pointerUp(toB, 1);
    } else {
      events.pointerUp(toA, 0);
      // Lets the first drop take full effect before the second finger, pressed since the start,
      // begins to move.
      f.frames();
      for (int i = 1; i <= 10; ++i) {
        events.pointerMove(along(from, toB, float(i) / 10), 1);
        f.frames();
      }
      events.pointerUp(toB, 1);
    }
    f.frames();

    // Compares addresses: the table must point to this very succubus record, and the other table
    // to none.
    EXPECT_EQ(f.ctrl()->tables()[std::size_t(a)].server, &f.succubus(1));
    EXPECT_EQ(f.ctrl()->tables()[std::size_t(b)].server, nullptr);
    EXPECT_FALSE(f.drop(a)->canSlotSet);
    EXPECT_TRUE(f.drop(b)->canSlotSet) << "the other table still waits";
    EXPECT_EQ(slot->find("IconObject"), nullptr) << "no drag icon left on screen";
    f.seconds(1.2);
    // 10 - 1 = 9; two accepted drops would leave 8.
    EXPECT_EQ(f.player().stamina_now, 9) << "one service charged";
  }
}
