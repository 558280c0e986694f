// The side menu on the real shop floor: the icons' slide, the tab's lock while they start, the
// moves to the menu screens and the departure time they note.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/navigation/MenuSidebar.h"
#include "game/service/DropSlot.h"
#include "game/shop/MainGameCtrl.h"
#include "game/shop/NewAdventurerDialog.h"
#include "tests/support/ShopWorld.h"

namespace {

using ::testing::ElementsAre;

constexpr const char* kMenu = "MainCanvas/SideMenu";
// The order matters: the tests reach icons by index, and the scene names in
// EachIconOpensItsScreenOverTheFloor follow the same order, so index 2 is MapIcon and "map".
constexpr const char* kIcons[] = {"UnitIcon", "EnhanceIcon", "MapIcon", "BookIcon", "OptionIcon"};

// Enters the floor and runs one frame before the test body starts. The default state has no opened
// adventurer, so no customer arrives and no new-adventurer dialog can hold the floor during a menu
// test.
struct Menu : testsupport::ShopWorld {
  explicit Menu(testsupport::ShopState state = {.stage = 4, .braves = std::vector<int>{}}) {
    enter(state);
    frames();
  }
  MenuSidebar* sidebar() { return at(kMenu)->getComponent<MenuSidebar>(); }
  eng::Object* icon(int i) { return at(std::string(kMenu) + "/SideIcon/" + kIcons[i]); }
  eng::Button* tab() { return at(std::string(kMenu) + "/Tab")->getComponent<eng::Button>(); }
};

TEST(SideMenuSlide, IconsStartTwoHundredthsApartAndTheTabUnlocksAfterTheLastStarts) {
  Menu shop;
  std::vector<float> startY;
  for (int i = 0; i < 5; ++i) {
    ASSERT_NE(shop.icon(i), nullptr) << kIcons[i];
    EXPECT_FLOAT_EQ(shop.icon(i)->localPosition().x, 120);
    startY.push_back(shop.icon(i)->localPosition().y);
  }

  // Millisecond frames, to see the 0.02 s steps.
  shop.tap(std::string(kMenu) + "/Tab");
  EXPECT_FALSE(shop.tab()->interactable);
  std::vector<double> arrived(5, -1);
  double unlocked = -1;
  for (int ms = 1; ms <= 400; ++ms) {
    shop.w.step(1, 0.001f);
    if (unlocked < 0 && shop.tab()->interactable) unlocked = ms / 1000.0;
    for (int i = 0; i < 5; ++i)
      if (arrived[i] < 0 && shop.icon(i)->localPosition().x == -120) arrived[i] = ms / 1000.0;
  }
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(arrived[i], 0.2 + 0.02 * i, 0.003) << kIcons[i];
    EXPECT_FLOAT_EQ(shop.icon(i)->localPosition().y, startY[i]) << "only x moves";
  }
  EXPECT_NEAR(unlocked, 0.10, 0.003);

  auto* tabImage = shop.tab()->object()->getComponent<eng::Image>();
  EXPECT_EQ(tabImage->sprite, "Sprites/UI/SideTabOpen") << "its arrow turns back to the edge";

  // The second press slides them back.
  shop.tap(std::string(kMenu) + "/Tab");
  shop.seconds(0.5);
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(shop.icon(i)->localPosition().x, 120) << kIcons[i];
  EXPECT_TRUE(shop.tab()->interactable);
  EXPECT_EQ(tabImage->sprite, "Sprites/UI/SideTab");
}

TEST(SideMenuMoves, EachIconOpensItsScreenOverTheFloor) {
  const char* scenes[] = {"unit_organization", "enhancement", "map", "picture_book", "option"};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(scenes[i]);
    Menu shop;
    EXPECT_EQ(shop.sidebar()->hoursSaveNow, eng::kDateTimeMin) << "a fresh floor";
    EXPECT_EQ(shop.sidebar()->hoursSaveMinValue, eng::kDateTimeMin);

    shop.tap(std::string(kMenu) + "/Tab");
    shop.seconds(0.5);
    shop.tap(shop.icon(i));
    eng::DateTime left = shop.w.clock.now();
    EXPECT_EQ(shop.sidebar()->hoursSaveNow, left);
    EXPECT_THAT(shop.sceneNames(), ElementsAre("main_game")) << "behind the cover first";
    shop.seconds(0.8);
    EXPECT_THAT(shop.sceneNames(), ElementsAre("main_game", scenes[i]));
    EXPECT_EQ(shop.w.rt.activeScene()->name(), scenes[i]);
    EXPECT_FALSE(shop.at(testsupport::ShopWorld::kCtrl)->activeSelf());
    shop.seconds(0.5);
    for (int k = 0; k < 5; ++k)
      EXPECT_FLOAT_EQ(shop.icon(k)->localPosition().x, 120) << "the menu closed behind the move";
    EXPECT_TRUE(shop.tab()->interactable);

    shop.seconds(20);
    shop.tap("MenuCanvas_" + std::string(scenes[i]) + "/BackButton");
    shop.frames(2);
    EXPECT_THAT(shop.sceneNames(), ElementsAre("main_game"));
    EXPECT_TRUE(shop.at(testsupport::ShopWorld::kCtrl)->activeSelf());
    EXPECT_EQ(shop.sidebar()->hoursSaveNow, left) << "the departure is kept";
    EXPECT_NE(shop.sidebar()->hoursSaveNow, shop.sidebar()->hoursSaveMinValue);
  }
}

TEST(SideMenuMoves, RefusedWhileADialogHoldsTheFloor) {
  // A newly joined succubus is announced as soon as the floor runs.
  Menu shop({.stage = 4,
             .braves = std::vector<int>{},
             .succubi = std::vector<int>{1},
             .announceSuccubi = true});
  ASSERT_TRUE(shop.ctrl()->arrivalsHeld());
  shop.tap(std::string(kMenu) + "/Tab");
  shop.seconds(0.5);
  shop.tap(shop.icon(2));  // map
  shop.seconds(2);
  EXPECT_THAT(shop.sceneNames(), ElementsAre("main_game"));
  EXPECT_TRUE(shop.at(testsupport::ShopWorld::kCtrl)->activeSelf());
  EXPECT_EQ(shop.sidebar()->hoursSaveNow, eng::kDateTimeMin);
}

TEST(SideMenuMoves, AnIconTappedJustBeforeANewcomerArrivesNeverLeavesTheFloorHeld) {
  // A newcomer's first arrival raises her dialog. Tapped anywhere in the last moments before
  // it, the icon's move must not strand that dialog while the floor is switched off.
  const testsupport::ShopState state{.stage = 2,
                                     .braves = std::vector<int>{1},
                                     .succubi = std::vector<int>{1},
                                     .announceBraves = true};
  const char* dialog = "MainCanvas/MainCtrl/DialogNewCharacter";
  // When the arrival comes on an untouched floor (frames since the floor loaded).
  long long arrival = 0;
  {
    Menu shop(state);
    auto* d = shop.at(dialog)->getComponent<NewAdventurerDialog>();
    for (long long f = 0; f < 600 && d->isClosed; ++f) shop.frames();
    ASSERT_FALSE(d->isClosed);
    arrival = shop.w.rt.time().frameCount;
  }
  for (int before : {2, 5, 12, 20, 30, 40, 42, 45, 50}) {  // frames before the arrival
    SCOPED_TRACE(std::to_string(before) + " frames before the arrival");
    Menu shop(state);
    auto* d = shop.at(dialog)->getComponent<NewAdventurerDialog>();
    shop.tap(std::string(kMenu) + "/Tab");
    while (shop.w.rt.time().frameCount < arrival - before) shop.frames();
    shop.tap(shop.icon(3));  // the picture book; the tap lands a frame later
    shop.seconds(1.5);
    ASSERT_THAT(shop.sceneNames(), ElementsAre("main_game", "picture_book"));
    shop.tap("MenuCanvas_picture_book/BackButton");
    shop.seconds(1);

    // Back on the floor the newcomer comes (if she has not yet), and her dialog closes.
    for (int f = 0; f < 600 && d->isClosed; ++f) shop.frames();
    ASSERT_FALSE(d->isClosed) << "the newcomer's dialog opens";
    shop.seconds(1.5);
    shop.tap(std::string(dialog) + "/Panel/CloseButton");
    shop.seconds(0.5);
    EXPECT_TRUE(d->isClosed);
    EXPECT_FALSE(shop.named("MaskWindow")->activeSelf());
    EXPECT_FALSE(shop.ctrl()->arrivalsHeld());
    const int table = shop.waitSeated();
    ASSERT_GE(table, 0) << "guests come";
    shop.serve(1, table);
    EXPECT_FALSE(shop.drop(table)->canSlotSet) << "a drop serves";
  }
}

TEST(SideMenuMoves, NothingMovesWhileAnotherScreenIsOpen) {
  Menu shop;
  shop.tap(std::string(kMenu) + "/Tab");
  shop.seconds(0.5);
  shop.tap(shop.icon(4));
  shop.seconds(1.5);
  ASSERT_THAT(shop.sceneNames(), ElementsAre("main_game", "option"));
  shop.sidebar()->toMoveMap();  // the shop controller is off
  shop.seconds(2);
  EXPECT_THAT(shop.sceneNames(), ElementsAre("main_game", "option"));
}

}  // namespace
