// The picture book on the real game: opened from the floor's side menu, its three lists with
// their locks and two pages, the profiles and their level-gated buttons, the picture viewer,
// story replays that unlock nothing, and the way back to the floor.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/data/CommonFunction.h"
#include "game/data/UserData.h"
#include "game/screens/FlashbackIcon.h"
#include "tests/support/ShopWorld.h"

namespace {

using eng::Object;

constexpr const char* kBook = "MenuCanvas_picture_book/PictureBook";

std::string in(const std::string& path) {
  return std::string(kBook) + "/" + path;
}

struct Book : testsupport::ShopWorld {
  // The floor at `state` (the stories of the stages before it seen), with `prepare` changing
  // the live rows before it loads; then the book opened the way a player does.
  explicit Book(
      testsupport::ShopState state = {.stage = 10}, const std::function<void()>& prepare = [] {}) {
    enterWith(state, [&] {
      for (MasterData::Param& row : UserData::instance()->story)
        row.new_opening = row.id >= 1 && row.id < state.stage;
      prepare();
    });
    open();
  }
  void open() {
    tap("MainCanvas/SideMenu/Tab");
    seconds(0.5);
    tap("MainCanvas/SideMenu/SideIcon/BookIcon");
    seconds(2);
  }
  Object* part(const std::string& path) { return at(in(path)); }
  bool shown(const std::string& path) {
    Object* o = part(path);
    return o && o->activeInHierarchy();
  }
  // The open list's icons, in order, shown or not.
  std::vector<Object*> icons() {
    std::vector<Object*> out;
    for (Object* c : part("PictureBookList/RetrospectiveList")->children())
      if (!c->destroyQueued()) out.push_back(c);
    return out;
  }
  std::vector<bool> shownIcons() {
    std::vector<bool> out;
    for (Object* c : icons()) out.push_back(c->activeSelf());
    return out;
  }
  // Two quick taps that land between two frames, as a fast finger's do.
  void doubleTap(Object* o) {
    const eng::Vec2 p = centre(*o);
    auto& events = w.rt.service<eng::EventSystem>();
    for (int i = 0; i < 2; ++i) {
      events.pointerDown(p);
      events.pointerUp(p);
    }
  }
  std::string sprite(Object* o) { return o->getComponent<eng::Image>()->sprite; }
  float alpha(const std::string& path) { return part(path)->getComponent<eng::Image>()->color.a; }
  int adventureScenes() {
    int n = 0;
    for (eng::Scene* s : w.rt.loadedScenes()) n += s->name() == "adventure";
    return n;
  }
  // Taps through the story on screen until it has gone.
  void readToTheEnd() {
    for (int i = 0; i < 200 && w.rt.sceneByName("adventure"); ++i) {
      tap("AdventureCanvas/StoryCtrl/TapArea");
      frames(2);
    }
    frames(2);
  }
  // The live row of succubus `id`.
  static MasterData::Param& succubus(int id) { return UserData::instance()->succubus[id - 1]; }
};

std::vector<bool> firstPage(int count) {
  std::vector<bool> out;
  for (int i = 0; i < count; ++i) out.push_back(i < 12);
  return out;
}

TEST(PictureBook, OpensFromTheSideMenuWithItsMusicAndMarksStoriesAsReplays) {
  Book f;
  ASSERT_NE(f.w.rt.sceneByName("picture_book"), nullptr);
  EXPECT_EQ(f.w.rt.activeScene(), f.w.rt.sceneByName("picture_book"));
  EXPECT_TRUE(f.sounding("PICTUREBOOK_BGM"));
  EXPECT_EQ(CommonFunction::instance()->whereFromAdventureWithIs, "picture_book");
  EXPECT_TRUE(CommonFunction::instance()->doNotMove);
  EXPECT_TRUE(f.shown("Choice"));
  EXPECT_FALSE(f.shown("PictureBookList"));
  EXPECT_FALSE(f.shown("ImageIcon")) << "the template stays out of sight";
}

TEST(PictureBook, EachListHasItsTitleItsRowsAndLocksOnWhatIsNotYetMet) {
  // At the last stage, every succubus who joins with a stage is there; the three who come
  // with ad bonuses are not. Two adventurers have not been met yet.
  Book f({.stage = 10}, [] {
    for (int id : {5, 9}) UserData::instance()->brave[id - 1].new_opening = false;
  });
  struct Case {
    const char* button;
    const char* title;
    int count;
    std::vector<int> locked;  // positions
    std::string iconOf1;      // the first entry's picture
  };
  for (const Case& c :
       {Case{"SuccubusButton", "サキュバス図鑑", 12, {9, 10, 11}, "Sprites/Succubus/Icon01"},
        Case{"StoryButton", "回想シーン", 9, {}, "Sprites/PictureBook/Recollection01"},
        Case{"BraveButton", "冒険者図鑑", 20, {4, 8}, "Sprites/Brave/Icon01"}}) {
    SCOPED_TRACE(c.button);
    f.tap(in(std::string("Choice/") + c.button));
    f.frames(2);
    EXPECT_FALSE(f.shown("Choice"));
    EXPECT_EQ(f.text(in("PictureBookList/Background/Title")), c.title);
    std::vector<Object*> icons = f.icons();
    ASSERT_EQ(int(icons.size()), c.count);
    EXPECT_EQ(f.sprite(icons[0]), c.iconOf1);
    for (int i = 0; i < c.count; ++i) {
      const bool locked = std::find(c.locked.begin(), c.locked.end(), i) != c.locked.end();
      EXPECT_EQ(f.sprite(icons[std::size_t(i)]) == "Sprites/PictureBook/Lock", locked) << i;
      auto* icon = icons[std::size_t(i)]->getComponent<FlashbackIcon>();
      EXPECT_EQ(f.text(in("PictureBookList/RetrospectiveList/#" + std::to_string(i) + "/Name")),
                locked ? "？？？" : icon->detailData->name)
          << i;
      EXPECT_EQ(icons[std::size_t(i)]->name(), "ImageIcon(Clone)");
    }
    // Back to the choice: the icons go, and the list opens afresh next time.
    f.tap(in("PictureBookList/CloseDetailButton"));
    f.frames(2);
    EXPECT_TRUE(f.shown("Choice"));
    EXPECT_FALSE(f.shown("PictureBookList"));
    f.frames(1);
    EXPECT_TRUE(f.part("PictureBookList/RetrospectiveList")->children().empty());
  }
}

TEST(PictureBook, TheRecollectionListHoldsOnlyTheRowsThatStartAStory) {
  Book f;
  f.tap(in("Choice/StoryButton"));
  f.frames(2);
  std::vector<int> ids;
  for (Object* icon : f.icons()) ids.push_back(icon->getComponent<FlashbackIcon>()->detailData->id);
  EXPECT_THAT(ids, ::testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
}

TEST(PictureBookPaging, TwelveToAPageAndEverythingPastTheTwelfthOnThePageAfter) {
  struct Case {
    int entries;
  };
  for (Case c : {Case{12}, Case{13}, Case{26}}) {
    SCOPED_TRACE(std::to_string(c.entries) + " entries");
    // The recollection list gets rows of stories not yet seen until it has `entries`.
    Book f({.stage = 10}, [&] {
      auto& story = UserData::instance()->story;
      for (int id = 200; id < 200 + c.entries - 9; ++id) {
        MasterData::Param row;
        row.id = id;
        row.number4 = 1;
        story.push_back(row);
      }
    });
    f.tap(in("Choice/StoryButton"));
    f.frames(2);
    ASSERT_EQ(int(f.icons().size()), c.entries);
    EXPECT_EQ(f.shownIcons(), firstPage(c.entries));
    const bool twoPages = c.entries > 12;
    EXPECT_EQ(f.shown("PictureBookList/PageFrontButton"), twoPages);
    EXPECT_FALSE(f.shown("PictureBookList/PageBackButton"));
    if (!twoPages) continue;

    f.tap(in("PictureBookList/PageFrontButton"));
    f.frames(1);
    std::vector<bool> second = firstPage(c.entries);
    second.flip();
    EXPECT_EQ(f.shownIcons(), second) << "no third page: the rest comes with page 2";
    EXPECT_FALSE(f.shown("PictureBookList/PageFrontButton"));
    EXPECT_TRUE(f.shown("PictureBookList/PageBackButton"));

    f.tap(in("PictureBookList/PageBackButton"));
    f.frames(1);
    EXPECT_EQ(f.shownIcons(), firstPage(c.entries));
  }
}

TEST(PictureBook, ALockedEntryIgnoresTaps) {
  Book f({.stage = 10}, [] {
    for (MasterData::Param& row : UserData::instance()->story)
      if (row.id == 1) row.new_opening = false;
  });
  f.tap(in("Choice/SuccubusButton"));
  f.frames(2);
  f.tap(f.icons()[11]);  // ネム comes with an ad bonus: not here yet
  f.frames(2);
  EXPECT_FALSE(f.shown("CharProfile"));
  EXPECT_FALSE(f.shown("ProfileBackButton"));

  f.tap(in("PictureBookList/CloseDetailButton"));
  f.tap(in("Choice/StoryButton"));
  f.frames(2);
  f.tap(f.icons()[0]);  // the opening story, not seen
  f.seconds(1);
  EXPECT_EQ(f.adventureScenes(), 0);
}

TEST(PictureBookProfile, TheButtonsAreFadedBelowTheirLevel) {
  constexpr float kFaded = 120.0f / 255.0f;
  struct Case {
    int level;
    float first, second;
  };
  for (Case c :
       {Case{9, kFaded, kFaded}, Case{10, 1, kFaded}, Case{19, 1, kFaded}, Case{20, 1, 1}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    Book f({.stage = 10}, [&] { Book::succubus(2).level_now = c.level; });
    f.tap(in("Choice/SuccubusButton"));
    f.frames(2);
    f.tap(f.icons()[1]);
    f.frames(1);
    ASSERT_TRUE(f.shown("CharProfile"));
    EXPECT_TRUE(f.shown("ProfileBackButton"));
    EXPECT_EQ(f.text(in("CharProfile/NameText")), "ミスティ");
    EXPECT_EQ(f.text(in("CharProfile/AttributeText")), "水属性");
    EXPECT_EQ(f.text(in("CharProfile/ProfileText")), Book::succubus(2).profession);
    EXPECT_EQ(f.sprite(f.part("CharProfile/ProfileImage")),
              "Sprites/PictureBook/SuccubusProfile02");
    EXPECT_FLOAT_EQ(f.alpha("CharProfile/RecollectionButton1"), c.first);
    EXPECT_FLOAT_EQ(f.alpha("CharProfile/RecollectionButton2"), c.second);
    EXPECT_FLOAT_EQ(f.alpha("CharProfile/CGButton"), c.second);

    // A faded button does nothing; a bright picture button opens her picture.
    f.tap(in("CharProfile/CGButton"));
    f.frames(1);
    EXPECT_EQ(f.shown("PictureViewer"), c.level >= 20);
    if (c.level >= 20) {
      EXPECT_EQ(f.sprite(f.part("PictureViewer")), "Sprites/PictureBook/Picture02");
      // The Back key closes the picture, and only the picture.
      f.w.rt.service<eng::EventSystem>().back();
      f.frames(1);
      EXPECT_FALSE(f.shown("PictureViewer"));
      EXPECT_TRUE(f.shown("CharProfile"));
    }
    f.tap(in("CharProfile/RecollectionButton2"));
    f.frames(3);
    EXPECT_EQ(f.adventureScenes(), c.level >= 20 ? 1 : 0);

    if (c.level < 20) {
      f.tap(in("ProfileBackButton"));
      f.frames(1);
      EXPECT_FALSE(f.shown("CharProfile"));
      EXPECT_FALSE(f.shown("ProfileBackButton"));
      EXPECT_TRUE(f.shown("PictureBookList"));
    }
  }
}

TEST(PictureBookProfile, AnAdventurerHasNoRecollectionsAndTheSameAttributeLines) {
  // The hero (all), the warrior (fire), the archer (wind), the mage (water), the priest (none).
  struct Case {
    int position;
    const char* attribute;
  };
  Book f;
  f.tap(in("Choice/BraveButton"));
  f.frames(2);
  for (Case c : {Case{19, "すべて"}, Case{0, "火属性"}, Case{1, "風属性"}, Case{3, "水属性"},
                 Case{2, "無属性"}}) {
    SCOPED_TRACE(c.attribute);
    if (c.position >= 12) f.tap(in("PictureBookList/PageFrontButton"));
    if (c.position < 12) f.tap(in("PictureBookList/PageBackButton"));
    f.frames(1);
    f.tap(f.icons()[std::size_t(c.position)]);
    f.frames(1);
    ASSERT_TRUE(f.shown("BraveProfile"));
    EXPECT_FALSE(f.shown("CharProfile"));
    EXPECT_EQ(f.text(in("BraveProfile/AttributeText")), c.attribute);
    EXPECT_EQ(f.text(in("BraveProfile/NameText")),
              UserData::instance()->brave[std::size_t(c.position)].name);
    EXPECT_EQ(f.part("BraveProfile/RecollectionButton1"), nullptr);
    f.tap(in("ProfileBackButtonBrave"));
    f.frames(1);
    EXPECT_FALSE(f.shown("BraveProfile"));
  }
}

TEST(PictureBookProfile, AnUnknownAttributeLeavesTheLineAndAMissingPictureShowsNoOneElse) {
  // An adventurer and a succubus past the picture lists, and one with an attribute outside 0..4.
  Book f({.stage = 10}, [] {
    MasterData::Param lady = Book::succubus(1);
    lady.id = 13;
    lady.level_now = 20;
    UserData::instance()->succubus.push_back(lady);
    auto& braves = UserData::instance()->brave;
    braves[1].attribute = 9;
    MasterData::Param extra = braves[0];
    extra.id = 21;
    extra.name = "流れの旅人";
    extra.opening = false;  // never comes to the floor
    extra.new_opening = true;
    braves.push_back(extra);
  });
  f.tap(in("Choice/BraveButton"));
  f.frames(2);
  ASSERT_EQ(f.icons().size(), 21u);
  EXPECT_EQ(f.sprite(f.icons()[20]), "") << "no icon to show, and not someone else's";

  f.tap(in("PictureBookList/PageFrontButton"));
  f.frames(1);
  f.tap(f.icons()[20]);
  f.frames(1);
  ASSERT_TRUE(f.shown("BraveProfile"));
  EXPECT_EQ(f.text(in("BraveProfile/NameText")), "流れの旅人");
  EXPECT_EQ(f.sprite(f.part("BraveProfile/ProfileImage")), "");
  const std::string before = f.text(in("BraveProfile/AttributeText"));
  f.tap(in("ProfileBackButtonBrave"));
  f.tap(in("PictureBookList/PageBackButton"));
  f.frames(1);
  f.tap(f.icons()[1]);
  f.frames(1);
  EXPECT_EQ(f.text(in("BraveProfile/NameText")), UserData::instance()->brave[1].name);
  EXPECT_EQ(f.text(in("BraveProfile/AttributeText")), before);

  // Her picture button at level 20 opens nothing rather than someone else's picture.
  f.tap(in("ProfileBackButtonBrave"));
  f.tap(in("PictureBookList/CloseDetailButton"));
  f.tap(in("Choice/SuccubusButton"));
  f.frames(2);
  f.tap(in("PictureBookList/PageFrontButton"));
  f.frames(1);
  f.tap(f.icons()[12]);
  f.frames(1);
  ASSERT_TRUE(f.shown("CharProfile"));
  EXPECT_EQ(f.sprite(f.part("CharProfile/ProfileImage")), "");
  f.tap(in("CharProfile/CGButton"));
  f.frames(1);
  EXPECT_FALSE(f.shown("PictureViewer"));
}

TEST(PictureBookReplay, AStoryReplaysOnceUnlocksNothingAndComesBackHere) {
  struct Case {
    const char* from;
  };
  for (Case c : {Case{"recollection"}, Case{"profile"}}) {
    SCOPED_TRACE(c.from);
    Book f({.stage = 4}, [] { Book::succubus(1).level_now = 10; });
    const std::vector<MasterData::Param> before = UserData::instance()->story;
    if (std::string(c.from) == "recollection") {
      f.tap(in("Choice/StoryButton"));
      f.frames(2);
      Object* first = f.icons()[0];
      f.doubleTap(first);
      f.frames(1);
      f.tap(first);  // and a late one as the story comes up
    } else {
      f.tap(in("Choice/SuccubusButton"));
      f.frames(2);
      f.tap(f.icons()[0]);
      f.frames(1);
      f.doubleTap(f.part("CharProfile/RecollectionButton1"));
      f.frames(1);
      f.tap(in("CharProfile/RecollectionButton1"));
    }
    f.seconds(0.5);
    EXPECT_EQ(f.adventureScenes(), 1);
    EXPECT_EQ(CommonFunction::instance()->adventureId,
              std::string(c.from) == "recollection" ? 1 : 51);
    EXPECT_EQ(f.w.rt.activeScene(), f.w.rt.sceneByName("adventure"));

    f.readToTheEnd();
    EXPECT_EQ(f.adventureScenes(), 0);
    EXPECT_EQ(f.w.rt.activeScene(), f.w.rt.sceneByName("picture_book"));
    EXPECT_TRUE(f.sounding("PICTUREBOOK_BGM"));
    EXPECT_FALSE(f.at("MainCanvas/MainCtrl")->activeSelf()) << "the floor stays off under the book";
    const auto& after = UserData::instance()->story;
    for (std::size_t i = 0; i < after.size(); ++i)
      ASSERT_EQ(after[i].opening, before[i].opening) << "row " << i << " opened by a replay";
    // Nothing of the cover is left over the book, and the book still answers.
    for (const char* part : {"Loading", "Loading/LoadRogo", "Loading/LoadingText"}) {
      Object* o = f.at(part);
      ASSERT_NE(o, nullptr) << part;
      for (const auto& comp : o->components())
        if (auto* g = dynamic_cast<eng::Graphic*>(comp.get())) {
          EXPECT_FALSE(g->enabled()) << part << " still drawn";
        }
    }
    f.tap(in(std::string(c.from) == "recollection" ? "PictureBookList/CloseDetailButton"
                                                   : "ProfileBackButton"));
    f.frames(1);
    EXPECT_TRUE(f.shown(std::string(c.from) == "recollection" ? "Choice" : "PictureBookList"));
  }
}

TEST(PictureBookRoundTrip, BackToTheFloorWithItsMusicTheStaminaOfTheTimeAwayAndTheGold) {
  Book f({.stage = 3, .money = 4321, .stamina = 3, .staminaLimit = 10});
  EXPECT_TRUE(f.sounding("PICTUREBOOK_BGM"));
  f.seconds(60);
  f.tap("MenuCanvas_picture_book/BackButton");
  f.tap("MenuCanvas_picture_book/BackButton");  // a second tap while it leaves changes nothing
  f.frames(3);
  EXPECT_EQ(f.w.rt.sceneByName("picture_book"), nullptr);
  EXPECT_EQ(f.w.rt.activeScene(), f.w.rt.sceneByName("main_game"));
  EXPECT_TRUE(f.at("MainCanvas/MainCtrl")->activeInHierarchy());
  EXPECT_TRUE(f.sounding("STAGE102_BGM"));
  // About 62 s away: two points of stamina, granted as the floor comes back.
  EXPECT_EQ(f.savedPlayer()->stamina_now, 5);
  EXPECT_EQ(f.savedPlayer()->money, 4321);
  EXPECT_EQ(f.text("MainCanvas/TopField/StatusBar/MoneyText"), "4,321G");

  // The floor is live: the book opens again.
  f.open();
  EXPECT_NE(f.w.rt.sceneByName("picture_book"), nullptr);
}

TEST(PictureBookBackKey, StepsBackOneScreenAtATimeToTheFloor) {
  Book f({.stage = 10}, [] { Book::succubus(2).level_now = 20; });
  auto back = [&] {
    f.w.rt.service<eng::EventSystem>().back();
    f.frames(2);
  };
  f.tap(in("Choice/SuccubusButton"));
  f.frames(2);
  f.tap(f.icons()[1]);
  f.frames(1);
  f.tap(in("CharProfile/CGButton"));
  f.frames(1);
  ASSERT_TRUE(f.shown("PictureViewer"));

  back();
  EXPECT_FALSE(f.shown("PictureViewer")) << "the picture closes first";
  EXPECT_TRUE(f.shown("CharProfile"));
  back();
  EXPECT_FALSE(f.shown("CharProfile"));
  EXPECT_TRUE(f.shown("PictureBookList"));
  back();
  EXPECT_FALSE(f.shown("PictureBookList"));
  EXPECT_TRUE(f.shown("Choice"));
  back();
  f.frames(3);
  EXPECT_EQ(f.w.rt.sceneByName("picture_book"), nullptr) << "and then the screen";
  EXPECT_TRUE(f.at("MainCanvas/MainCtrl")->activeInHierarchy());
  EXPECT_EQ(f.named("DialogBoxYseNo(Clone)"), nullptr) << "no question on the way";
}

}  // namespace
