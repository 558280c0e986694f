// The floor's three dialogs on the real shop floor: the new adventurer, the new succubus and the
// tutorial, driven by their buttons and their entry animations.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "game/data/ImageListData.h"
#include "game/shop/MainGameCtrl.h"
#include "game/shop/NewAdventurerDialog.h"
#include "game/shop/NewSuccubusDialog.h"
#include "game/shop/TutorialDialog.h"
#include "tests/support/ShopWorld.h"

namespace {

// Drives three dialogs of the shop floor and checks what the player would see: label texts, sprite
// paths, star counts, sounds and the hold on arrivals. A test builds a floor, opens a dialog
// through its initializer, through playTutorial or by entering the floor, and then advances game
// time in small amounts. The order matters for the two newcomer dialogs, because a close is
// ignored until their entry animation has played, so tests wait before pressing. The tutorial
// reacts to presses without such a wait. Rows, saved data and the floor's mask are shared state,
// read back after a close to confirm that the floor goes on.
constexpr const char* kCharacter = "MainCanvas/MainCtrl/DialogNewCharacter";
constexpr const char* kSuccubus = "MainCanvas/MainCtrl/DialogNewSuccubus";
constexpr const char* kTutorial = "MainCanvas/MainCtrl/DialogSliding";

// A floor where nobody arrives, so the dialogs are opened only by the test.
struct Quiet : testsupport::ShopWorld {
  // The empty list of braves differs from leaving the field unset: it states that no adventurer is
  // opened. The tutorial stays unset unless a test passes one.
  explicit Quiet(int stage = 4, std::optional<int> tutorial = {}) {
    enter({.stage = stage, .tutorial = tutorial, .braves = std::vector<int>{}});
    frames();
  }
  NewAdventurerDialog* character() { return at(kCharacter)->getComponent<NewAdventurerDialog>(); }
  NewSuccubusDialog* succubus() { return at(kSuccubus)->getComponent<NewSuccubusDialog>(); }
  TutorialDialog* tutorial() { return at(kTutorial)->getComponent<TutorialDialog>(); }
  // Adds up each star's own active flag, so the result is a number from 0 to the size of starObj.
  int starsShown() {
    int n = 0;
    for (const eng::ObjectRef& s : character()->starObj) n += s->activeSelf();
    return n;
  }
  // Reads the sprite path from the picture on screen instead of a page index in the dialog, so a
  // page turn that fails to reach the screen is noticed.
  std::string page() {
    return at(std::string(kTutorial) + "/MainArea/ExplanationImage")
        ->getComponent<eng::Image>()
        ->sprite;
  }
  std::string nextLabel() { return text(std::string(kTutorial) + "/NextImage/Text"); }
  std::string nextSprite() {
    return at(std::string(kTutorial) + "/NextImage")->getComponent<eng::Image>()->sprite;
  }
};

// Builds a row with just the fields set here, the rest keeping their defaults. The cost is what
// decides the number of stars: cost 3 gives three, cost 1 gives one.
MasterData::Param adventurer(int id, int money, int attribute, int cost) {
  MasterData::Param p;
  p.id = id;
  p.name = "テスト冒険者";
  p.money = money;
  p.attribute = attribute;
  p.cost = cost;
  return p;
}

// ------------------------------------------------------------------ new adventurer

TEST(ShopDialogsNewAdventurer, TitleAttributeNameAndPictureFollowTheRow) {
  // A null attributeText means that the label is expected to keep the text of the previous case.
  struct Case {
    int money;
    int attribute;
    const char* title;
    const char* attributeText;
  };
  Quiet shop;
  NewAdventurerDialog* dialog = shop.character();
  const auto& pictures = ImageListData::instance()->braveImageList;
  // Taken before the loop, so that the pre-increment below demands exactly one more sound for each
  // opening.
  int plays = shop.plays("NEW_SE");
  std::string last;
  // Money selects the title: 0 and -5 give the succubus text, 500 the adventurer text. The row
  // with attribute 9 has to come after one with a known attribute, since it inherits that label,
  // here すべて from attribute 4.
  for (Case c : {Case{0, 2, "サキュバスが仲間になりました", "風属性"},
                 Case{-5, 0, "サキュバスが仲間になりました", "無属性"},
                 Case{500, 1, "新しい冒険者が現れました", "火属性"},
                 Case{500, 3, "新しい冒険者が現れました", "水属性"},
                 Case{500, 4, "新しい冒険者が現れました", "すべて"},
                 Case{500, 9, "新しい冒険者が現れました", nullptr}}) {
    SCOPED_TRACE("money " + std::to_string(c.money) + ", attribute " + std::to_string(c.attribute));
    MasterData::Param row = adventurer(4, c.money, c.attribute, 1);
    dialog->newCharacterInitialization(row);
    EXPECT_FALSE(dialog->isClosed);
    EXPECT_EQ(dialog->titleText->text, c.title);
    EXPECT_EQ(dialog->nameText->text, "テスト冒険者");
    // An unknown attribute leaves the label as it was.
    EXPECT_EQ(dialog->attributeText->text, c.attributeText ? c.attributeText : last);
    last = dialog->attributeText->text;
    // Stops the test before index 5 is read from a list that is too short. The row's id is 4, so
    // its picture is at 4 + 1 = 5.
    ASSERT_GT(pictures.size(), 5u);
    EXPECT_EQ(dialog->profileImage->sprite, pictures[5]) << "picture id + 1";
    EXPECT_EQ(shop.plays("NEW_SE"), ++plays);
    // Lets the entry finish, because closeSlideOut is ignored before that.
    shop.seconds(1);
    dialog->closeSlideOut();
  }
}

TEST(ShopDialogsNewAdventurer, StarsComeOneByOneAndCloseOnlyAfterTheEntry) {
  Quiet shop;
  NewAdventurerDialog* dialog = shop.character();
  MasterData::Param row = adventurer(3, 700, 2, 3);
  dialog->newCharacterInitialization(row);
  shop.mark();
  EXPECT_EQ(dialog->attributeText->text, "風属性");
  const std::string close = std::string(kCharacter) + "/Panel/CloseButton";

  dialog->closeSlideOut();  // before the entry has played: ignored
  EXPECT_FALSE(dialog->isClosed);
  // Each star is bracketed by 0.02 s on either side of its moment: 0.2, 0.4 and 0.6 s. The last
  // check at 1.5 s shows that cost 3 brings no fourth star.
  for (auto [t, stars] : std::vector<std::pair<double, int>>{
           {0.18, 0}, {0.22, 1}, {0.38, 1}, {0.42, 2}, {0.58, 2}, {0.62, 3}, {1.5, 3}}) {
    shop.until(t);
    EXPECT_EQ(shop.starsShown(), stars) << "at " << t << " s";
  }
  // Five star objects exist, so the count stopped at three because of the row and not for want of
  // stars.
  EXPECT_EQ(dialog->starObj.size(), 5u);

  shop.tap(close);
  EXPECT_TRUE(dialog->isClosed) << "at once";
  EXPECT_EQ(shop.starsShown(), 0);
  // The flag and the stars change at once, while the panel is still in its closing animation.
  EXPECT_TRUE(dialog->profileOutAnima->isInState("ProfileOut"));
}

TEST(ShopDialogsNewAdventurer, ClosedBeforeAllStarsCameNoneAppearLater) {
  Quiet shop;
  NewAdventurerDialog* dialog = shop.character();
  // Five stars at 0.2 s spacing would run until 1.0 s, so closing at about 0.5 s leaves three
  // still due. The wait of 1.5 s after the close goes past all of those moments.
  MasterData::Param strong = adventurer(17, 60000, 1, 5);
  dialog->newCharacterInitialization(strong);
  shop.mark();
  shop.until(0.5);  // the entry ends at 0.45 s, two stars are out
  shop.tap(std::string(kCharacter) + "/Panel/CloseButton");
  ASSERT_TRUE(dialog->isClosed);
  shop.seconds(1.5);
  EXPECT_EQ(shop.starsShown(), 0);

  MasterData::Param weak = adventurer(1, 500, 1, 1);
  dialog->newCharacterInitialization(weak);
  // 0.3 s lies between the first star's moment, 0.2 s, and a second's, 0.4 s. A count above one
  // would therefore mean stars carried over from the closed run.
  shop.seconds(0.3);
  EXPECT_EQ(shop.starsShown(), 1) << "a level-1 adventurer shows one star";
}

// ------------------------------------------------------------------ new succubus

TEST(ShopDialogsNewSuccubus, EntryEffectAndAClosePastHalfASecond) {
  Quiet shop;
  NewSuccubusDialog* dialog = shop.succubus();
  // The row with id 5 sits at index 4, and so does her picture. This differs from the adventurer,
  // whose picture index is the id plus one.
  MasterData::Param& row = UserData::instance()->succubus[4];  // id 5
  dialog->initialization(row);
  EXPECT_FALSE(dialog->isClosed);
  EXPECT_FALSE(dialog->particleSuccubus->activeSelf());
  EXPECT_EQ(dialog->tachieImage->sprite, ImageListData::instance()->succubusTachieList[4]);
  EXPECT_EQ(dialog->succubusName->text, row.name);
  EXPECT_EQ(shop.plays("NEW_SCUBUSS_SE"), 1);

  shop.tap(std::string(kSuccubus) + "/Stage/CloseButton");
  // Waits longer than the 0.5 s a close takes, so a press wrongly accepted during the entry would
  // show up as a closed dialog.
  shop.seconds(1);
  EXPECT_FALSE(dialog->isClosed) << "a close before the entry has played is ignored";
  EXPECT_TRUE(dialog->particleSuccubus->activeSelf()) << "the entry starts the effect";
  EXPECT_EQ(shop.plays("GET_SCUBUSS_SE"), 1);

  shop.seconds(0.5);  // the entry has played (1.2 s)
  shop.tap(std::string(kSuccubus) + "/Stage/CloseButton");
  // The two waits bracket the closing delay of 0.5 s: still open at 0.45 s, closed at 0.55 s, with
  // the mask going away together with the dialog.
  shop.seconds(0.45);
  EXPECT_FALSE(dialog->isClosed);
  EXPECT_TRUE(shop.named("MaskWindow")->activeSelf()) << "the floor is still held";
  shop.seconds(0.1);
  EXPECT_TRUE(dialog->isClosed);
  EXPECT_FALSE(shop.named("MaskWindow")->activeSelf());
}

TEST(ShopDialogsNewSuccubus, ADoublePressClosesOnceAndTheNextNewcomerWaitsForHerOwnClose) {
  testsupport::ShopWorld shop;
  // Brave 1 is opened here, unlike on a quiet floor, because the later check that no customer came
  // in means something only if one could have come.
  shop.enter({.stage = 4,
              .braves = std::vector<int>{1},
              .succubi = std::vector<int>{1, 2},
              .announceSuccubi = true});
  auto* dialog = shop.at(kSuccubus)->getComponent<NewSuccubusDialog>();
  const std::string close = std::string(kSuccubus) + "/Stage/CloseButton";
  shop.seconds(1.5);
  ASSERT_FALSE(dialog->isClosed);
  // A copy of the name, since the same label later shows the second newcomer. The test thus needs
  // no assumption about who is announced first.
  const std::string first = dialog->succubusName->text;

  // Two presses three frames apart, as a quick double tap lands.
  shop.tap(close);
  shop.frames(2);
  shop.tap(close);
  shop.frames();
  // The first closes 0.5 s later and the second newcomer's dialog opens; for the next two
  // seconds it stays open and holds the floor.
  for (int frame = 0; frame < 150; ++frame) {
    shop.frames();
    if (dialog->succubusName->text == first) continue;
    ASSERT_FALSE(dialog->isClosed) << "frame " << frame << " after the double press";
    ASSERT_TRUE(shop.ctrl()->arrivalsHeld());
    ASSERT_TRUE(shop.named("MaskWindow")->activeSelf());
  }
  // Without this check the loop could pass by skipping every frame, if the name had never changed.
  ASSERT_NE(dialog->succubusName->text, first) << "the second newcomer is announced";
  EXPECT_EQ(shop.customerCount(), 0) << "nobody came in under the dialog";

  shop.tap(close);
  shop.seconds(0.6);
  EXPECT_TRUE(dialog->isClosed);
  EXPECT_FALSE(shop.ctrl()->arrivalsHeld());
}

TEST(ShopDialogsNewSuccubus, HerHeadingStaysClearOfTheStatusBarsTexts) {
  Quiet shop;
  shop.succubus()->initialization(UserData::instance()->succubus[0]);
  shop.seconds(1.5);  // grown in
  eng::Vec2 lo, hi;
  shop.at(std::string(kSuccubus) + "/Stage/Caption")->worldRect(lo, hi);
  for (const char* name : {"MoneyText", "MoneylimitText", "StaminaNameText", "UpToStaminaRecovery",
                           "MoneyCaption", "TargetCaption", "StaminaCaption"}) {
    SCOPED_TRACE(name);
    eng::Vec2 bLo, bHi;
    shop.at(std::string("MainCanvas/TopField/StatusBar/") + name)->worldRect(bLo, bHi);
    // Two rectangles overlap when their ranges overlap on both axes. The comparisons are strict,
    // so touching edges are allowed: ranges 0..10 and 10..20 do not meet, as 10 < 10 is false.
    EXPECT_FALSE(lo.x < bHi.x && bLo.x < hi.x && lo.y < bHi.y && bLo.y < hi.y)
        << "the heading " << lo.y << ".." << hi.y << " meets it at " << bLo.y << ".." << bHi.y;
  }
}

// ------------------------------------------------------------------ tutorial

TEST(ShopDialogsTutorial, PagesForwardAndBackAndClosesOnTheLastPage) {
  Quiet shop(3, 0);  // entering stage id 3 shows tutorial 1, three pages
  ASSERT_TRUE(shop.at(kTutorial)->activeSelf());
  const std::string next = std::string(kTutorial) + "/NextImage";
  const std::string back = std::string(kTutorial) + "/BackButton";
  EXPECT_EQ(shop.page(), "Sprites/Tutorial/T1_1");
  EXPECT_EQ(shop.nextLabel(), "次へ");

  shop.tap(back);  // on page 0 it stays there
  EXPECT_EQ(shop.page(), "Sprites/Tutorial/T1_1");
  EXPECT_EQ(shop.nextLabel(), "次へ");

  struct Step {
    bool forward;
    const char* page;
    const char* label;
    const char* sprite;
  };
  // Goes through pages 2, 3, 2 and 3. Stepping back from the last page must restore both label and
  // sprite, and the final step has to end on page 3, because the next press is expected to close.
  // That the first step lands on page 2 also shows that the back press on page 0 did not move the
  // position below zero.
  for (Step s : {Step{true, "Sprites/Tutorial/T1_2", "次へ", "Sprites/Dialog/NextOn"},
                 Step{true, "Sprites/Tutorial/T1_3", "閉じる", "Sprites/Dialog/NextOff"},
                 Step{false, "Sprites/Tutorial/T1_2", "次へ", "Sprites/Dialog/NextOn"},
                 Step{true, "Sprites/Tutorial/T1_3", "閉じる", "Sprites/Dialog/NextOff"}}) {
    shop.tap(s.forward ? next : back);
    EXPECT_EQ(shop.page(), s.page);
    EXPECT_EQ(shop.nextLabel(), s.label);
    EXPECT_EQ(shop.nextSprite(), s.sprite);
  }
  EXPECT_TRUE(shop.ctrl()->arrivalsHeld());

  shop.player().money = 4321;  // shows that closing saves the Player row
  shop.tap(next);
  EXPECT_TRUE(shop.tutorial()->isClosed);
  EXPECT_FALSE(shop.at(kTutorial)->activeSelf());
  EXPECT_EQ(shop.savedPlayer()->money, 4321);
  shop.frames();
  EXPECT_FALSE(shop.ctrl()->arrivalsHeld());
}

TEST(ShopDialogsTutorial, AOnePageTutorialClosesOnTheFirstPress) {
  Quiet shop(4);  // no tutorial on entry; the dialog has not been opened yet
  // The list is replaced before playTutorial opens the dialog. With a single entry the first page
  // is also the last, so one press closes it.
  shop.tutorial()->tutorialImage3 = {"Sprites/Tutorial/T2_1"};
  // This field of the player's row selects the tutorial, and the value 2 leads to the pages in
  // tutorialImage3.
  shop.player().stamina_magnification = 2;
  shop.ctrl()->playTutorial();
  EXPECT_EQ(shop.page(), "Sprites/Tutorial/T2_1");
  shop.tap(std::string(kTutorial) + "/NextImage");
  EXPECT_TRUE(shop.tutorial()->isClosed);
  EXPECT_FALSE(shop.at(kTutorial)->activeSelf());
}

TEST(ShopDialogsTutorial, ATutorialWithoutPagesClosesAtOnceWithOneWarning) {
  struct Case {
    int progress;
    bool emptyList;
  };
  // Values 12, -1 and 9 have no pages to show, whereas 2 does have a list, which is emptied to
  // reach the same outcome. Each case gets its own floor, so the hold is checked from a fresh
  // start.
  for (Case c : {Case{12, false}, Case{-1, false}, Case{9, false}, Case{2, true}}) {
    SCOPED_TRACE("tutorial " + std::to_string(c.progress));
    Quiet shop(4);
    if (c.emptyList) shop.tutorial()->tutorialImage3.clear();
    shop.player().stamina_magnification = c.progress;
    // Capturing starts after the floor is built, so output from the setup does not count towards
    // the single expected line.
    testing::internal::CaptureStderr();
    shop.ctrl()->playTutorial();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_THAT(err, testing::HasSubstr("tutorial " + std::to_string(c.progress)));
    EXPECT_TRUE(shop.tutorial()->isClosed);
    EXPECT_FALSE(shop.at(kTutorial)->activeSelf());
    shop.frames();
    EXPECT_FALSE(shop.ctrl()->arrivalsHeld()) << "the floor goes on";
  }
}

}  // namespace
