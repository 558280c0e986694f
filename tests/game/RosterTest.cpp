// The roster at the bottom of the real shop floor: slots per joined succubus, the five tabs
// and their pages, the mask over a serving succubus and its removal after the payment.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/data/ImageListData.h"
#include "game/service/DropSlot.h"
#include "game/service/RosterSlot.h"
#include "game/service/RosterTabs.h"
#include "game/shop/Customer.h"
#include "tests/support/ShopWorld.h"

namespace {

// Loads the real floor with chosen succubi, then reads the roster back through its slots, tabs and
// current page. Succubus data has to be in UserData before main_game loads, because the slots and
// tabs are built from it. After that the tests act like a player: they tap a tab or drag a slot,
// run a frame or more so the change takes effect, and compare flags on the scene objects. The
// position of a name in this array is the page number used throughout.
const char* const kTabs[] = {"NoBottomTab", "FireBottomTab", "WindBottomTab", "WaterBottomTab",
                             "OtherBottomTab"};

struct Floor : testsupport::ShopWorld {
  struct Looks {
    int attribute;
    int skillLimit;
  };
  // The floor with succubi 1..n joined, succubus i + 1 given looks[i] before the floor loads.
  void enterWith(const std::vector<Looks>& looks) {
    startGame();
    std::vector<int> ids;
    for (int i = 0; i < int(looks.size()); ++i) ids.push_back(i + 1);
    apply({.stage = 5, .braves = std::vector<int>{1}, .succubi = ids});
    for (int i = 0; i < int(looks.size()); ++i) {
      // Succubus ids start at 1 and the records at index 0, so looks[0] goes to succubus 1.
      UserData::instance()->succubus[i].attribute = looks[i].attribute;
      UserData::instance()->succubus[i].skill_limit = looks[i].skillLimit;
    }
    // The load is asynchronous, so two steps must pass before callers may look for slots or tabs.
    w.rt.loadSceneAsync("main_game");
    w.step(2);
  }
  eng::Object* tab(int page) {
    for (eng::Object* root : w.rt.activeScene()->rootObjects())
      if (eng::Object* hit = findNamed(root, kTabs[page])) return hit;
    return nullptr;
  }
  std::vector<bool> tabsShown() {
    std::vector<bool> out;
    // A tab that isn't found counts as not shown, the same as an inactive one.
    for (int p = 0; p < 5; ++p) out.push_back(tab(p) && tab(p)->activeSelf());
    return out;
  }
  // The pages whose tab is drawn in full colour (the others are dimmed).
  std::vector<int> selectedTabs() {
    // Goes by colour alone and ignores the active flag, so a hidden tab left white would be listed
    // as well.
    std::vector<int> out;
    for (int p = 0; p < 5; ++p)
      if (tab(p) && tab(p)->getComponent<eng::Image>()->color == eng::Color::white())
        out.push_back(p);
    return out;
  }
  std::vector<bool> slotsShown() {
    std::vector<bool> out;
    // Hidden slots stay in the list, so the result has one entry per joined succubus on whichever
    // page is open.
    for (auto& slot : roster().slots()) out.push_back(slot->object()->activeSelf());
    return out;
  }

 private:
  static eng::Object* findNamed(eng::Object* o, const std::string& name) {
    if (o->name() == name) return o;
    for (eng::Object* c : o->children())
      if (eng::Object* hit = findNamed(c, name)) return hit;
    return nullptr;
  }
};

bool maskShown(eng::Object* slot) {
  // The mask is switched by its image's enabled flag, not by activating the object.
  return slot->find("mask")->getComponent<eng::Image>()->enabled();
}
bool draggable(eng::Object* slot) {
  // A slot that is no raycast target doesn't receive the pointer, so no drag can start on it.
  return slot->getComponent<eng::Image>()->raycastTarget;
}

TEST(RosterPages, TabsAndPagesFollowAttributeAndSkills) {
  using Looks = Floor::Looks;
  struct Case {
    const char* what;
    std::vector<Looks> succubi;
    std::vector<bool> tabs;                // none, fire, wind, water, other
    std::vector<std::vector<bool>> pages;  // per page: which slots show (visible tabs only)
    // The first page holding a slot, not simply the first tab shown, and 0 when nobody has joined.
    // With attribute 2 and skill limit 0 the wind tab (2) shows, but its page is empty, so the
    // floor opens on 4.
    int opens;                             // the page the floor opens on
  };
  // A slot goes to the page of its attribute, or to page 4 when the attribute is 4 or the skill
  // limit is 0. A negative limit puts it on no page.
  const Case cases[] = {
      {"nobody has joined", {}, {false, false, false, false, false}, {{}, {}, {}, {}, {}}, 0},
      {"wind without skills: other page only, wind tab shown",
       {{2, 0}},
       {false, false, true, false, true},
       {{false}, {}, {false}, {}, {true}},
       4},
      {"all with skills: other page only",
       {{4, 3}},
       {false, false, false, false, true},
       {{false}, {}, {}, {}, {true}},
       4},
      {"none, fire, and a negative skill limit on no page",
       {{0, 3}, {1, 3}, {1, -1}},
       {true, true, false, false, true},
       {{true, false, false}, {false, true, false}, {}, {}, {false, false, false}},
       0},
      {"fire and water only: the fire page opens",
       {{1, 3}, {3, 3}},
       {false, true, false, true, true},
       {{false, false}, {true, false}, {}, {false, true}, {false, false}},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Floor f;
    f.enterWith(c.succubi);
    ASSERT_EQ(f.roster().slots().size(), c.succubi.size());
    EXPECT_EQ(f.tabsShown(), c.tabs);
    EXPECT_EQ(f.roster().page(), c.opens);
    if (!c.succubi.empty()) {
      EXPECT_EQ(f.slotsShown(), c.pages[c.opens]) << "the page the floor opens on";
    }
    for (int page = 0; page < 5; ++page) {
      // Pages of hidden tabs are left as {} in the table and must not be compared.
      if (!c.tabs[page]) continue;
      f.tap(f.tab(page));
      f.frames(1);
      EXPECT_EQ(f.roster().page(), page);
      EXPECT_EQ(f.slotsShown(), c.pages[page]) << "page " << page;
      EXPECT_EQ(f.selectedTabs(), std::vector<int>{page}) << "only the open page's tab is lit";
    }
  }
}

TEST(RosterPages, TheFirstStageOpensOnThePageOfItsSuccubiWithItsTabLit) {
  Floor f;
  f.enter({.stage = 2, .braves = std::vector<int>{}});
  f.frames();
  ASSERT_FALSE(f.roster().slots().empty());
  EXPECT_FALSE(f.tabsShown()[0]) << "nobody on the first stage lacks an attribute";
  EXPECT_EQ(f.roster().page(), 1) << "the fire page, the first tab shown";
  const std::vector<bool> shown = f.slotsShown();
  // An open page with a lit tab could still have all its slots hidden, so at least one must be
  // active.
  EXPECT_NE(std::count(shown.begin(), shown.end(), true), 0) << "five empty frames";
  EXPECT_EQ(f.selectedTabs(), std::vector<int>{1});
}

TEST(RosterSlots, EachSlotShowsItsSuccubusIconOrStaysBlankWithOneLine) {
  Floor f;
  f.startGame();
  f.apply({.stage = 5, .braves = std::vector<int>{1}, .succubi = std::vector<int>{1, 2}});
  // Has to come after apply and before the load, since the slot picks its icon by id while the
  // floor is built.
  UserData::instance()->succubus[1].id = 40;  // past the icons
  testing::internal::CaptureStderr();
  f.w.rt.loadSceneAsync("main_game");
  f.w.step(2);
  const std::string err = testing::internal::GetCapturedStderr();
  // Put back before the ASSERT, which would leave the test early on failure and skip the reset.
  UserData::instance()->succubus[1].id = 2;
  ASSERT_EQ(f.roster().slots().size(), 2u);
  const auto& icons = ImageListData::instance()->succubusIconList;
  EXPECT_EQ(f.roster().slots()[0]->object()->getComponent<eng::Image>()->sprite, icons[0]);
  EXPECT_EQ(f.roster().slots()[1]->object()->getComponent<eng::Image>()->sprite, "");
  EXPECT_NE(err.find("no icon for succubus id 40"), std::string::npos) << err;
}

TEST(RosterPages, ComingBackToTheFloorShowsPageZero) {
  Floor f;
  f.enterWith({{0, 3}, {1, 3}});
  f.tap(f.tab(1));
  f.frames(1);
  ASSERT_EQ(f.slotsShown(), (std::vector<bool>{false, true}));
  // A frame runs between switching off and on, so the floor really goes through being left and
  // entered again.
  f.at(Floor::kCtrl)->setActive(false);
  f.frames(1);
  f.at(Floor::kCtrl)->setActive(true);
  f.frames(1);
  EXPECT_EQ(f.roster().page(), 0);
  EXPECT_EQ(f.slotsShown(), (std::vector<bool>{true, false}));
}

TEST(RosterMask, AServingSuccubusStaysMaskedUntilHerCustomerPays) {
  Floor f;
  // Succubus 1 sits on page 1; succubus 2 gives page 0 a tab, so there is another page to change
  // to.
  f.enterWith({{1, 3}, {0, 3}});
  UserData::instance()->brave[0].stamina_now = 1;
  int first = f.waitSeated();
  // Passing the first table leaves it out of the search, so the second is a different one.
  int second = f.waitSeated({first});
  ASSERT_GE(first, 0);
  ASSERT_GE(second, 0);
  eng::Object* slot = f.rosterSlot(1);
  f.tap(f.tab(1));
  f.frames(1);
  f.drag(slot, f.dropSlot(first));
  f.frames(1);
  EXPECT_TRUE(maskShown(slot));
  EXPECT_FALSE(draggable(slot));

  // Changing pages keeps her covered, and she cannot be dragged to another table.
  f.tap(f.tab(0));
  f.frames(1);
  EXPECT_FALSE(slot->activeSelf());
  f.tap(f.tab(1));
  f.frames(1);
  EXPECT_TRUE(slot->activeSelf());
  EXPECT_TRUE(maskShown(slot));
  EXPECT_FALSE(draggable(slot));
  // The table is free and the slot visible, so only the blocked raycast can stop this drag.
  // canSlotSet staying true shows the table still accepts a succubus.
  f.drag(slot, f.dropSlot(second));
  f.frames(1);
  EXPECT_TRUE(f.drop(second)->canSlotSet);

  // After the payment the table shows free and she can serve again.
  f.seconds(1.5);
  f.tap(f.customerAt(first)->object()->find("RecoveryIcon"));
  f.seconds(1.6);
  EXPECT_EQ(f.ctrl()->tables()[first].picture->sprite,
            ImageListData::instance()->tableStateList[0]);
  EXPECT_FALSE(maskShown(slot));
  EXPECT_TRUE(draggable(slot));
  // Page 1 is still open from the last tab tap, so the slot can be dragged straight away.
  f.drag(slot, f.dropSlot(second));
  f.frames(1);
  EXPECT_FALSE(f.drop(second)->canSlotSet);
  EXPECT_TRUE(maskShown(slot));
}

}  // namespace
