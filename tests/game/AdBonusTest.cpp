// The ad-bonus dialog on the real shop floor: a drop short of stamina opens it, its texts follow
// the bonus table, and a rewarded view (watched through the network's real overlay) refills and
// raises stamina, claims the bonus, saves, and may bring a succubus with her arrival story.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdNetwork.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/net/Reachability.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ads/AdBonusDialog.h"
#include "game/ads/AdVideoStatus.h"
#include "game/data/CommonFunction.h"
#include "game/data/UserData.h"
#include "game/shop/NewSuccubusDialog.h"
#include "tests/support/ShopWorld.h"

namespace {

constexpr const char* kDialog = "MainCanvas/MainCtrl/DialogAdvertising";
constexpr const char* kWatch = "MainCanvas/MainCtrl/DialogAdvertising/Panel/WatchButton";

struct Floor : testsupport::ShopWorld {
  int table = -1;

  eng::ads::RewardBasedVideoAd& video() {
    return w.rt.service<eng::ads::AdNetwork>().rewardBasedVideo();
  }
  AdBonusDialog* dialog() { return at(kDialog)->getComponent<AdBonusDialog>(); }
  std::vector<MasterData::Param>& bonus() { return UserData::instance()->bonus; }
  // The saved copy of bonus row `row` (from 0).
  std::optional<MasterData::Param> savedBonus(int row) {
    return savedRow(std::to_string(row) + "BONUS");
  }

  // The floor of stage id 5 with no stamina; `prepare` changes the live rows first. Waits for
  // the rewarded video to load and for a guest to sit.
  template <class Prepare>
  void open(int claimed, Prepare prepare) {
    enterWith({.stage = 5, .stamina = 0, .braves = std::vector<int>{1}}, [&] {
      for (int i = 0; i < int(bonus().size()); ++i) bonus()[i].opening = i < claimed;
      prepare();
      UserData::instance()->setBonus();
    });
    table = waitSeated();
    ASSERT_GE(table, 0);
    for (int i = 0; i < 120 && !video().isLoaded(); ++i) frames();
  }
  void open(int claimed) {
    open(claimed, [] {});
  }
  // The drop the stamina does not cover.
  void refuse() {
    serve(1, table);
    frames();
  }
  // Watches the video to its end and closes it.
  void watch() {
    tap(kWatch);
    frames();
    ASSERT_TRUE(video().showing());
    seconds(5.1);
    ASSERT_TRUE(video().playedToEnd());
    eng::Object* close = video().overlay()->getComponentInChildren<eng::Button>()->object();
    for (eng::Button* b : video().overlay()->getComponentsInChildren<eng::Button>())
      if (b->object()->name() == "CloseButton") close = b->object();
    tap(close);
    frames(2);
  }
  static std::string textOf(const eng::Ref<eng::Label>& l) { return l ? l->text : "<none>"; }
  std::string lead() { return text(std::string(kDialog) + "/Panel/LeadText"); }
  std::string watchText() { return text(std::string(kWatch) + "/Label"); }
  std::string adTimes() { return textOf(dialog()->adTimes); }
  std::string bonusText() { return textOf(dialog()->bonusText); }
  std::string nextText() { return textOf(dialog()->nextBonusText); }
};

std::string lines(const MasterData::Param& row) {
  return "最大スタミナ全回復\n" + row.explain + "\n" + row.profession;
}

TEST(AdBonusDialog, TheCounterAndTextsShowTheNextBonusAndTheOneAfter) {
  struct Case {
    const char* what;
    int claimed;
    bool lastOpen;  // the last row is unclaimed too
    std::string adTimes;
    int bonusRow, nextRow;  // -1: none
  };
  const Case cases[] = {
      {"a fresh save", 0, false, "1回目 BONUS", 0, 1},
      {"two claimed", 2, false, "3回目 BONUS", 2, 3},
      {"the last unclaimed row before the thank-you row", 14, false, "15回目 BONUS", 14, 15},
      {"the last row is next: nothing after it", 15, true, "16回目 BONUS", 15, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Floor f;
    f.open(c.claimed, [&] {
      if (c.lastOpen) f.bonus().back().opening = false;
    });
    f.refuse();
    ASSERT_FALSE(f.dialog()->isClosed);
    EXPECT_FALSE(f.dialog()->complete);
    EXPECT_EQ(f.adTimes(), c.adTimes);
    EXPECT_EQ(f.bonusText(), lines(f.bonus()[c.bonusRow]));
    EXPECT_EQ(f.nextText(), c.nextRow < 0 ? "" : lines(f.bonus()[c.nextRow]));
  }
  // The authored first bonus, word for word.
  Floor f;
  f.open(0);
  f.refuse();
  EXPECT_EQ(f.bonusText(), "最大スタミナ全回復\n最大スタミナ＋1\nリリムの手作りクッキー");
}

TEST(AdBonusDialog, ARewardedViewRaisesTheMaximumRefillsClaimsAndSaves) {
  for (int raise : {1, 5}) {
    SCOPED_TRACE("attribute " + std::to_string(raise));
    Floor f;
    f.open(2, [&] {
      MasterData::Param& row = f.bonus()[2];
      row.id = 3;
      row.attribute = raise;
      row.number1 = 0;
    });
    f.refuse();
    ASSERT_EQ(f.adTimes(), "3回目 BONUS");
    f.watch();
    EXPECT_EQ(f.player().stamina_limit, 10 + raise);
    EXPECT_EQ(f.player().stamina_now, 10 + raise);
    EXPECT_TRUE(f.bonus()[2].opening);
    EXPECT_FALSE(f.bonus()[3].opening) << "one row per view";
    ASSERT_TRUE(f.savedBonus(2));
    EXPECT_TRUE(f.savedBonus(2)->opening);
    EXPECT_FALSE(f.savedBonus(3)->opening);
    EXPECT_EQ(f.savedPlayer()->stamina_limit, 10 + raise);
    EXPECT_EQ(f.savedPlayer()->stamina_now, 10 + raise);
    EXPECT_TRUE(f.dialog()->isClosed) << "the dialog slides out";
    EXPECT_EQ(f.w.rt.sceneByName("adventure"), nullptr) << "no one joins: no story";

    // The next refused drop shows the next bonus; the stamina now serves, so empty it.
    f.player().stamina_now = 0;
    f.seconds(1);
    f.refuse();
    EXPECT_EQ(f.adTimes(), "4回目 BONUS");
  }
}

TEST(AdBonusDialog, ABonusThatBringsASuccubusPlaysHerArrivalStoryAndOpensNoStage) {
  Floor f;
  f.open(2);  // row 3 brings ココ (succubus 10)
  MasterData::Param& koko = f.succubus(10);
  ASSERT_EQ(f.bonus()[2].number1, 10);
  ASSERT_FALSE(koko.opening);
  std::vector<bool> stages;
  for (const MasterData::Param& r : UserData::instance()->story) stages.push_back(r.opening);

  f.refuse();
  f.watch();
  EXPECT_TRUE(koko.opening);
  EXPECT_TRUE(f.savedRow("9SUCCUBUS")->opening);
  EXPECT_TRUE(f.savedBonus(2)->opening);
  CommonFunction* common = CommonFunction::instance();
  EXPECT_EQ(common->adventureId, int(koko.number3) + 100);
  EXPECT_EQ(common->whereFromAdventureWithIs, "main_game");
  EXPECT_TRUE(common->doNotMove);
  ASSERT_NE(f.w.rt.sceneByName("adventure"), nullptr) << "her story plays at once";
  EXPECT_EQ(f.w.rt.sceneByName("main_game"), nullptr);

  // Skipped to its end, the story returns to the floor and opens nothing.
  f.frames(30);
  ASSERT_NE(f.at("AdventureCanvas/StoryCtrl/SkipButton"), nullptr);
  f.tap("AdventureCanvas/StoryCtrl/SkipButton");
  f.frames(2);
  ASSERT_NE(f.at("AdventureCanvas/StoryCtrl/DialogBoxYseNo(Clone)/ImageDialog/DecisionButton"),
            nullptr);
  f.tap("AdventureCanvas/StoryCtrl/DialogBoxYseNo(Clone)/ImageDialog/DecisionButton");
  f.frames(3);
  ASSERT_NE(f.w.rt.sceneByName("main_game"), nullptr);
  std::vector<bool> after;
  for (const MasterData::Param& r : UserData::instance()->story) after.push_back(r.opening);
  EXPECT_EQ(after, stages);
  // Back on the floor she is announced like anyone who joins.
  bool announced = false;
  for (int i = 0; i < 600 && !announced; ++i) {
    f.frames();
    auto* d = f.component<NewSuccubusDialog>();
    announced = d && !d->isClosed;
  }
  EXPECT_TRUE(announced);
}

TEST(AdBonusDialog, WithEveryBonusClaimedEachPressAddsOneAndRefillsWithoutAVideo) {
  Floor f;
  f.open(1000);
  f.refuse();
  ASSERT_TRUE(f.dialog()->complete);
  EXPECT_EQ(f.adTimes(), "いっぱい見ました回");
  EXPECT_EQ(f.bonusText(), "最大スタミナ全回復\n最大スタミナ1増加");
  EXPECT_EQ(f.nextText(), "") << "no bonus is left to announce";
  EXPECT_EQ(f.lead(), AdVideoStatus::kComplete) << "no video is shown: the dialog says so";
  EXPECT_EQ(f.watchText(), AdVideoStatus::kTake);

  // Two presses before the slide-out has moved the button give one point: the second finds
  // the dialog on its way out.
  eng::Button* watch = f.at(kWatch)->getComponent<eng::Button>();
  ASSERT_NE(watch, nullptr);
  watch->onClick.invoke();
  watch->onClick.invoke();
  f.frames();
  EXPECT_FALSE(f.video().showing());
  EXPECT_TRUE(f.dialog()->isClosed);
  EXPECT_EQ(f.player().stamina_limit, 11);
  EXPECT_EQ(f.player().stamina_now, 11);
  EXPECT_EQ(f.savedPlayer()->stamina_limit, 11);

  f.seconds(1);
  f.player().stamina_now = 0;
  f.refuse();
  ASSERT_FALSE(f.dialog()->isClosed);
  f.tap(kWatch);
  f.frames();
  EXPECT_EQ(f.player().stamina_limit, 12);
  EXPECT_EQ(f.player().stamina_now, 12);
}

TEST(AdBonusDialog, WithNoVideoLoadedTheWatchButtonDoesNothingUntilOneHasLoaded) {
  Floor f;
  f.w.rt.service<eng::Reachability>().force(false);
  f.open(0);
  ASSERT_FALSE(f.video().isLoaded());
  f.refuse();
  EXPECT_EQ(f.lead(), AdVideoStatus::kOffline);
  EXPECT_EQ(f.watchText(), AdVideoStatus::kWatch);
  eng::Button* watch = f.at(kWatch)->getComponent<eng::Button>();
  auto* face = f.at(kWatch)->getComponent<eng::Image>();
  EXPECT_FALSE(watch->interactable) << "no video can be shown: the button looks it";
  EXPECT_NE(face->color, eng::Color::white());
  f.tap(kWatch);
  f.frames(2);
  EXPECT_FALSE(f.video().showing());
  EXPECT_FALSE(f.dialog()->isClosed) << "the dialog stays as it was";
  EXPECT_FALSE(f.bonus()[0].opening);
  EXPECT_EQ(f.player().stamina_limit, 10);

  f.w.rt.service<eng::Reachability>().force(true);
  f.frames();
  EXPECT_EQ(f.lead(), AdVideoStatus::kLoading);
  EXPECT_FALSE(watch->interactable) << "still loading";
  f.seconds(2.2);
  ASSERT_TRUE(f.video().isLoaded());
  EXPECT_EQ(f.lead(), AdVideoStatus::kReady);
  EXPECT_TRUE(watch->interactable);
  EXPECT_EQ(face->color, eng::Color::white());
  f.watch();
  EXPECT_TRUE(f.bonus()[0].opening);
  EXPECT_EQ(f.player().stamina_limit, 11);
}

TEST(AdBonusDialog, AVideoClosedEarlyClaimsNothingAndLeavesTheDialogOpen) {
  Floor f;
  f.open(0);
  f.refuse();
  f.tap(kWatch);
  f.seconds(2);
  ASSERT_TRUE(f.video().showing());
  // The watch button under the overlay cannot be reached, nor can a second view start.
  f.tap(kWatch);
  f.dialog()->advertisingCloseSlideOut();
  f.frames();
  for (eng::Button* b : f.video().overlay()->getComponentsInChildren<eng::Button>())
    if (b->object()->name() == "CloseButton") f.tap(b->object());
  f.frames(2);
  EXPECT_FALSE(f.video().showing());
  EXPECT_FALSE(f.bonus()[0].opening);
  EXPECT_EQ(f.player().stamina_limit, 10);
  EXPECT_EQ(f.player().stamina_now, 0);
  EXPECT_FALSE(f.dialog()->isClosed);

  // The next full view claims exactly one row.
  f.seconds(1.2);
  f.watch();
  int claimed = 0;
  for (const MasterData::Param& r : f.bonus()) claimed += r.opening;
  EXPECT_EQ(claimed, 1);
  EXPECT_TRUE(f.bonus()[0].opening);
}

TEST(AdBonusDialog, ARewardThatComesAfterTheFloorHasGoneIsStillSavedWhole) {
  Floor f;
  f.open(2);  // row 3 brings ココ
  f.refuse();
  f.tap(kWatch);
  f.frames();
  ASSERT_TRUE(f.video().showing());
  // The floor goes while the video plays: the dialog that asked is no more.
  f.w.rt.loadSceneAsync("title");
  f.frames(2);
  ASSERT_EQ(f.w.rt.sceneByName("main_game"), nullptr);
  f.seconds(5);
  for (eng::Button* b : f.video().overlay()->getComponentsInChildren<eng::Button>())
    if (b->object()->name() == "CloseButton") f.tap(b->object());
  f.frames(2);

  EXPECT_TRUE(f.savedBonus(2)->opening);
  EXPECT_EQ(f.savedPlayer()->stamina_limit, 11);
  EXPECT_EQ(f.savedPlayer()->stamina_now, 11);
  EXPECT_TRUE(f.savedRow("9SUCCUBUS")->opening);
  EXPECT_NE(f.w.rt.sceneByName("adventure"), nullptr) << "her story still plays";
}

TEST(AdBonusDialog, AViewWhoseBonusWasClaimedMeanwhileGivesWhatTheLastBonusesGive) {
  Floor f;
  f.open(15, [&] { f.bonus().back().opening = false; });  // only the last row is left
  f.refuse();
  f.tap(kWatch);
  f.frames();
  ASSERT_TRUE(f.video().showing());
  // The row is claimed elsewhere while the video plays; the view still earns a point, and no
  // row's bonus is given twice.
  f.bonus().back().opening = true;
  const std::vector<MasterData::Param> before = f.bonus();
  f.seconds(5.1);
  for (eng::Button* b : f.video().overlay()->getComponentsInChildren<eng::Button>())
    if (b->object()->name() == "CloseButton") f.tap(b->object());
  f.frames(2);
  EXPECT_EQ(f.player().stamina_limit, 11);
  EXPECT_EQ(f.player().stamina_now, 11);
  EXPECT_EQ(f.savedPlayer()->stamina_limit, 11);
  for (std::size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(f.bonus()[i].opening, before[i].opening) << "row " << i;
  EXPECT_TRUE(f.dialog()->isClosed);
}

}  // namespace

TEST(AdBonusReward, NeverLowersStaminaGainedAboveTheMaximum) {
  // The dialog is up when the player leaves the app for ten minutes: the return pays twenty
  // points, past the maximum; the view that follows raises the maximum and takes none away.
  for (int claimed : {0, 1000}) {
    SCOPED_TRACE(claimed == 0 ? "a bonus row" : "every bonus claimed");
    Floor f;
    f.open(claimed);
    f.refuse();
    ASSERT_FALSE(f.dialog()->isClosed);
    f.background(600);
    f.frames();
    ASSERT_EQ(f.player().stamina_now, 20);
    if (claimed == 0) {
      f.watch();
    } else {
      f.tap(kWatch);
      f.frames();
    }
    EXPECT_TRUE(f.dialog()->isClosed);
    EXPECT_EQ(f.player().stamina_limit, 11);
    EXPECT_EQ(f.player().stamina_now, 20);
    EXPECT_EQ(f.savedPlayer()->stamina_now, 20);
  }
}
