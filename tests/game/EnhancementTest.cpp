// The enhancement screen on the real game: opened from the shop floor's side menu, driven by
// taps and drags on the fake clock; what it shows, what a level-up costs and saves, the scroll
// hints, the recollection stories and the way back to the floor.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollView.h"
#include "game/data/CommonFunction.h"
#include "game/screens/EnhancementCtrl.h"
#include "game/screens/SuccubusIconData.h"
#include "game/widgets/ConfirmBox.h"
#include "tests/support/ShopWorld.h"

namespace {

using eng::Object;

// Each test builds a Screen, a shop world that has already walked from the floor to the
// enhancement screen, and acts on it mostly by tapping objects found by path. The usual path is
// choose an icon, press level-up, answer the question, then close the result window, which at
// certain levels starts a story scene. Checks read the labels on screen, the live rows in UserData
// and the saved copies, so a change that reaches only one of them is caught. Nothing moves until
// frames() or seconds() advances the world, so the waits between steps are part of each scenario.
constexpr const char* kRoot = "MenuCanvas_enhancement";
constexpr const char* kPanel = "MenuCanvas_enhancement/DetailPanel/Char";
constexpr const char* kResult = "MenuCanvas_enhancement/PowerUpUI/Window";
constexpr const char* kDialog = "MenuCanvas_enhancement/DialogBoxYseNo(Clone)";

// Holds the steps the tests share. The helpers that use screen() or at() without a null check need
// the enhancement scene to be loaded, so they cannot be called after the back button has closed
// it.
struct Screen : testsupport::ShopWorld {
  // The floor in `state`, then the side menu's enhancement icon. The stage's target is out of
  // reach unless the test sets one, or its clear board would hold the floor.
  explicit Screen(testsupport::ShopState state = {.stage = 5}) {
    if (!state.target) state.target = 100000000;
    enter(state);
    frames();
    open();
  }
  void open() {
    tap("MainCanvas/SideMenu/Tab");
    // The icon sits inside the side menu, so the menu gets time to open before the next tap; the
    // longer wait after that lets the new screen come up.
    seconds(0.5);
    tap("MainCanvas/SideMenu/SideIcon/EnhanceIcon");
    seconds(2);
  }
  EnhancementCtrl* screen() {
    Object* o = at(kRoot);
    return o ? o->getComponent<EnhancementCtrl>() : nullptr;
  }
  // Searches by the id in the icon's data and not by position, because the icons need not stand in
  // id order or start from a full set.
  Object* icon(int succubusId) {
    for (const auto& icon : screen()->icons())
      if (icon && icon->succubusData && icon->succubusData->id == succubusId) return icon->object();
    return nullptr;
  }
  void choose(int succubusId) {
    // A failed ASSERT leaves only choose(), not the test that called it, so later expectations
    // still run and may fail as a consequence.
    ASSERT_NE(icon(succubusId), nullptr) << "no icon for succubus " << succubusId;
    tap(icon(succubusId));
    frames();
  }
  bool covered() { return at(std::string(kPanel) + "/StrengthenButtonMask")->activeSelf(); }
  // The dialog is in the tree only while a question is open, so finding it is the answer. The
  // cover and the result window stay in the tree and are switched on and off, hence activeSelf()
  // for those.
  bool asking() { return at(kDialog) != nullptr; }
  // Makes no claim that a question follows: tests also use it to show that a covered button
  // ignores the tap.
  void pressLevelUp() {
    tap(std::string(kPanel) + "/StrengthenButton");
    frames();
  }
  void answerYes() {
    tap(std::string(kDialog) + "/ImageDialog/DecisionButton");
    frames();
  }
  // Works only with a succubus chosen and the button uncovered; otherwise there is no dialog to
  // answer.
  void levelUp() {
    pressLevelUp();
    answerYes();
  }
  void closeResult() {
    tap(std::string(kResult) + "/CloseButton");
    // Callers look for the story scene as soon as this returns, so the frames that bring it up are
    // run here.
    frames(2);
  }
  bool resultShown() { return at("MenuCanvas_enhancement/PowerUpUI")->activeSelf(); }
  // Returns the label's text, not a number. "Experience" shows the level: a level 4 succubus reads
  // "4".
  std::string stat(const char* name) {
    return text(std::string(kPanel) + "/NowStatus/" + name + "/point");
  }
  // The succubus at `level` with her row as a level-up to it would have left it.
  void setLevel(int succubusId, int level) {
    MasterData::Param& s = succubus(succubusId);
    // Rows count from zero, so level 4 is lvDesign[3] and the level must be at least 1. The row's
    // number1 becomes exp_limit, the price of the next level. Tests call this before choose(), so
    // the panel is filled from the new values.
    const MasterData::Param& row = UserData::instance()->lvDesign[std::size_t(level - 1)];
    s.level_now = level;
    s.exp_limit = row.number1;
    s.skill_now = row.number2;
    s.money_magnification = row.number3;
    s.stamina_magnification = row.number4;
  }
  void readStoryToTheEnd() {
    // The cap of 200 taps keeps a story that never ends from hanging the run; the caller's next
    // checks then fail instead. With no story open the loop does nothing.
    for (int i = 0; i < 200 && w.rt.sceneByName("adventure"); ++i) {
      tap("AdventureCanvas/StoryCtrl/TapArea");
      frames(2);
    }
    frames(2);
  }
};

TEST(EnhancementCostLine, ShowsThePriceAndCoversTheButtonWhenItCannotBeBought) {
  struct Case {
    const char* what;
    int level;
    int limit;
    int money;
    const char* line;  // "%s" stands for the price
    bool covered;
  };
  // The first case has far more gold than it needs, so only the level limit can cover the button.
  // The other three sit around the level 4 price of 3,640: 3,639 is refused, 3,640 is enough.
  const Case cases[] = {
      {"highest level", 30, 30, 999999, "レベルが最大です", true},
      {"gold short by one", 4, 30, 3639,
       "次のレベルまで...\n3,640G\n<color=#ff0000>Gが足りません</color>", true},
      {"gold to spare", 4, 30, 5000, "次のレベルまで...\n3,640G", false},
      {"exactly the price", 4, 30, 3640, "次のレベルまで...\n3,640G", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Screen s({.stage = 5, .money = c.money});
    EXPECT_TRUE(s.covered()) << "covered before anyone is chosen";
    EXPECT_TRUE(s.at(std::string(kPanel) + "/Hint")->activeSelf());
    s.pressLevelUp();
    EXPECT_FALSE(s.asking()) << "the cover takes the tap before the first choice";

    s.setLevel(3, c.level);
    // setLevel() leaves level_limit alone, so the cap has to be set separately, and before the
    // choice that fills the panel.
    s.succubus(3).level_limit = c.limit;
    s.choose(3);
    EXPECT_EQ(s.text(std::string(kPanel) + "/CharStatus/Text"), c.line);
    EXPECT_EQ(s.text(std::string(kPanel) + "/CharText"), s.succubus(3).name);
    EXPECT_TRUE(s.at(std::string(kPanel) + "/CharImage")->activeSelf());
    EXPECT_FALSE(s.at(std::string(kPanel) + "/Hint")->activeSelf()) << "her picture stands there";
    EXPECT_EQ(s.covered(), c.covered);
    // Compares addresses: the screen must point at the live row, not at a copy that would go stale
    // after a level-up.
    EXPECT_EQ(s.screen()->selectingData(), &s.succubus(3));
    s.pressLevelUp();
    EXPECT_EQ(s.asking(), !c.covered) << "only an uncovered button asks";
    // Covered cases end here. Those that go on are both at level 4, which is why the texts and the
    // price below can be fixed.
    if (!s.asking()) continue;
    EXPECT_EQ(s.text(std::string(kDialog) + "/ImageDialog/Text"),
              "<size=50>Lv4 → 5</size>\n\n\nGを3,640消費します。\nよろしいですか？");
    s.answerYes();
    // 5,000 leaves 1,360 and 3,640 leaves exactly 0.
    EXPECT_EQ(s.player().money, c.money - 3640);
    EXPECT_EQ(s.text("MenuCanvas_enhancement/TitleBand/MoneyPlate/MoneyTexts"),
              CommonFunction::withComma(c.money - 3640));
  }
}

TEST(EnhancementLevelUp, CopiesTheLevelRowPaysTheOldPriceAndSavesBoth) {
  Screen s({.stage = 5, .money = 100000});
  s.setLevel(3, 4);
  s.choose(3);
  EXPECT_EQ(s.stat("Experience"), "4");
  EXPECT_EQ(s.stat("Profit"), "1.3");
  s.levelUp();

  const MasterData::Param& row = UserData::instance()->lvDesign[4];  // level 5's row
  const MasterData::Param& her = s.succubus(3);
  EXPECT_EQ(her.level_now, 5);
  // Before the level-up exp_limit was 3,640, from level 4's row. That value moves to exp_now while
  // exp_limit takes level 5's number1, so the price has to be read before the new row overwrites
  // it.
  EXPECT_EQ(her.exp_now, 3640) << "the price just paid";
  EXPECT_EQ(her.exp_limit, row.number1);
  EXPECT_EQ(her.skill_now, row.number2);
  EXPECT_FLOAT_EQ(her.money_magnification, row.number3);
  EXPECT_EQ(her.stamina_magnification, row.number4);
  EXPECT_EQ(s.player().money, 100000 - 3640);
  // Reads the save rather than memory; a level-up that forgot to store the player or the succubus
  // would pass the checks above and fail here.
  EXPECT_EQ(s.savedPlayer()->money, 100000 - 3640);
  auto saved = s.savedRow("2SUCCUBUS");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->level_now, 5);
  EXPECT_EQ(saved->exp_now, 3640);
  EXPECT_EQ(s.plays("LV_UP_SE"), 1);

  // The panel shows her new level and price; the result window compares.
  EXPECT_EQ(s.stat("Experience"), "5");
  EXPECT_EQ(s.stat("Profit"), "1.4");
  // The price is already the one for level 6, and the 96,360 gold left covers it, so there is no
  // red line.
  EXPECT_EQ(s.text(std::string(kPanel) + "/CharStatus/Text"), "次のレベルまで...\n4,340G");
  EXPECT_TRUE(s.resultShown());
  EXPECT_EQ(s.text(std::string(kResult) + "/LevelRow/Before"), "4");
  EXPECT_EQ(s.text(std::string(kResult) + "/LevelRow/After"), "5");
  EXPECT_EQ(s.text(std::string(kResult) + "/ProfitRow/Before"), "1.3");
  EXPECT_EQ(s.text(std::string(kResult) + "/ProfitRow/After"), "1.4");
  EXPECT_EQ(s.text(std::string(kResult) + "/CommunicationRow/After"), "1");
  EXPECT_EQ(s.text(std::string(kResult) + "/SuccubusName"), her.name);
  s.closeResult();
  EXPECT_FALSE(s.resultShown());
  EXPECT_EQ(s.w.rt.sceneByName("adventure"), nullptr) << "level 5 has no recollection";
}

TEST(EnhancementLevelUp, TheResultWindowAnnouncesEachSkillAtItsLevel) {
  struct Case {
    int to;  // the level reached
    bool news;
    bool second;
    bool third;
  };
  // The announcement belongs to the level-up that reaches 10 or 20 exactly, while the skill names
  // stay from then on. Levels 11 and 21 are there to show that the news is not repeated.
  const Case cases[] = {
      {9, false, false, false},
      {10, true, true, false},  // her first story level opens her second skill
      {11, false, true, false},
      {20, true, true, true},  // her second story level opens the third
      {21, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    Screen s({.stage = 5, .money = 1000000});
    const MasterData::Param& her = s.succubus(1);
    // The table above relies on story levels 10 and 20. If the master data changes, the test stops
    // here instead of failing in confusing ways further down.
    ASSERT_EQ(her.number2, 10);
    ASSERT_EQ(her.number4, 20);
    // Skill ids start at 1 and the table at 0, hence the minus one.
    const std::string second = UserData::instance()->skill[std::size_t(her.skll_id1 - 1)].name;
    const std::string third = UserData::instance()->skill[std::size_t(her.skll_id2 - 1)].name;
    s.setLevel(1, c.to - 1);
    s.choose(1);
    s.levelUp();
    EXPECT_EQ(s.text(std::string(kResult) + "/SkillGet"), c.news ? "スキルGET！！" : "");
    EXPECT_EQ(s.plays("SKILL_NEW_SE"), c.news ? 1 : 0);
    EXPECT_EQ(s.text(std::string(kResult) + "/SkillText2"), c.second ? second : "");
    EXPECT_EQ(s.text(std::string(kResult) + "/SkillText3"), c.third ? third : "");
  }
}

TEST(EnhancementLevelUp, TheWindowForAnotherSuccubusKeepsNoSkillLinesOfTheLast) {
  Screen s({.stage = 5, .money = 1000000});
  s.setLevel(1, 19);
  s.choose(1);
  s.levelUp();
  // Guards the test itself: if the first window had shown no third skill, finding empty lines
  // later would prove nothing.
  ASSERT_FALSE(s.text(std::string(kResult) + "/SkillText3").empty());
  s.closeResult();
  // Reaching level 20 starts a story when the window closes, and it lies over the screen, so it
  // must be finished before another icon can be tapped.
  s.readStoryToTheEnd();  // her second recollection
  s.choose(2);
  s.levelUp();
  EXPECT_EQ(s.text(std::string(kResult) + "/SkillText2"), "");
  EXPECT_EQ(s.text(std::string(kResult) + "/SkillText3"), "");
}

TEST(EnhancementLevelUp, DoublePressesLevelUpOnceAndChargeOnce) {
  Screen s({.stage = 5, .money = 100000});
  s.choose(1);
  auto& events = s.w.rt.service<eng::EventSystem>();
  auto doubleTap = [&](const std::string& path) {
    // The position is taken once, up front, because the first press may remove the object and the
    // later presses still have to land on the same spot.
    eng::Vec2 p = testsupport::ShopWorld::centre(*s.at(path));
    for (int i = 0; i < 2; ++i) {  // both within one frame, before the first one's effects
      events.pointerDown(p);
      events.pointerUp(p);
    }
    s.frames();
    events.pointerDown(p);  // and a third on the next frame
    s.frames();
    events.pointerUp(p);
    s.frames();
  };
  doubleTap(std::string(kPanel) + "/StrengthenButton");
  int dialogs = 0;
  // Counts the children by name, since looking up the path would not reveal a second dialog.
  for (Object* c : s.at(kRoot)->children()) dialogs += c->name() == "DialogBoxYseNo(Clone)";
  EXPECT_EQ(dialogs, 1);
  doubleTap(std::string(kDialog) + "/ImageDialog/DecisionButton");
  EXPECT_EQ(s.succubus(1).level_now, 2);
  EXPECT_EQ(s.player().money, 100000 - 1800);
  EXPECT_EQ(s.plays("LV_UP_SE"), 1);
  EXPECT_FALSE(s.asking());

  // Two answers that both reach the dialog (a press the screen lets through) count once.
  s.closeResult();
  s.pressLevelUp();
  ASSERT_TRUE(s.asking());
  auto* box = s.at(kDialog)->getComponent<ConfirmBox>();
  // No frame runs between the three calls, so the box must survive its first answer until the next
  // one. The first yes wins: the second must not charge again and the close must not undo it.
  box->pushDecision();
  box->pushDecision();
  box->pushClose();
  s.frames();
  EXPECT_EQ(s.succubus(1).level_now, 3);
  // Two levels in all: 1,800 for level 2 and 2,380 for level 3, leaving 95,820.
  EXPECT_EQ(s.player().money, 100000 - 1800 - 2380);
}

TEST(EnhancementLevelUp, ClosingTheQuestionChangesNothing) {
  Screen s({.stage = 5, .money = 100000});
  s.choose(1);
  s.pressLevelUp();
  s.tap(std::string(kDialog) + "/ImageDialog/CloseButton");
  s.frames();
  EXPECT_FALSE(s.asking());
  EXPECT_EQ(s.succubus(1).level_now, 1);
  EXPECT_EQ(s.player().money, 100000);
  EXPECT_FALSE(s.resultShown());
}

TEST(EnhancementLevelUp, ASuccubusWhoJoinedOutOfOrderUpdatesHerOwnIcon) {
  // An ad bonus brought succubus 10 before 3..9 joined: she is the third icon.
  Screen s({.stage = 2, .money = 100000, .succubi = std::vector<int>{1, 2, 10}});
  // Succubus 10 stands at index 2. Code that used her id as a position would look for index 9 in a
  // list of three.
  ASSERT_EQ(s.screen()->icons().size(), 3u);
  s.choose(10);
  s.levelUp();
  EXPECT_EQ(s.succubus(10).level_now, 2);
  EXPECT_EQ(s.screen()->selectingData(), &s.succubus(10));
  EXPECT_EQ(s.text(std::string(kPanel) + "/CharText"), s.succubus(10).name);
  EXPECT_EQ(s.stat("Experience"), "2");
}

TEST(EnhancementArrows, NoneWithSevenAndTheyFollowTheScrollWithEight) {
  auto arrows = [](Screen& s) {
    return std::pair{s.at("MenuCanvas_enhancement/HeadArrow")->activeSelf(),
                     s.at("MenuCanvas_enhancement/BottomArrow")->activeSelf()};
  };
  // Drags from the middle of the view in ten equal moves with a frame after each, so a dy of 300
  // goes 30 at a time. A positive dy moves the finger up.
  auto scroll = [](Screen& s, float dy) {
    Object* view = s.at("MenuCanvas_enhancement/Scroll View");
    eng::Vec2 a = testsupport::ShopWorld::centre(*view);
    auto& events = s.w.rt.service<eng::EventSystem>();
    events.pointerDown(a);
    s.frames();
    for (int i = 1; i <= 10; ++i) {
      events.pointerMove({a.x, a.y + dy * float(i) / 10});
      s.frames();
    }
    events.pointerUp({a.x, a.y + dy});
    s.frames();
  };
  {
    Screen s({.stage = 5, .succubi = std::vector<int>{1, 2, 3, 4, 5, 6, 7}});
    EXPECT_EQ(arrows(s), std::pair(false, false));
    scroll(s, 300);
    EXPECT_EQ(arrows(s), std::pair(false, false)) << "seven fit: nothing to scroll";
  }
  Screen s({.stage = 5, .succubi = std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}});
  EXPECT_EQ(arrows(s), std::pair(false, true)) << "at the top only the bottom arrow";
  auto* view = s.at("MenuCanvas_enhancement/Scroll View")->getComponent<eng::ScrollView>();
  scroll(s, 300);  // the finger pushes the grid up: its bottom comes into view
  // The normalized position runs from 1 at the top to 0 at the bottom.
  EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 0);
  EXPECT_EQ(arrows(s), std::pair(true, false)) << "at the bottom only the head arrow";
  // The eighth icon is in view now and takes a tap.
  s.choose(8);
  EXPECT_EQ(s.screen()->selectingData(), &s.succubus(8));
  // A short pull back, enough to leave the bottom without reaching the top.
  scroll(s, -60);
  EXPECT_EQ(arrows(s), std::pair(true, true)) << "in between, both";
}

TEST(EnhancementHelpPanel, ItsTabSlidesItInAndOutAndAPressWhileItMovesIsLetGo) {
  Screen s;
  Object* panel = s.at("MenuCanvas_enhancement/PowerSlide");
  const float away = panel->anchoredPosition().x;
  s.tap("MenuCanvas_enhancement/PowerSlide/Tab");
  // Three frames leave the panel still moving, whereas the half second used below lets a slide
  // finish. If the tab press in between counted, the panel would turn back and the check against
  // the starting position would fail.
  s.frames(3);
  s.tap("MenuCanvas_enhancement/PowerSlide/Tab");  // mid-slide
  s.seconds(0.5);
  const float shown = panel->anchoredPosition().x;
  EXPECT_GT(shown, away + 500) << "in, and it stayed in";
  s.tap("MenuCanvas_enhancement/PowerSlide/Tab");
  s.seconds(0.5);
  EXPECT_FLOAT_EQ(panel->anchoredPosition().x, away) << "out again";
}

TEST(EnhancementRecollection, EachStoryLevelPlaysItsStoryAndComesBack) {
  struct Case {
    int to;
    int story;  // 0: none
  };
  for (const Case& c : {Case{10, 51}, Case{11, 0}, Case{20, 52}}) {
    SCOPED_TRACE(c.to);
    Screen s({.stage = 5, .money = 1000000});
    // Joins the opening flags of the three tables into one list in a fixed order, so one
    // comparison before and after the story covers them all.
    auto openings = [] {
      std::vector<bool> out;
      const UserData& data = *UserData::instance();
      for (const auto* table : {&data.story, &data.succubus, &data.brave})
        for (const auto& row : *table) out.push_back(row.opening);
      return out;
    };
    const std::vector<bool> opened = openings();
    s.setLevel(1, c.to - 1);
    s.choose(1);
    s.levelUp();
    s.closeResult();
    if (!c.story) {
      EXPECT_EQ(s.w.rt.sceneByName("adventure"), nullptr);
      continue;
    }
    ASSERT_NE(s.w.rt.sceneByName("adventure"), nullptr);
    EXPECT_EQ(CommonFunction::instance()->adventureId, c.story);
    EXPECT_EQ(CommonFunction::instance()->whereFromAdventureWithIs, "enhancement");
    // If this tap got through, the enhancement scene would close and the check below that it is
    // the active scene would fail.
    s.tap("MenuCanvas_enhancement/BackButton");  // under the story: nothing happens
    s.readStoryToTheEnd();
    EXPECT_EQ(s.w.rt.sceneByName("adventure"), nullptr);
    EXPECT_EQ(s.w.rt.activeScene(), s.w.rt.sceneByName("enhancement"));
    EXPECT_TRUE(s.sounding("ENHANCEMENT_BGM"));
    EXPECT_FALSE(s.at("MainCanvas/MainCtrl")->activeSelf()) << "the floor stays off";
    EXPECT_EQ(openings(), opened) << "a recollection opens no stage, succubus or adventurer";
    EXPECT_FALSE(s.at("Loading")->activeSelf()) << "the cover has gone";
    // The screen is live again.
    s.choose(2);
    s.pressLevelUp();
    EXPECT_TRUE(s.asking());
  }
}

TEST(EnhancementRoundTrip, BackOnTheFloorTheGoldLeftShowsAndTheTimeAwayRegainsStamina) {
  Screen s({.stage = 5, .money = 5000, .stamina = 2, .staminaLimit = 10});
  s.choose(1);
  s.levelUp();
  s.closeResult();
  s.seconds(95);  // about three stamina points' worth
  s.tap("MenuCanvas_enhancement/BackButton");
  s.tap("MenuCanvas_enhancement/BackButton");  // a second press on the way out does nothing
  s.seconds(1.5);
  EXPECT_EQ(s.w.rt.sceneByName("enhancement"), nullptr);
  EXPECT_TRUE(s.at("MainCanvas/MainCtrl")->activeInHierarchy());
  // 5,000 less the 1,800 for level 2. The label and the floor controller's own count are checked
  // separately, as both have to pick up what was spent on the other screen.
  EXPECT_EQ(s.text("MainCanvas/TopField/StatusBar/MoneyText"), "3,200G");
  EXPECT_EQ(s.ctrl()->gold(), 3200);
  // A point takes thirty seconds, so 95 seconds and the few spent on taps and waits give three,
  // short of the 120 needed for a fourth. The limit of 10 is not reached and cuts nothing off.
  EXPECT_EQ(s.player().stamina_now, 2 + 3);
  EXPECT_TRUE(s.sounding("STAGE104_BGM"));
}

TEST(EnhancementBackKey, ClosesWhatIsOnTopFirstThenReturnsToTheFloor) {
  Screen s({.stage = 5, .money = 100000});
  auto& events = s.w.rt.service<eng::EventSystem>();
  s.choose(1);
  s.pressLevelUp();
  // back() returns true when something took the key. One press may close only one layer, so each
  // is followed by a check that the layer beneath is still there or that nothing was bought.
  EXPECT_TRUE(events.back());
  s.frames();
  EXPECT_FALSE(s.asking()) << "the question goes first, answered no";
  EXPECT_EQ(s.succubus(1).level_now, 1);
  // Goes to level 2, which has no story, so closing the result window leads straight back to the
  // screen and the third press can leave it.
  s.levelUp();
  ASSERT_TRUE(s.resultShown());
  EXPECT_TRUE(events.back());
  s.frames();
  EXPECT_FALSE(s.resultShown()) << "then the result window";
  EXPECT_NE(s.w.rt.sceneByName("enhancement"), nullptr);
  EXPECT_TRUE(events.back());
  s.seconds(1.5);
  EXPECT_EQ(s.w.rt.sceneByName("enhancement"), nullptr) << "then the screen itself";
  EXPECT_TRUE(s.at("MainCanvas/MainCtrl")->activeInHierarchy());
}

}  // namespace
