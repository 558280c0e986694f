// The stage loop on the real shop floor: the clear board and its way to the story, what entering
// a stage does (music, tutorial progress, the opening story), the new succubi announced one by
// one, and the stamina regained during a trip to a menu screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "game/data/CommonFunction.h"
#include "game/data/UserData.h"
#include "game/navigation/MenuSidebar.h"
#include "game/screens/AdventureCtrl.h"
#include "game/shop/MainGameCtrl.h"
#include "game/shop/NewSuccubusDialog.h"
#include "game/shop/TutorialDialog.h"
#include "tests/support/ShopWorld.h"

namespace {

using ::testing::ElementsAre;

constexpr const char* kBoard = "MainCanvas/MainCtrl/StageClearBoard";
constexpr const char* kTutorial = "MainCanvas/MainCtrl/DialogSliding";
constexpr const char* kSuccubusDialog = "MainCanvas/MainCtrl/DialogNewSuccubus";

// ------------------------------------------------------------------ the clear board

TEST(StageLoopClear, TheBoardShowsOnceWhenTheFloorsGoldReachesTheTarget) {
  testsupport::ShopWorld shop;
  shop.enter({.stage = 2, .money = 17500, .target = 18000, .braves = std::vector<int>{}});
  shop.frames();
  eng::Object* board = shop.at(kBoard);
  ASSERT_NE(board, nullptr);
  EXPECT_FALSE(board->activeSelf());

  shop.ctrl()->bankPayment(400);  // 17,900: not yet
  shop.frames();
  EXPECT_FALSE(board->activeSelf());
  shop.ctrl()->bankPayment(200);
  shop.frames();
  EXPECT_TRUE(board->activeSelf());
  EXPECT_EQ(shop.text(std::string(kBoard) + "/Board/StageClearText"), "18100G\n 目標金額達成");
  EXPECT_EQ(shop.plays("CLEAR_SE"), 1);

  // Put away, it does not come back for further payments while this floor runs.
  board->setActive(false);
  shop.ctrl()->bankPayment(5000);
  shop.seconds(1);
  EXPECT_FALSE(board->activeSelf());
  EXPECT_EQ(shop.plays("CLEAR_SE"), 1);
}

TEST(StageLoopClear, OnEntryTheBoardShowsIfTheTargetIsMetExceptInTheLastStage) {
  struct Case {
    int stage;
    int money;
    bool shown;
  };
  // A restart on a cleared stage shows it again; the last stage has no clear.
  for (Case c : {Case{3, 40000, true}, Case{3, 34999, false}, Case{10, 2000000000, false}}) {
    SCOPED_TRACE("stage id " + std::to_string(c.stage) + ", " + std::to_string(c.money) + "G");
    testsupport::ShopWorld shop;
    shop.enter({.stage = c.stage, .money = c.money, .target = 35000, .braves = std::vector<int>{}});
    shop.frames(3);
    EXPECT_EQ(shop.at(kBoard)->activeSelf(), c.shown);
  }
}

TEST(StageLoopClear, TheBoardsButtonPlaysTheStagesStory) {
  testsupport::ShopWorld shop;
  shop.enter({.stage = 3, .money = 40000, .braves = std::vector<int>{}});
  shop.frames();
  CommonFunction::instance()->doNotMove = true;  // left over from an ad bonus story
  shop.tap(std::string(kBoard) + "/Board/StoryButton");
  shop.frames(2);
  EXPECT_THAT(shop.sceneNames(), ElementsAre("adventure"));
  EXPECT_EQ(CommonFunction::instance()->adventureId, 3);
  EXPECT_EQ(CommonFunction::instance()->whereFromAdventureWithIs, "main_game");
  EXPECT_FALSE(CommonFunction::instance()->doNotMove);
}

// ------------------------------------------------------------------ entering a stage

TEST(StageLoopEntry, MusicAndTutorialFollowTheStageAndTheProgress) {
  struct Case {
    int stage;
    int before;
    const char* music;
    int after;
    bool tutorial;
  };
  for (Case c : {Case{2, -1, "STAGE101_BGM", 0, true}, Case{3, -1, "STAGE102_BGM", -1, false},
                 Case{4, 1, "STAGE103_BGM", 2, true}, Case{4, 2, "STAGE103_BGM", 2, false},
                 Case{5, 2, "STAGE104_BGM", 3, true}, Case{6, 3, "STAGE105_BGM", 4, false},
                 Case{8, 5, "STAGE107_BGM", 6, false}, Case{9, 6, "STAGE108_BGM", 7, true},
                 Case{10, 7, "STAGE109_BGM", 8, true}}) {
    SCOPED_TRACE("stage id " + std::to_string(c.stage) + ", progress " + std::to_string(c.before));
    testsupport::ShopWorld shop;
    shop.enter({.stage = c.stage, .tutorial = c.before, .braves = std::vector<int>{}});
    shop.frames();
    EXPECT_TRUE(shop.sounding(c.music));
    EXPECT_EQ(shop.player().stamina_magnification, c.after);
    EXPECT_EQ(shop.savedPlayer()->stamina_magnification, c.after);
    auto* tutorial = shop.at(kTutorial)->getComponent<TutorialDialog>();
    EXPECT_EQ(shop.at(kTutorial)->activeSelf(), c.tutorial);
    EXPECT_EQ(tutorial->isClosed, !c.tutorial);
    EXPECT_EQ(shop.ctrl()->arrivalsHeld(), c.tutorial);
  }
}

TEST(StageLoopEntry, TheFirstStartGoesStraightToTheOpeningStoryAndThenToStageOne) {
  testsupport::ShopWorld shop;
  shop.startGame();  // the authored state: only the opening is open, progress −1
  shop.w.rt.loadSceneAsync("main_game");
  shop.frames(2);
  EXPECT_THAT(shop.sceneNames(), ElementsAre("adventure"));
  EXPECT_EQ(CommonFunction::instance()->adventureId, 1);

  // Read through to its end, a tap at a time: each tap shows the whole line or goes on.
  auto* story = shop.component<AdventureCtrl>();
  ASSERT_NE(story, nullptr);
  const std::size_t lines = story->storyDetaList.size();
  EXPECT_GE(lines, 1u);
  int taps = 0;
  for (; taps < 1000 && shop.sceneNames() == std::vector<std::string>{"adventure"}; ++taps) {
    shop.tap("AdventureCanvas/StoryCtrl/TapArea");
    shop.frames();
  }
  EXPECT_GE(taps, int(lines)) << "one tap a line at least";
  EXPECT_LE(taps, 2 * int(lines));

  // The story's end opens stage 1 and brings the floor back.
  shop.frames(2);
  ASSERT_THAT(shop.sceneNames(), ElementsAre("main_game"));
  EXPECT_EQ(CommonFunction::instance()->openedStageData().back()->id, 2);
  EXPECT_TRUE(shop.sounding("STAGE101_BGM"));
  EXPECT_EQ(shop.savedPlayer()->stamina_magnification, 0);
  EXPECT_TRUE(shop.at(kTutorial)->activeSelf());
  EXPECT_EQ(shop.at(kTutorial + std::string("/MainArea/ExplanationImage"))
                ->getComponent<eng::Image>()
                ->sprite,
            "Sprites/Tutorial/T0_1");
}

// ------------------------------------------------------------------ new succubi

TEST(StageLoopSuccubi, NewSuccubiAreAnnouncedOneAtATimeAfterTheTutorial) {
  testsupport::ShopWorld shop;
  shop.enter({.stage = 3,
              .tutorial = 0,
              .braves = std::vector<int>{},
              .succubi = std::vector<int>{1, 3},
              .announceSuccubi = true});
  auto* dialog = shop.at(kSuccubusDialog)->getComponent<NewSuccubusDialog>();
  const auto& rows = UserData::instance()->succubus;
  shop.seconds(2);
  EXPECT_TRUE(dialog->isClosed) << "the tutorial is finished first";
  EXPECT_FALSE(shop.savedRow("0SUCCUBUS")->new_opening);

  for (int i = 0; i < 10 && shop.at(kTutorial)->activeSelf(); ++i) {
    shop.tap(std::string(kTutorial) + "/NextImage");
    shop.frames();
  }
  ASSERT_FALSE(shop.at(kTutorial)->activeSelf());
  shop.frames();
  EXPECT_FALSE(dialog->isClosed);
  EXPECT_EQ(dialog->succubusName->text, rows[0].name);
  EXPECT_TRUE(shop.savedRow("0SUCCUBUS")->new_opening);
  EXPECT_FALSE(shop.savedRow("2SUCCUBUS")->new_opening);
  EXPECT_TRUE(shop.ctrl()->arrivalsHeld());

  // Closed once its entry has played; the next one follows half a second later.
  shop.seconds(2);
  shop.tap(std::string(kSuccubusDialog) + "/Stage/CloseButton");
  shop.seconds(0.45);
  EXPECT_FALSE(dialog->isClosed);
  EXPECT_EQ(dialog->succubusName->text, rows[0].name);
  shop.seconds(0.1);
  EXPECT_FALSE(dialog->isClosed);
  EXPECT_EQ(dialog->succubusName->text, rows[2].name);
  EXPECT_TRUE(shop.savedRow("2SUCCUBUS")->new_opening);

  shop.seconds(2);
  shop.tap(std::string(kSuccubusDialog) + "/Stage/CloseButton");
  shop.seconds(0.6);
  EXPECT_TRUE(dialog->isClosed);
  EXPECT_FALSE(shop.ctrl()->arrivalsHeld());
}

// ------------------------------------------------------------------ back from a menu screen

struct Trip : testsupport::ShopWorld {
  // Leaves through the side menu for the options screen, stays `away` seconds in all (counted
  // from the press on the icon) and comes back with the screen's back button.
  void trip(double away) {
    tap("MainCanvas/SideMenu/Tab");
    seconds(0.5);
    tap("MainCanvas/SideMenu/SideIcon/OptionIcon");
    double left = w.clock.realtimeSinceStartup();
    seconds(1.5);
    ASSERT_THAT(sceneNames(), ElementsAre("main_game", "option"));
    ASSERT_FALSE(at(kCtrl)->activeSelf());
    w.clock.advance(away + 0.01 - (w.clock.realtimeSinceStartup() - left));
    tap("MenuCanvas_option/BackButton");
  }
  std::string recovery() { return text("MainCanvas/TopField/StatusBar/UpToStaminaRecovery"); }
};

TEST(StageLoopReturn, StaminaRegainedWhileAwayAndTheCountdownLeft) {
  struct Case {
    double away;
    int points;
    int countdown;  // seconds to the next point on return
  };
  for (Case c :
       {Case{10, 0, 10}, Case{45, 1, 15}, Case{60, 1, 30}, Case{61, 2, 1}, Case{300, 9, 30}}) {
    SCOPED_TRACE("away " + std::to_string(int(c.away)) + " s");
    Trip shop;
    shop.enter({.stage = 3, .stamina = 5, .staminaLimit = 10, .braves = std::vector<int>{}});
    shop.trip(c.away);
    ASSERT_TRUE(shop.at(testsupport::ShopWorld::kCtrl)->activeSelf());
    EXPECT_EQ(shop.player().stamina_now, 5 + c.points) << "no cap";
    EXPECT_EQ(shop.savedPlayer()->stamina_now, 5 + c.points);
    shop.frames();
    if (5 + c.points >= 10) {
      EXPECT_EQ(shop.recovery(), "スタミナMAX");
    } else {
      // The label shows whole seconds left after this frame; a point comes when it reaches 0.
      EXPECT_EQ(shop.recovery(), "回復まで" + std::to_string(c.countdown - 1) + "秒");
      EXPECT_EQ(shop.player().stamina_now, 5 + c.points + (c.countdown == 1 ? 1 : 0));
    }
  }
}

TEST(StageLoopReturn, StaminaAboveTheLimitIsSetBackAtTheNextReturn) {
  Trip shop;
  shop.enter({.stage = 3, .stamina = 5, .staminaLimit = 10, .braves = std::vector<int>{}});
  shop.trip(300);
  EXPECT_EQ(shop.player().stamina_now, 14);
  shop.seconds(1);
  shop.trip(5);
  EXPECT_EQ(shop.player().stamina_now, 10);
  EXPECT_EQ(shop.savedPlayer()->stamina_now, 10);
  shop.player().stamina_now = 9;
  shop.frames();
  EXPECT_EQ(shop.recovery(), "回復まで29秒") << "the countdown restarts at 30";
}

}  // namespace
