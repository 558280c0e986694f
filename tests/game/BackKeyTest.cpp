// The Back key (Escape, a phone's Back) on the real shop floor: it presses the close button of
// the topmost dialog or screen, and on a floor with nothing open asks whether to quit.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "game/ads/AdBonusDialog.h"
#include "game/shop/MainGameCtrl.h"
#include "game/shop/NewAdventurerDialog.h"
#include "game/shop/NewSuccubusDialog.h"
#include "game/shop/QuitOnBack.h"
#include "tests/support/ShopWorld.h"

namespace {

using ::testing::ElementsAre;

// These tests drive the Back key through EventSystem::back() on a running shop floor and check
// which single thing reacts. The order of precedence is an open dialog first, then a menu screen,
// then the question whether to quit. QuitOnBack::asking() is the cross-check throughout: it has to
// stay false whenever a dialog or screen took the press. back() also runs frames, so a result can
// be read straight after it unless a closing animation needs longer.
struct Floor : testsupport::ShopWorld {
  void back() {
    w.rt.service<eng::EventSystem>().back();
    frames();
  }
  QuitOnBack* quit() { return at(kCtrl)->getComponent<QuitOnBack>(); }
  eng::Object* question() { return named("DialogBoxYseNo(Clone)"); }
};

TEST(BackKeyOnTheFloor, ClosesTheDialogThatIsUpAsItsCloseButtonWould) {
  {
    SCOPED_TRACE("a new adventurer");
    Floor f;
    f.enter({.stage = 4, .braves = std::vector<int>{1}, .announceBraves = true});
    auto* d = f.ctrl()->newAdventurerDialog.get();
    while (d->isClosed) f.frames();
    f.seconds(1.5);  // its entry has played
    f.back();
    EXPECT_TRUE(d->isClosed);
    EXPECT_FALSE(f.quit()->asking()) << "one press closes one thing";
  }
  {
    SCOPED_TRACE("a new succubus");
    Floor f;
    // Succubus 1 is announced on entering, so this dialog is already playing its entry when the
    // first press comes, without the wait the adventurer needs.
    f.enter({.stage = 4,
             .braves = std::vector<int>{},
             .succubi = std::vector<int>{1},
             .announceSuccubi = true});
    auto* d = f.ctrl()->newSuccubusDialog.get();
    f.back();  // during its entry: ignored, as a tap would be, and nothing else acts
    EXPECT_FALSE(f.quit()->asking());
    f.seconds(1.5);
    f.back();
    // This dialog is given 0.6 s before isClosed is read, whereas the other two are checked
    // directly after back().
    f.seconds(0.6);
    EXPECT_TRUE(d->isClosed);
    EXPECT_FALSE(f.quit()->asking());
  }
  {
    SCOPED_TRACE("the ad bonus");
    Floor f;
    // The player enters with stamina 0, so the attempt to serve is what brings the ad dialog up.
    f.enterWith({.stage = 5, .stamina = 0, .braves = std::vector<int>{1}}, [] {});
    const int table = f.waitSeated();
    ASSERT_GE(table, 0);
    f.serve(1, table);
    f.frames();
    auto* d = f.ctrl()->adBonusDialog.get();
    ASSERT_FALSE(d->isClosed);
    f.seconds(1);
    f.back();
    EXPECT_TRUE(d->isClosed);
    EXPECT_FALSE(f.quit()->asking());
  }
}

TEST(BackKeyOnTheFloor, LeavesAMenuScreenAsItsBackButtonWould) {
  Floor f;
  f.enter({.stage = 4, .braves = std::vector<int>{}});
  f.frames();
  f.tap("MainCanvas/SideMenu/Tab");
  f.seconds(0.5);
  f.tap("MainCanvas/SideMenu/SideIcon/MapIcon");
  f.seconds(1.5);
  // The map is loaded on top of main_game, which stays in the list, so Back has a floor to return
  // to.
  ASSERT_THAT(f.sceneNames(), ElementsAre("main_game", "map"));
  f.back();
  f.frames();
  EXPECT_THAT(f.sceneNames(), ElementsAre("main_game"));
  // The floor's controller is inactive while a menu screen is up, so removing the map scene alone
  // is not enough: it must be active again.
  EXPECT_TRUE(f.at(Floor::kCtrl)->activeSelf());
  EXPECT_FALSE(f.quit()->asking());
}

TEST(BackKeyOnTheFloor, WithNothingOpenAsksToQuitAndYesEndsTheGame) {
  Floor f;
  f.enter({.stage = 4, .braves = std::vector<int>{}});
  f.frames();
  f.back();
  ASSERT_TRUE(f.quit()->asking());
  ASSERT_NE(f.question(), nullptr);
  EXPECT_EQ(f.text("MainCanvas/MainCtrl/DialogBoxYseNo(Clone)/ImageDialog/Text"),
            "<size=50>ゲームを終了しますか？</size>");
  // Dismissing the question has to undo all of it: asking() goes false, the clone is gone and no
  // quit is requested. Otherwise the next press could not ask afresh.
  f.back();  // the question's own close button
  f.frames();
  EXPECT_FALSE(f.quit()->asking());
  EXPECT_EQ(f.question(), nullptr);
  EXPECT_FALSE(f.w.rt.quitRequested());

  f.back();
  ASSERT_TRUE(f.quit()->asking());
  f.tap("MainCanvas/MainCtrl/DialogBoxYseNo(Clone)/ImageDialog/DecisionButton");
  EXPECT_TRUE(f.w.rt.quitRequested());
  // A missing key and a stored 0 both fail here, because value_or(0) folds them together.
  EXPECT_NE(f.prefs->getInt("LeaveTime").value_or(0), 0) << "the moment it quit is kept";
}

}  // namespace
