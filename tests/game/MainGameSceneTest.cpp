// The shop floor's layout on the real "main_game" scene: the objects the code finds, where a
// customer comes to rest, what takes a drop, the figures' states, the drawing layers, the
// pictures and the ad-bonus dialog's slide and boxes. The frame as the player sees it is in
// tests/sdl/MainGameSceneShotTest.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ads/AdBonusDialog.h"
#include "game/ads/AdVideoStatus.h"
#include "game/data/UserData.h"
#include "game/service/DropSlot.h"
#include "game/service/RosterSlot.h"
#include "game/service/RosterTabs.h"
#include "game/service/SuccubusFigures.h"
#include "game/service/TableBuffs.h"
#include "game/shop/AdventurerFigures.h"
#include "game/shop/Customer.h"
#include "game/shop/MainGameCtrl.h"
#include "game/shop/NewAdventurerDialog.h"
#include "game/shop/NewSuccubusDialog.h"
#include "game/shop/TutorialDialog.h"
#include "scenes/Widgets.h"
#include "tests/support/Floor.h"
#include "tests/support/ShopWorld.h"

namespace {

using eng::Object;
using eng::Vec2;
using testsupport::centre;
using testsupport::Floor;
using testsupport::kAdDialog;
using testsupport::kField;
using testsupport::oneCustomerKind;
using testsupport::ShopState;

// Gives the lower left corner in lo and the upper right in hi. World y grows upward, so hi.y is
// the top edge throughout these tests. The object is dereferenced at once and must not be null.
void rect(const Object* o, Vec2& lo, Vec2& hi) {
  o->worldRect(lo, hi);
}

// ------------------------------------------------------------------ what the code finds

TEST(MainGameSceneLayout, WhatTheControllersFindIsThereAndAsTheyLeftIt) {
  Floor f;
  // The state passed in fixes the texts read further down: money 12345 must show as "12,345G", and
  // stamina 7 is the number after the slash in "10/7".
  f.enter({.stage = 5, .money = 12345, .stamina = 7});

  // Found by name when the floor wakes, then switched off by the code (so they were found).
  struct Case {
    const char* path;
    bool active;
  };
  // Each entry pairs a path with the object's own switch. An inactive part under an active root,
  // such as the Dim of DialogAdvertising, is therefore listed separately from that root.
  for (Case c : {Case{"MainCanvas/MainCtrl", true},
                 // It rests off screen, its dim off, and is never switched off itself.
                 {"MainCanvas/MainCtrl/DialogAdvertising", true},
                 {"MainCanvas/MainCtrl/DialogAdvertising/Dim", false},
                 {"MainCanvas/TopField/StatusBar", true},
                 {"MainCanvas/SideMenu/Tab", true},
                 {"MainCanvas/SideMenu/SideIcon", true},
                 {"MainCanvas/MainCtrl/CustomerIcon", false},
                 {"MainCanvas/MainCtrl/StageClearBoard", false},
                 {"MainCanvas/MainCtrl/SkillCircle", false},
                 {"MainCanvas/MainCtrl/MaskWindow", false},
                 {"MainCanvas/MainCtrl/DialogSliding", false},
                 {"MainCanvas/MainCtrl/BottomArea/BottomSlot/Slot", false},
                 {"LoadingCanvas", true}}) {
    Object* o = f.at(c.path);
    // An ASSERT, because the next line dereferences the object. A wrong path ends the test with
    // its name instead of crashing.
    ASSERT_NE(o, nullptr) << c.path;
    EXPECT_EQ(o->activeSelf(), c.active) << c.path;
  }

  // The status bar was ready before the controller's first activation filled it in.
  EXPECT_EQ(f.text("MainCanvas/TopField/StatusBar/MoneyText"), "12,345G");
  EXPECT_EQ(f.text("MainCanvas/TopField/StatusBar/StaminaNameText"), "10/7");
  // Just the ending of this text and the beginning of the next are checked, since the state given
  // to enter does not spell out the amount or the time.
  EXPECT_TRUE(f.text("MainCanvas/TopField/StatusBar/MoneylimitText").ends_with("G"));
  EXPECT_TRUE(f.text("MainCanvas/TopField/StatusBar/UpToStaminaRecovery").starts_with("回復まで"));

  // The controller comes first on its object: the roster built a slot per opened succubus.
  Object* ctrl = f.at("MainCanvas/MainCtrl");
  auto& comps = ctrl->components();
  // Gives a component's position in the object's list. A pointer that is not in the list gives the
  // list's size, larger than any real position, so the less-than check below also fails if the
  // controller is missing.
  auto indexOf = [&](auto* c) {
    return std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == c; }) -
           comps.begin();
  };
  ASSERT_NE(ctrl->getComponent<RosterTabs>(), nullptr);
  EXPECT_LT(indexOf(ctrl->getComponent<MainGameCtrl>()), indexOf(ctrl->getComponent<RosterTabs>()));
  // The roster reaches the controller through its ShopFloor base, so the controller is cast to
  // that type before the two pointers are compared.
  EXPECT_EQ(ctrl->getComponent<RosterTabs>()->floor.get(), static_cast<ShopFloor*>(f.ctrl()));
  EXPECT_EQ(f.ctrl()->rosterTabs->slots().size(), f.ctrl()->joinedSuccubi().size());
  // Keeps the size comparison from passing with two empty lists, which would also let the loop
  // below run zero times and prove nothing.
  EXPECT_GT(f.ctrl()->joinedSuccubi().size(), 0u);
  for (auto& slot : f.ctrl()->rosterTabs->slots()) {
    // The slots are copies standing under BottomSlot beside the template Slot, which the table
    // above expects to be switched off. The name tells a copy from the template.
    EXPECT_EQ(slot->object()->name(), "Slot(Clone)");
    EXPECT_EQ(slot->object()->parent()->name(), "BottomSlot");
    EXPECT_TRUE(slot->skillPoint1 && slot->skillPoint2 && slot->skillPoint3);
    EXPECT_NE(slot->object()->find("mask"), nullptr);
  }

  // Each table's picture is the one drawn in its chair set.
  ASSERT_EQ(f.ctrl()->tables().size(), 7u);
  for (int t = 0; t < 7; ++t)
    EXPECT_EQ(f.ctrl()->tables()[std::size_t(t)].picture->object(), f.chairSet(t)->find("Table"))
        << "table " << t;
  EXPECT_TRUE(f.ctrl()->tutorialDialog && f.ctrl()->newAdventurerDialog &&
              f.ctrl()->newSuccubusDialog && f.ctrl()->adBonusDialog);

  // Only the five icons slide with the group.
  Object* icons = f.at("MainCanvas/SideMenu/SideIcon");
  EXPECT_EQ(icons->childCount(), 5u);
  for (Object* icon : icons->children()) {
    EXPECT_EQ(icon->childCount(), 0u) << icon->name() << " has parts that would slide apart";
    EXPECT_NE(icon->getComponent<eng::Button>(), nullptr);
  }
}

TEST(MainGameSceneLayout, EveryDropSlotCarriesItsPartsAndStartsClear) {
  Floor f;
  // Nobody has been seated yet, so each slot is still in its resting state. Its components can be
  // read even though the object itself is switched off.
  f.enter({.stage = 5});
  Object* slots = f.at(std::string(kField) + "/DropSlot");
  ASSERT_EQ(slots->childCount(), 7u);
  for (int t = 0; t < 7; ++t) {
    SCOPED_TRACE("table " + std::to_string(t));
    Object* s = f.dropSlot(t);
    EXPECT_FALSE(s->activeSelf()) << "shown only while a customer sits";
    auto* drop = s->getComponent<DropSlot>();
    ASSERT_NE(drop, nullptr);
    // The slot found for table t must also carry t as its own number. The drop tests below
    // identify the table that was hit by this field alone.
    EXPECT_EQ(drop->tableNum, t);
    EXPECT_NE(s->getComponent<eng::Animator>(), nullptr) << "pointAnima";
    EXPECT_EQ(drop->floor.get(), static_cast<ShopFloor*>(f.ctrl()));
    EXPECT_EQ(drop->skillIsUsable.get(), s->find("SkillOk"));
    // The buffs sit on the slot object itself, and before any service each total and counter must
    // read zero.
    const TableBuffs* hub = s->getComponent<TableBuffs>();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->moneyMagnificationTotal(), 0.f);
    EXPECT_EQ(hub->phenomenalHours(), 0);
    EXPECT_EQ(hub->fireProtection + hub->windProtection + hub->waterProtection + hub->youColorMe,
              0);
    EXPECT_EQ(hub->makeover + hub->makeup + hub->devilAura, 0.f);

    // All six need an Image, while the next loop expects just five of them to be disabled:
    // HeadImage is left out there. The conditional in the check turns a missing child into a
    // failure that names it, instead of a null dereference.
    for (const char* child : {"HeadImage", "ServiceAnima", "UpsetAnima", "Boost/UpCoin",
                              "Boost/upAttribute", "Boost/upTime"})
      EXPECT_NE(s->find(child) ? s->find(child)->getComponent<eng::Image>() : nullptr, nullptr)
          << child;
    // These pictures are hidden through the Image's own enabled flag, not by switching their
    // objects off. Code that shows one has to enable the component; activating the object would
    // change nothing.
    for (const char* child :
         {"Boost/UpCoin", "Boost/upAttribute", "Boost/upTime", "UpsetAnima", "ServiceAnima"})
      EXPECT_FALSE(s->find(child)->getComponent<eng::Image>()->enabled()) << child;
    for (const char* child : {"DropAnima", "ServiceAnima", "SlotGame/SlotGameImage"})
      EXPECT_NE(s->find(child)->getComponent<eng::Animator>(), nullptr) << child;
    EXPECT_FALSE(s->find("SlotGame")->activeSelf());
    EXPECT_NE(s->find("SlotGame/GetSlotMoneyAnimation/MoneySlotAnimationText"), nullptr);
    // The win and the loss are parameters of the animator's controller, looked up by name. An
    // index of zero or more means the controller knows the name, so renaming either parameter
    // breaks this check.
    auto slotGame = s->find("SlotGame/SlotGameImage")->getComponent<eng::Animator>()->controller;
    EXPECT_GE(slotGame->parameterIndex("SlotWin"), 0);
    EXPECT_GE(slotGame->parameterIndex("SlotLosing"), 0);

    // The drop target covers the table in front and the customer's seat behind it.
    ASSERT_TRUE(drop->iconImage);
    // With this flag off the pointer would pass through the image, and a drop over the table would
    // never reach the slot.
    EXPECT_TRUE(drop->iconImage->raycastTarget);
    Object* set = f.chairSet(t);
    // Checking the two centres is enough to show that one area spans both: the seat lies behind
    // the table and is higher on the screen.
    EXPECT_TRUE(drop->iconImage->object()->containsWorldPoint(centre(set->find("Table"))));
    EXPECT_TRUE(drop->iconImage->object()->containsWorldPoint(centre(set->find("Seat"))));

    auto* anime = s->find("AnimaSuccubusList")->getComponent<SuccubusFigures>();
    ASSERT_NE(anime, nullptr);
    // The figure test further down walks this list by index from 0 to 11, so the count and the
    // order both matter.
    ASSERT_EQ(anime->succubusAnimeList.size(), 12u);
  }
}

TEST(MainGameSceneLayout, TheCustomerPatternHasEveryPartItsCloneLooksFor) {
  Floor f;
  f.enter({.stage = 5});
  Object* pattern = f.at("MainCanvas/MainCtrl/CustomerIcon");
  ASSERT_NE(pattern, nullptr);
  auto* data = pattern->getComponent<Customer>();
  ASSERT_NE(data, nullptr);
  // Paths are relative to the pattern and must match the scene's names letter for letter, NmaeArea
  // included; later tests look the plate up by the same spelling.
  for (const char* part :
       {"GetMoneyAnimation/MoneyAnimationText", "GetMoneyAnimation/MoneyBoostAnimationText",
        "NmaeArea/NameText", "NmaeArea/AttributeImage", "StaminaText", "StaminaBar/BarImage",
        "RecoveryIcon", "AnimaAdventurerList", "TimeSavingText"})
    EXPECT_NE(pattern->find(part), nullptr) << part;
  EXPECT_EQ(pattern->find("StaminaBar/BarImage")->getComponent<eng::Image>()->fillMethod,
            eng::FillMethod::Horizontal);
  EXPECT_NE(pattern->find("RecoveryIcon")->getComponent<eng::Button>(), nullptr);

  // The payment counts the coins largest first: the patterns in that order.
  Object* coins = pattern->find("ShineEf");
  ASSERT_NE(coins, nullptr);
  std::vector<std::string> names;
  for (Object* c : coins->children()) names.push_back(c->name());
  // Comparing whole vectors checks names, count and order together: with GetSilverEf and GetGoldEf
  // swapped, every name would be present and the check would still fail.
  EXPECT_EQ(names,
            (std::vector<std::string>{"GetGoldEf", "GetSilverEf", "GetCopperEf", "GetCoinEf"}));

  EXPECT_TRUE(data->shineEffect);
  EXPECT_TRUE(data->skillItem);
  // The effect has to be off in the pattern, because a clone starts from the pattern's state and
  // would otherwise appear already shining.
  EXPECT_FALSE(data->shineEffect->activeSelf());
  ASSERT_EQ(data->adventurerAttribute.size(), 5u);
  auto* anime = pattern->find("AnimaAdventurerList")->getComponent<AdventurerFigures>();
  ASSERT_NE(anime, nullptr);
  // The walking and the sitting list run in parallel: entry k of both is the same character. An
  // entry added to one needs its partner at the same index in the other.
  EXPECT_EQ(anime->adventurerWalkAnimeList.size(), 20u);
  EXPECT_EQ(anime->adventurerSitAnimeList.size(), 20u);
}

// ------------------------------------------------------------------ figures

TEST(MainGameSceneFigures, EachTemplateShowsItsOwnCharacterInEveryState) {
  Floor f;
  f.enter({.stage = 5});
  Object* pattern = f.at("MainCanvas/MainCtrl/CustomerIcon");
  auto* anime = pattern->find("AnimaAdventurerList")->getComponent<AdventurerFigures>();
  // The pattern itself is switched off, so a clone placed under it would not be active in the
  // hierarchy and its animator states could not be watched.
  Object* stage = f.at(std::string(kField) + "/Customer");  // an active parent

  auto sprite = [](Object* o) { return o->getComponent<eng::Image>()->sprite; };
  for (int k = 0; k < 20; ++k) {
    SCOPED_TRACE("adventurer template " + std::to_string(k));
    Object* walk = f.w.rt.instantiate(*anime->adventurerWalkAnimeList[std::size_t(k)], stage);
    Object* sit = f.w.rt.instantiate(*anime->adventurerSitAnimeList[std::size_t(k)], stage);
    // Time has to pass before the checks, so that the new animators enter their starting state and
    // set the picture.
    f.frames();
    Object* walkBody = walk->child(0);
    auto* walker = walkBody->getComponent<eng::Animator>();
    ASSERT_NE(walker, nullptr) << "the first child carries the animator";
    EXPECT_TRUE(walker->isInState("walk"));
    // List positions count from 0 and picture numbers from 1: k = 0 expects number 1 and k = 19
    // expects number 20.
    EXPECT_EQ(sprite(walkBody), scenes::numberedKey("Sprites/Brave/Walk", k + 1));
    EXPECT_FALSE(walkBody->getComponent<eng::Image>()->raycastTarget) << "would take drops";

    Object* body = sit->child(0);
    auto* seated = body->getComponent<eng::Animator>();
    ASSERT_NE(seated, nullptr);
    // The state is set by name, with no customer involved. Playing "sad" first and "enjoy" second
    // shows that the second state also switches the first one's emote off again, not just its own
    // on.
    seated->play("sad");
    f.frames();
    EXPECT_EQ(sprite(body), scenes::numberedKey("Sprites/Brave/Sad", k + 1));
    EXPECT_TRUE(body->find("SadEmote")->activeSelf());
    EXPECT_FALSE(body->find("Hearts")->activeSelf());
    seated->play("enjoy");
    f.frames();
    EXPECT_EQ(sprite(body), scenes::numberedKey("Sprites/Brave/Enjoy", k + 1));
    EXPECT_TRUE(body->find("Hearts")->activeSelf());
    EXPECT_FALSE(body->find("SadEmote")->activeSelf());
    // Both clones go before the next round, so that twenty pairs do not pile up on the shared
    // parent.
    walk->destroy();
    sit->destroy();
  }

  // The slot of table 0 is switched off here, but its list can still be read, and the clones go to
  // the active parent used above.
  auto* serve = f.dropSlot(0)->find("AnimaSuccubusList")->getComponent<SuccubusFigures>();
  for (int k = 0; k < 12; ++k) {
    SCOPED_TRACE("succubus template " + std::to_string(k));
    // Nothing switches the clone on: it must come out active and playing.
    Object* clone = f.w.rt.instantiate(*serve->succubusAnimeList[std::size_t(k)], stage);
    f.frames();
    EXPECT_TRUE(clone->activeInHierarchy());
    Object* body = clone->child(0);
    EXPECT_EQ(sprite(body), scenes::numberedKey("Sprites/Succubus/ServeA", k + 1));
    // Serving alternates between two pictures. After 0.55 seconds the clone must have moved on
    // from ServeA to ServeB, which shows that the animation runs without being started by hand.
    f.seconds(0.55);
    EXPECT_EQ(sprite(body), scenes::numberedKey("Sprites/Succubus/ServeB", k + 1));
    clone->destroy();
  }
}

// ------------------------------------------------------------------ customers at tables

TEST(MainGameSceneCustomers, EachComesInAtTheDoorAndSitsOnItsTablesChair) {
  Floor f;
  // The helper supplies the whole shop state, and the checks below rely on it opening seven
  // tables.
  f.enter(oneCustomerKind());
  Object* door = f.w.rt.find("Door");
  ASSERT_NE(door, nullptr);
  Vec2 doorLo, doorHi;
  rect(door, doorLo, doorHi);

  // Watch each customer appear: it steps out of the doorway.
  std::map<Object*, Vec2> firstSeen;
  // Steps up to 3600 frames, one minute at 60 a second, and stops as soon as seven customers are
  // waiting. The cap keeps a floor that never fills from hanging the test.
  for (int frame = 0; frame < 60 * 60 && f.waiting().size() < 7; ++frame) {
    // The look comes before the frame step, and a customer is recorded only on first sight. The
    // stored position is thus where it appeared and is not overwritten as it walks on.
    for (Object* c : f.at(std::string(kField) + "/Customer")->children())
      if (c->activeSelf() && !firstSeen.count(c)) firstSeen[c] = c->worldPosition().xy();
    f.frames();
  }
  ASSERT_EQ(f.waiting().size(), 7u) << "every table taken within a minute";
  // Exactly seven: nobody beyond the seated customers may have appeared by the time the last table
  // is taken.
  EXPECT_EQ(firstSeen.size(), 7u);
  for (auto& [c, p] : firstSeen) {
    // The start must lie strictly between the door's left and right edges, and within 60 units of
    // its bottom edge, above or below.
    EXPECT_GT(p.x, doorLo.x);
    EXPECT_LT(p.x, doorHi.x);
    EXPECT_NEAR(p.y, doorLo.y, 60) << "on the threshold";
  }

  for (int t = 0; t < 7; ++t) {
    SCOPED_TRACE("table " + std::to_string(t));
    Customer* c = f.customerAt(t);
    ASSERT_NE(c, nullptr);
    Object* seat = f.chairSet(t)->find("Seat");
    // The customer's own object, not the drawn figure, has to land on the seat, to within one unit
    // on each axis.
    Vec2 at = c->object()->worldPosition().xy(), want = seat->worldPosition().xy();
    EXPECT_NEAR(at.x, want.x, 1);
    EXPECT_NEAR(at.y, want.y, 1);

    // Seated, not stretched by the container's halving, behind the table: the table hides
    // the lap, the head shows above it, the plate stands on the table's front.
    Object* sit = Floor::figure(c, "Sit");
    ASSERT_NE(sit, nullptr);
    ASSERT_TRUE(sit->activeInHierarchy());
    Object* body = sit->child(0);
    Vec2 scale = sit->worldScale();  // the picture itself breathes a little
    // The absolute value lets a figure mirrored to face the other way, with x scale -1, pass. The
    // y scale must be +1, so a figure turned upside down fails.
    EXPECT_NEAR(std::abs(scale.x), 1, 1e-3);
    EXPECT_NEAR(scale.y, 1, 1e-3);
    Vec2 bodyLo, bodyHi, tableLo, tableHi, plateLo, plateHi;
    rect(body, bodyLo, bodyHi);
    rect(f.chairSet(t)->find("Table"), tableLo, tableHi);
    rect(c->object()->find("NmaeArea"), plateLo, plateHi);
    // The figure must start below the table's top edge and end more than 120 above it. With a
    // table top at 700, a body from 650 to 830 passes, while one ending at 810 shows too little of
    // the head.
    EXPECT_LT(bodyLo.y, tableHi.y);
    EXPECT_GT(bodyHi.y, tableHi.y + 120);
    EXPECT_GE(plateLo.y, tableLo.y);
    EXPECT_LE(plateHi.y, tableHi.y);
    // Everything the player reads stays on the screen.
    for (Object* o : {c->object()->find("NmaeArea"), f.dropSlot(t)->find("HeadImage")}) {
      Vec2 lo, hi;
      rect(o, lo, hi);
      // The screen is 1080 wide and 1920 high. The limit of 1720 keeps the top 200 units free for
      // the status bar.
      EXPECT_GE(lo.x, 0) << o->name();
      EXPECT_LE(hi.x, 1080) << o->name();
      EXPECT_LE(hi.y, 1720) << o->name() << " under the status bar";
    }
  }
}

// ------------------------------------------------------------------ the drop target

TEST(MainGameSceneService, ADropOverTheTableOrItsCustomerIsTakenAndBesideItIsNot) {
  struct Case {
    const char* where;
    bool taken;
  };
  for (Case c : {Case{"the table", true},
                 {"the customer's head", true},
                 {"the floor beside the table", false}}) {
    SCOPED_TRACE(c.where);
    // Each case gets a new floor, because an accepted drop changes the table and would spoil the
    // next case.
    Floor f;
    f.enter(oneCustomerKind());
    ASSERT_TRUE(f.waitSeated(1));
    // Which table fills first is not assumed: its number is read from the waiting list, and all
    // later positions are worked out from it.
    const int t = f.waiting().front();
    Object* table = f.chairSet(t)->find("Table");
    Vec2 point = centre(table);
    if (std::string(c.where) == "the customer's head") {
      Vec2 lo, hi;
      rect(Floor::figure(f.customerAt(t), "Sit")->child(0), lo, hi);
      // Aims 50 units below the top of the drawn figure, in the middle of its width. That is
      // inside the head and above the table's own rectangle.
      point = {(lo.x + hi.x) / 2, hi.y - 50};
    } else if (!c.taken) {
      // Steps 260 units sideways, towards the middle of the screen at x = 540, so the point stays
      // on the floor: a table at 300 gives 560 and one at 800 gives 540.
      point = {point.x < 540 ? point.x + 260 : point.x - 260, point.y - 40};
    }
    Object* slot = f.rosterSlot(4);
    ASSERT_NE(slot, nullptr);
    f.dragTo(slot, point);

    DropSlot* drop = f.dropSlot(t)->getComponent<DropSlot>();
    // A taken drop leaves canSlotSet false, since the slot is then occupied. The table's picture
    // is checked next as a second, visible sign, and both must agree.
    EXPECT_EQ(!drop->canSlotSet, c.taken);
    EXPECT_EQ(table->getComponent<eng::Image>()->sprite,
              c.taken ? "Sprites/Shop/TableService" : "Sprites/Shop/TableFree");
    if (!c.taken) continue;

    // A second later she stands beside the table, on its inner side, on the screen.
    f.seconds(1.1);
    Object* serving = nullptr;
    // The serving figure is a child of the drop slot whose name begins with "Serve". ServiceAnima,
    // another child, does not match, because its fifth letter is i.
    for (Object* o : f.dropSlot(t)->children())
      if (o->name().starts_with("Serve")) serving = o;
    ASSERT_NE(serving, nullptr);
    Vec2 lo, hi, tLo, tHi;
    rect(serving->child(0), lo, hi);
    rect(table, tLo, tHi);
    EXPECT_GE(lo.x, 0);
    EXPECT_LE(hi.x, 1080);
    const float her = (lo.x + hi.x) / 2, its = (tLo.x + tHi.x) / 2;
    EXPECT_GT(std::abs(her - its), 100) << "beside the table, not on it";
    // A table standing in the middle of the screen has no inner side, so it skips this check. For
    // a table at 300, a figure at 420 is nearer to 540 and passes, while one at 180 fails.
    if (std::abs(its - 540) > 1) {
      EXPECT_LT(std::abs(her - 540), std::abs(its - 540));
    }
  }
}

// Where two tables' targets meet, the drop goes to the table drawn over that spot, and the
// bill on a table never hides the table behind it from a drop.
TEST(MainGameSceneService, EachSpotTakesTheDropOfTheTableDrawnThere) {
  Floor f;
  f.enter(oneCustomerKind());
  // All seven must be seated first: a drop slot is active only while a customer sits, and an
  // inactive one could not answer the raycast.
  ASSERT_TRUE(f.waitSeated(7));
  auto& events = f.w.rt.service<eng::EventSystem>();
  // The drop slot that a drop released at p reaches (bubbling up from what lies under p).
  auto dropAt = [&](Vec2 p) -> int {
    // Climbs from the topmost object under the point to the first ancestor that has a DropSlot. A
    // point over nothing, or over something outside any slot, gives -1.
    for (Object* o = events.raycast(p); o; o = o->parent())
      if (o->getComponent<DropSlot>()) return o->getComponent<DropSlot>()->tableNum;
    return -1;
  };
  for (int t = 0; t < 7; ++t) {
    SCOPED_TRACE("table " + std::to_string(t));
    EXPECT_EQ(dropAt(centre(f.chairSet(t)->find("Table"))), t);
  }
  // The strip where the customer in front sits under the bottom of the table behind.
  for (auto [front, back] : {std::pair{2, 0}, {3, 1}, {4, 2}, {5, 3}}) {
    SCOPED_TRACE("table " + std::to_string(front) + " in front of " + std::to_string(back));
    Vec2 lo, hi;
    rect(f.chairSet(back)->find("Table"), lo, hi);
    // The point is 12 units above the bottom edge of the table behind, halfway along it, where the
    // front table's drop target overlaps it.
    const Vec2 strip{(lo.x + hi.x) / 2, lo.y + 12};
    EXPECT_EQ(dropAt(strip), back) << "the table drawn there";
    // Switching the slot off puts the table behind in the same state as an empty one. The same
    // point must then fall through to the customer in front.
    f.dropSlot(back)->setActive(false);  // nobody sits there
    EXPECT_EQ(dropAt(strip), front) << "the customer in front, when the table behind is empty";
    // Switched on again so that the following pairs and the bill checks run with every table
    // occupied. Tables 2 and 3 appear in these pairs both in front and behind.
    f.dropSlot(back)->setActive(true);
  }
  // Every bill shown at once: a press on it reaches the bill, and none covers another table.
  for (int t = 0; t < 7; ++t) f.customerAt(t)->object()->find("RecoveryIcon")->setActive(true);
  f.frames();
  for (int t = 0; t < 7; ++t) {
    SCOPED_TRACE("bill of table " + std::to_string(t));
    Object* bill = f.customerAt(t)->object()->find("RecoveryIcon");
    // The raycast must return the bill itself, not a part of it or something drawn over it;
    // otherwise a press would miss its button.
    EXPECT_EQ(events.raycast(centre(bill)), bill);
    Vec2 lo, hi;
    rect(bill, lo, hi);
    for (int other = 0; other < 7; ++other) {
      // A bill may cover its own table's drop area; only the other six tables matter here.
      if (other == t) continue;
      Vec2 dLo, dHi;
      rect(f.dropSlot(other)->find("DropArea"), dLo, dHi);
      // Two rectangles overlap when each starts before the other ends on both axes. The
      // comparisons are strict, so boxes that merely touch, such as 0 to 100 and 100 to 200, do
      // not count.
      const bool overlap = lo.x < dHi.x && dLo.x < hi.x && lo.y < dHi.y && dLo.y < hi.y;
      EXPECT_FALSE(overlap) << "over the drop target of table " << other;
    }
  }
}

// At every stage's tables, with every guest's plate and bill shown: none of them, nor the
// register's bar, lies on another, and a drop on a plate or a bill goes to its own table.
TEST(MainGameSceneService, PlatesBillsAndTheRegisterBarStayApartAndDropsGoToTheirOwnTable) {
  for (int stage : {2, 3, 4, 5}) {
    SCOPED_TRACE("stage id " + std::to_string(stage));
    Floor f;
    ShopState state = oneCustomerKind();
    state.stage = stage;
    f.enter(state);
    const int tables = stage + 2;  // 4, 5, 6 and 7
    // Waits for a full house, because the loops below ask for a customer at every table and
    // dereference the answer.
    ASSERT_TRUE(f.waitSeated(std::size_t(tables)));
    // The bar and the bills are switched on by hand to get the most crowded floor, without waiting
    // for a moment when they all show together.
    f.at(std::string(kField) + "/RegisterBar")->setActive(true);
    for (int t = 0; t < tables; ++t)
      f.customerAt(t)->object()->find("RecoveryIcon")->setActive(true);
    f.frames();

    struct Box {
      std::string what;
      int table;  // -1: the register's
      Vec2 lo, hi;
    };
    std::vector<Box> boxes;
    auto add = [&](std::string what, int table, Object* o) {
      Box b{std::move(what), table, {}, {}};
      rect(o, b.lo, b.hi);
      if (what.starts_with("bill")) b.lo.y -= 12, b.hi.y += 12;  // it bobs
      boxes.push_back(b);
    };
    add("register bar", -1, f.at(std::string(kField) + "/RegisterBar"));
    for (int t = 0; t < tables; ++t) {
      add("plate", t, f.customerAt(t)->object()->find("NmaeArea"));
      add("bill", t, f.customerAt(t)->object()->find("RecoveryIcon"));
    }
    // Starting j at i + 1 compares each pair once. With the register bar and two boxes per table,
    // stage 2 has 9 boxes and 36 pairs, and stage 5 has 15 boxes and 105 pairs. A table's own
    // plate and bill are compared too.
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const Box &a = boxes[i], &b = boxes[j];
        const bool overlap =
            a.lo.x < b.hi.x && b.lo.x < a.hi.x && a.lo.y < b.hi.y && b.lo.y < a.hi.y;
        EXPECT_FALSE(overlap) << a.what << " " << a.table << " lies on " << b.what << " "
                              << b.table;
      }

    // A plate lets the drop through to its table; the bill takes the press, not a drop.
    auto& events = f.w.rt.service<eng::EventSystem>();
    for (int t = 0; t < tables; ++t) {
      f.customerAt(t)->object()->find("RecoveryIcon")->setActive(false);
      f.frames();
      Object* plate = f.customerAt(t)->object()->find("NmaeArea");
      int reached = -1;
      // The same climb as a real drop makes: whatever is hit at the plate's centre must lead up to
      // the DropSlot of that plate's own table. The loop ends at the first one found.
      for (Object* o = events.raycast(centre(plate)); o && reached < 0; o = o->parent())
        if (auto* drop = o->getComponent<DropSlot>()) reached = drop->tableNum;
      EXPECT_EQ(reached, t) << "a drop on the plate of table " << t;
    }
  }
}

// ------------------------------------------------------------------ drawing layers

TEST(MainGameSceneLayers, TheFloorDrawsBelowTheDragIconAndTheDialogsAbove) {
  Floor f;
  f.enter(oneCustomerKind());
  ASSERT_TRUE(f.waitSeated(1));
  const int t = f.waiting().front();

  // Hold a drag half way, with the mask and a dialog up.
  Object* slot = f.rosterSlot(4);
  auto& events = f.w.rt.service<eng::EventSystem>();
  Vec2 a = centre(slot);
  // The press is held until the end of the test, because the drag icon belongs to a drag in
  // progress. A frame follows each event so that the drag is handled before the next move.
  events.pointerDown(a);
  f.frames();
  for (int i = 1; i <= 4; ++i) {
    // The pointer climbs in four steps of 60 units, ending 240 above the roster slot.
    events.pointerMove({a.x, a.y + 60.f * float(i)});
    f.frames();
  }
  Object* icon = slot->getComponent<RosterSlot>()->dragIcon();
  ASSERT_NE(icon, nullptr);
  f.at("MainCanvas/MainCtrl/MaskWindow")->setActive(true);
  // The cover's object is already active, but its picture has to be enabled here or it would be
  // absent from the draw list.
  f.at("LoadingCanvas")->getComponent<eng::Image>()->setEnabled(true);

  // The list is a snapshot in drawing order, with later entries on top. It has to be collected
  // after the drag, the mask and the cover are all in place.
  std::vector<eng::Graphic*> drawn = eng::collectDrawList(f.w.rt);
  auto index = [&](Object* o) {
    auto it =
        std::find_if(drawn.begin(), drawn.end(), [&](eng::Graphic* g) { return g->object() == o; });
    return it == drawn.end() ? -1 : int(it - drawn.begin());
  };
  Customer* c = f.customerAt(t);
  // Listed from the bottom layer to the top. Comparing neighbours is enough, since the order
  // carries along the list; a new layer must be inserted at its drawn position.
  const std::vector<std::pair<const char*, Object*>> order = {
      {"floor", f.at(kField)},
      {"seated customer", Floor::figure(c, "Sit")->child(0)},
      {"table", f.chairSet(t)->find("Table")},
      {"name plate", c->object()->find("NmaeArea")},
      {"status bar", f.at("MainCanvas/TopField/StatusBar")},
      {"side menu tab", f.at("MainCanvas/SideMenu/Tab")},
      {"drag icon", icon},
      {"mask", f.at("MainCanvas/MainCtrl/MaskWindow")},
      {"dialog", f.at("MainCanvas/MainCtrl/DialogNewCharacter/Panel")},
      {"cover", f.at("LoadingCanvas")},
  };
  for (std::size_t i = 0; i < order.size(); ++i) {
    // An object that is not drawn has index -1, which would pass the less-than check as the lower
    // neighbour. This assertion rules that out first.
    ASSERT_GE(index(order[i].second), 0) << order[i].first << " is not drawn";
    if (i > 0) {
      EXPECT_LT(index(order[i - 1].second), index(order[i].second))
          << order[i - 1].first << " should draw below " << order[i].first;
    }
  }
  // Nothing of the floor itself draws over the dragged icon.
  Object* ctrl = f.at("MainCanvas/MainCtrl");
  // Goes through everything drawn after the icon. Its index is known to be valid, because the
  // ordering loop has already asserted it.
  for (std::size_t i = std::size_t(index(icon)) + 1; i < drawn.size(); ++i) {
    Object* o = drawn[i]->object();
    bool aboveByDesign = false;
    // Climbs the parents and accepts the icon's own parts, anything under LoadingCanvas, and
    // anything under a direct child of MainCtrl other than MainField and BottomArea. A graphic in
    // MaskWindow passes; one in MainField fails, as does one in the status bar.
    for (Object* p = o; p; p = p->parent())
      aboveByDesign =
          aboveByDesign || p == icon ||
          (p->parent() == ctrl && p->name() != "MainField" && p->name() != "BottomArea") ||
          p->name() == "LoadingCanvas";
    EXPECT_TRUE(aboveByDesign) << o->path() << " draws over the drag icon";
  }
  // Ends the drag where it began, so the test does not finish with the pointer still down.
  events.pointerUp(a);
  f.frames();
}

}  // namespace

namespace {

// The picture lists are indexed differently (id − 1, id + 1, stage id − 2): each screen part
// must show the character or stage it names.
TEST(MainGameScenePictures, EachPartShowsThePictureOfWhoItNames) {
  Floor f;
  // One adventurer and one succubus with different numbers, so that a mixed-up index shows. Stage
  // 5 must give picture Stage04, while succubus 4 and adventurer 3 must give pictures 04 and 03.
  f.enter({.stage = 5,
           .braves = std::vector<int>{3},
           .succubi = std::vector<int>{4},
           .announceBraves = true,
           .announceSuccubi = true});
  auto sprite = [&](const std::string& path) {
    Object* o = f.at(path);
    auto* img = o ? o->getComponent<eng::Image>() : nullptr;
    return img ? img->sprite : std::string("<none>");
  };
  EXPECT_EQ(sprite(kField), "Sprites/Shop/Stage04");
  EXPECT_EQ(f.ctrl()->rosterTabs->slots().front()->object()->getComponent<eng::Image>()->sprite,
            "Sprites/Succubus/Icon04");

  f.frames();
  EXPECT_EQ(sprite("MainCanvas/MainCtrl/DialogNewSuccubus/Stage/TachieImage"),
            "Sprites/Succubus/Tachie04");
  // The dialog is given time to finish appearing before the tap, and then time to leave. The
  // adventurer's announcement is looked for only after the succubus dialog has been closed.
  f.seconds(1.3);
  f.tap("MainCanvas/MainCtrl/DialogNewSuccubus/Stage/CloseButton");
  f.seconds(0.6);
  // Waits up to 480 frames, 8 seconds at 60 a second, for the panel to show the name of adventurer
  // 3. Running out of time does not fail by itself; the picture check after the loop decides.
  for (int i = 0;
       i < 8 * 60 && f.text("MainCanvas/MainCtrl/DialogNewCharacter/Panel/NameText") != "旅の僧侶";
       ++i)
    f.frames();
  EXPECT_EQ(sprite("MainCanvas/MainCtrl/DialogNewCharacter/Panel/ProfileImage"),
            "Sprites/Brave/Picture03");
}

}  // namespace

namespace {

// ------------------------------------------------------------------ the ad-bonus dialog

bool insideCanvas(const Object* o) {
  // True only if the whole rectangle lies on the 1080 by 1920 screen, edges included.
  Vec2 lo, hi;
  rect(o, lo, hi);
  return lo.x >= 0 && lo.y >= 0 && hi.x <= 1080 && hi.y <= 1920;
}
// True if no part shows; touching the edge from outside still counts as clear. This is not the
// opposite of insideCanvas: a box from x = 1000 to 1200 at mid height satisfies neither.
bool clearOfCanvas(const Object* o) {
  Vec2 lo, hi;
  rect(o, lo, hi);
  return hi.x <= 0 || lo.x >= 1080 || hi.y <= 0 || lo.y >= 1920;
}
// Edges may coincide: an inner box exactly as large as the outer one counts as within it.
bool within(const Object* inner, const Object* outer) {
  Vec2 a, b, c, d;
  rect(inner, a, b);
  rect(outer, c, d);
  return a.x >= c.x && a.y >= c.y && b.x <= d.x && b.y <= d.y;
}
// Counts the ancestor itself as well as everything under it. A null object gives false, so a
// raycast that hits nothing can be passed in directly.
bool below(const Object* o, const Object* ancestor) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

// A drop without stamina slides the dialog in over a dimmed floor that takes every tap, and
// its close button slides it away again; the root itself stays on throughout.
TEST(MainGameSceneAdBonus, ItRestsOffScreenAndSlidesInAndOutWithItsDim) {
  Floor f;
  ShopState s = oneCustomerKind();
  // With no stamina the first attempt to serve cannot go ahead, and that is what brings the dialog
  // up.
  s.stamina = 0;
  f.enter(s);
  Object* root = f.at(kAdDialog);
  auto* dialog = root->getComponent<AdBonusDialog>();
  ASSERT_NE(dialog, nullptr);
  // The dialog's references must point at the very components in this scene tree; a filled
  // reference to some other label would not be enough.
  EXPECT_EQ(dialog->slideAnima.get(), root->getComponent<eng::Animator>());
  for (auto [path, label] : {std::pair{"Panel/Ribbon/AdTimes", dialog->adTimes.get()},
                             {"Panel/BonusBox/BonusText", dialog->bonusText.get()},
                             {"Panel/NextBox/NextBonusText", dialog->nextBonusText.get()}}) {
    ASSERT_NE(root->find(path), nullptr) << path;
    EXPECT_EQ(root->find(path)->getComponent<eng::Label>(), label) << path;
  }
  const char* const parts[] = {"Panel", "Panel/Ribbon", "Panel/WatchButton", "Panel/CloseButton"};
  for (const char* button : {"Panel/WatchButton", "Panel/CloseButton"})
    ASSERT_NE(root->find(button)->getComponent<eng::Button>(), nullptr) << button;

  // A tap on the floor beside the panel: what it reaches at rest and while the dialog is up.
  auto& events = f.w.rt.service<eng::EventSystem>();
  const Vec2 besidePanel = centre(f.at("MainCanvas/SideMenu/Tab"));
  // Used both before the first drop and after closing, so the dialog has to return to exactly the
  // state it started from.
  auto expectAtRest = [&](const char* when) {
    EXPECT_TRUE(root->activeSelf()) << when;
    EXPECT_FALSE(root->find("Dim")->activeSelf()) << when;
    // The parts are checked one by one, because a child such as the ribbon can reach beyond its
    // parent's rectangle and peep onto the screen while the panel itself is off it.
    for (const char* part : parts)
      EXPECT_TRUE(clearOfCanvas(root->find(part))) << when << ": " << part;
    EXPECT_FALSE(below(events.raycast(besidePanel), root)) << when << ": the floor takes taps";
  };
  expectAtRest("before any drop");

  ASSERT_TRUE(f.waitSeated(1));
  f.serve(4, f.waiting().front());
  // Gives the slide time to finish; measured earlier, the parts could still be partly off the
  // screen.
  f.seconds(0.5);
  EXPECT_FALSE(dialog->isClosed);
  EXPECT_TRUE(root->find("Dim")->activeSelf());
  for (const char* part : parts) EXPECT_TRUE(insideCanvas(root->find(part))) << part;
  // The panel leaves the floor showing above and below it.
  Vec2 lo, hi;
  rect(root->find("Panel/Ribbon"), lo, hi);
  // Measured at the ribbon, not the panel, since the ribbon marks the dialog's top. The 120 units
  // left above it match the 120 required below the panel.
  EXPECT_LT(hi.y, 1800);
  rect(root->find("Panel"), lo, hi);
  EXPECT_GT(lo.y, 120);
  // The hit must be the dim itself. It covers the same point that reached something outside the
  // dialog at rest, so the floor gets no taps while the dialog is up.
  EXPECT_EQ(events.raycast(besidePanel), root->find("Dim")) << "the dim takes the tap";

  f.tap(root->find("Panel/CloseButton"));
  // The flag changes with the tap, while the dim goes off only after the slide. Code that reads
  // isClosed must not take it to mean that the panel has already left the screen.
  EXPECT_TRUE(dialog->isClosed);
  EXPECT_TRUE(root->find("Dim")->activeSelf()) << "the dim stays until the panel has gone";
  f.seconds(0.4);
  expectAtRest("after closing");
}

// The boxes hold their texts, and the panel holds its parts.
TEST(MainGameSceneAdBonus, EachTextSitsInsideItsFrame) {
  Floor f;
  // The dialog is never opened here: the boxes are measured at rest, off the screen. Their places
  // relative to each other are all that the checks use.
  f.enter({.stage = 5});
  Object* panel = f.at(std::string(kAdDialog) + "/Panel");
  struct Case {
    const char* inner;
    const char* outer;
  };
  for (Case c : {Case{"Ribbon/AdTimes", "Ribbon"},
                 {"BonusBox/BonusText", "BonusBox"},
                 {"BonusBox/Caption", "BonusBox"},
                 {"NextBox/NextBonusText", "NextBox"},
                 {"NextBox/Caption", "NextBox"},
                 {"TitleText", ""},
                 {"LeadText", ""},
                 {"BonusBox", ""},
                 {"NextBox", ""},
                 {"WatchButton", ""},
                 {"CloseButton", ""},
                 {"WatchButton/Label", "WatchButton"}}) {
    Object* inner = panel->find(c.inner);
    // When the case names no frame, the panel itself serves as the frame.
    Object* outer = *c.outer ? panel->find(c.outer) : panel;
    ASSERT_NE(inner, nullptr) << c.inner;
    ASSERT_NE(outer, nullptr) << c.outer;
    EXPECT_TRUE(within(inner, outer)) << c.inner << " inside " << (*c.outer ? c.outer : "Panel");
  }
  // Nothing in the panel's column overlaps the next one down.
  const char* column[] = {"TitleText", "LeadText",    "BonusBox",
                          "NextBox",   "WatchButton", "CloseButton"};
  for (std::size_t i = 1; i < std::size(column); ++i) {
    Vec2 alo, ahi, blo, bhi;
    rect(panel->find(column[i - 1]), alo, ahi);
    rect(panel->find(column[i]), blo, bhi);
    // The top of the lower box may touch the bottom of the one above but not pass it. Checking
    // neighbours covers the whole column, because each box then lies entirely under all those
    // before it.
    EXPECT_LE(bhi.y, alo.y) << column[i] << " overlaps " << column[i - 1];
  }
}

}  // namespace
