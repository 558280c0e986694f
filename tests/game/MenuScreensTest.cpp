// The map, the sound options and the team screen on the real game: opened from the shop
// floor's side menu, played with taps and drags on the fake clock, and left by their back
// buttons.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "game/data/UserData.h"
#include "game/sound/AudioUtil.h"
#include "tests/support/ShopWorld.h"

namespace {

using ::testing::ElementsAre;

constexpr const char* kMap = "MenuCanvas_map/Map";
constexpr const char* kOption = "MenuCanvas_option/OptionCtrl";
constexpr const char* kTeam = "MenuCanvas_unit_organization/MemberList/Content";

struct Screens : testsupport::ShopWorld {
  // Opens a menu screen from the side menu, as a player does, and lets its cover fade.
  void open(const char* icon) {
    tap("MainCanvas/SideMenu/Tab");
    seconds(0.5);
    tap(std::string("MainCanvas/SideMenu/SideIcon/") + icon);
    seconds(1.5);
  }
  // Opens only the Story rows of ids 1..stage, as if the player had come that far.
  void reach(int stage) {
    for (MasterData::Param& row : UserData::instance()->story)
      row.opening = row.id >= 1 && row.id <= stage;
  }
  float mixer(const char* name) {
    float dB = 12345;
    EXPECT_TRUE(w.rt.service<eng::AudioSystem>().loadMixer("Audio/AudioMixer")->getFloat(name, dB))
        << name;
    return dB;
  }
  std::vector<std::string> audioKeys() {
    std::vector<std::string> out;
    if (AudioUtil* a = AudioUtil::instance(w.rt))
      for (const auto& entry : a->audioDataList()) out.push_back(entry.key);
    return out;
  }

  // --- the map
  eng::Object* map() { return at(kMap); }
  bool shown(const std::string& path) {
    eng::Object* o = at(path);
    return o && o->activeInHierarchy();
  }
  // Indices of the shown children of a group below the map.
  std::vector<int> shownChildren(const char* group) {
    std::vector<int> out;
    eng::Object* g = map()->find(group);
    for (std::size_t i = 0; i < g->childCount(); ++i)
      if (g->child(i)->activeSelf()) out.push_back(int(i));
    return out;
  }
  // A finger pressed at `from` that moves by `by` in ten steps, a frame apart, and lets go.
  void swipe(eng::Vec2 from, eng::Vec2 by) {
    auto& events = w.rt.service<eng::EventSystem>();
    events.pointerDown(from);
    w.step();
    for (int i = 1; i <= 10; ++i) {
      events.pointerMove(from + by * (float(i) / 10));
      w.step();
    }
    events.pointerUp(from + by);
    w.step();
  }

  // --- the options
  eng::Slider* slider(const char* row) {
    return at(std::string(kOption) + "/" + row + "/Slider")->getComponent<eng::Slider>();
  }
  std::string valueText(const char* row) {
    return text(std::string(kOption) + "/" + row + "/ImageVolume/Text");
  }
  // A tap on the slider where `value` lies.
  void pressSlider(const char* row, float value) {
    eng::Object* o = slider(row)->object();
    eng::Vec2 lo, hi;
    o->worldRect(lo, hi);
    eng::Vec2 p{lo.x + (hi.x - lo.x) * value / 80, (lo.y + hi.y) / 2};
    auto& events = w.rt.service<eng::EventSystem>();
    events.pointerDown(p);
    w.step();
    events.pointerUp(p);
    w.step();
  }
  void setAttenuations(int music, int effects, float voice) {
    MasterData::Param& p = player();
    p.number1 = music;
    p.number2 = effects;
    p.number3 = voice;
    UserData::instance()->setSavePlayer();
  }

  // --- the team
  std::vector<eng::Object*> cards() {
    std::vector<eng::Object*> out;
    for (eng::Object* c : at(kTeam)->children())
      if (c->name() == "MemberCard(Clone)") out.push_back(c);
    return out;
  }
  static std::string textBelow(eng::Object* o, const char* path) {
    eng::Object* t = o->find(path);
    auto* l = t ? t->getComponent<eng::Label>() : nullptr;
    return l ? l->text : "<none>";
  }
};

// ------------------------------------------------------------------ the map

TEST(MapScreen, PointerPointsAndCastleFollowTheCurrentStage) {
  struct Case {
    int stage;
    std::vector<int> pointers, points;
    const char* castle;
  };
  const Case cases[] = {
      {1, {}, {}, "Sprites/Map/Castle0"},
      {2, {0}, {0}, "Sprites/Map/Castle0"},
      {3, {1}, {0, 1}, "Sprites/Map/Castle1"},
      {10, {8}, {0, 1, 2, 3, 4, 5, 6, 7, 8}, "Sprites/Map/Castle1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage));
    Screens shop;
    shop.enter({.stage = 2, .braves = std::vector<int>{}});
    shop.reach(c.stage);
    shop.open("MapIcon");
    ASSERT_NE(shop.map(), nullptr) << "not opened";
    EXPECT_EQ(shop.map()->find("PlayerPointer")->childCount(), 9u);
    EXPECT_EQ(shop.shownChildren("PlayerPointer"), c.pointers);
    EXPECT_EQ(shop.shownChildren("MapPoint"), c.points);
    EXPECT_EQ(shop.map()->find("DevilCastle")->getComponent<eng::Image>()->sprite, c.castle);
    EXPECT_TRUE(shop.sounding("MAP_BGM"));
  }
}

TEST(MapScreen, DragsSidewaysAtThreePointFourTimesAndStopsAtEitherLimit) {
  Screens shop;
  shop.enter({.stage = 5, .braves = std::vector<int>{}});
  shop.open("MapIcon");
  auto x = [&] { return shop.map()->worldPosition().x; };
  float y = shop.map()->worldPosition().y;
  // It opens on its left end, where the castle is: there is nothing more to the left.
  EXPECT_FLOAT_EQ(x(), 2000);
  EXPECT_FALSE(shop.shown("MenuCanvas_map/LeftArrow"));
  EXPECT_TRUE(shop.shown("MenuCanvas_map/RightArrow"));

  // 200 to the left and 40 down (in steps past the drag threshold, so that all of it counts):
  // the map goes 680 to the left, not down; both hints show.
  shop.swipe({700, 900}, {-200, -40});
  EXPECT_NEAR(x(), 2000 - 680, 0.01);
  EXPECT_FLOAT_EQ(shop.map()->worldPosition().y, y);
  EXPECT_TRUE(shop.shown("MenuCanvas_map/LeftArrow"));
  EXPECT_TRUE(shop.shown("MenuCanvas_map/RightArrow"));

  // Far past the right end: it stops there and the right hint goes.
  shop.swipe({1000, 900}, {-960, 0});
  EXPECT_FLOAT_EQ(x(), -1200);
  EXPECT_FALSE(shop.shown("MenuCanvas_map/RightArrow"));
  EXPECT_TRUE(shop.shown("MenuCanvas_map/LeftArrow"));

  // And back past the left end: the left hint goes, the right one is back.
  shop.swipe({80, 900}, {960, 0});
  EXPECT_FLOAT_EQ(x(), 2000);
  EXPECT_FALSE(shop.shown("MenuCanvas_map/LeftArrow"));
  EXPECT_TRUE(shop.shown("MenuCanvas_map/RightArrow"));
}

// ------------------------------------------------------------------ the sound options

TEST(OptionScreen, SlidersOpenAtEightyLessTheStoredAttenuationHeldToTheirRange) {
  struct Case {
    int music, effects;
    float voice;
    float bgm, se, voise;  // the sliders
    float mixerBgm;        // the floor's music as the mixer has it, in dB
  };
  const Case cases[] = {
      {20, 35, 0, 60, 45, 80, -20},
      {0, 80, 80, 80, 0, 0, 0},
      // A save out of range: the sliders stop at their ends and nothing is louder than full.
      {-30, 200, 1e6f, 80, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("music " + std::to_string(c.music));
    Screens shop;
    shop.startGame();
    shop.apply({.stage = 4, .braves = std::vector<int>{}});
    shop.setAttenuations(c.music, c.effects, c.voice);
    shop.w.rt.loadSceneAsync("main_game");
    shop.frames(2);
    EXPECT_FLOAT_EQ(shop.mixer("BGM"), c.mixerBgm);
    shop.open("OptionIcon");
    EXPECT_FLOAT_EQ(shop.slider("Bgm")->value(), c.bgm);
    EXPECT_FLOAT_EQ(shop.slider("Se")->value(), c.se);
    EXPECT_FLOAT_EQ(shop.slider("Voise")->value(), c.voise);
    EXPECT_EQ(shop.valueText("Bgm"), std::to_string(int(c.bgm)));
    EXPECT_EQ(shop.valueText("Se"), std::to_string(int(c.se)));
    EXPECT_EQ(shop.valueText("Voise"), std::to_string(int(c.voise)));
    EXPECT_TRUE(shop.sounding("MAP_BGM"));
  }
}

TEST(OptionScreen, TestsPlayAtTheSlidersVolumeAndLeavingWithoutConfirmingKeepsTheSave) {
  Screens shop;
  shop.startGame();
  shop.apply({.stage = 4, .braves = std::vector<int>{}});
  shop.setAttenuations(20, 10, 0);
  shop.w.rt.loadSceneAsync("main_game");
  shop.frames(2);
  shop.open("OptionIcon");

  shop.pressSlider("Se", 30);
  EXPECT_NEAR(shop.slider("Se")->value(), 30, 0.01);
  EXPECT_EQ(shop.valueText("Se"), "30");
  int decisions = shop.plays("DECISION_SE");
  shop.tap(std::string(kOption) + "/Se/TestButton");
  EXPECT_EQ(shop.plays("DECISION_SE"), decisions + 1);
  EXPECT_NEAR(shop.mixer("SE"), -50, 0.01);

  shop.pressSlider("Bgm", 50);
  shop.tap(std::string(kOption) + "/Bgm/TestButton");
  EXPECT_NEAR(shop.mixer("BGM"), -30, 0.01);
  EXPECT_TRUE(shop.sounding("MAP_BGM"));
  EXPECT_EQ(shop.savedPlayer()->number1, 20) << "a test saves nothing";
  EXPECT_EQ(shop.savedPlayer()->number2, 10);

  // Back: the manager forgets the screen's sounds and the floor plays its own music at the
  // stored volume again.
  shop.tap("MenuCanvas_option/BackButton");
  EXPECT_THAT(shop.audioKeys(), ::testing::Not(::testing::Contains("DECISION_SE")));
  shop.seconds(1);
  EXPECT_THAT(shop.sceneNames(), ElementsAre("main_game"));
  EXPECT_EQ(shop.player().number1, 20);
  EXPECT_EQ(shop.player().number2, 10);
  EXPECT_EQ(shop.savedPlayer()->number2, 10);
  EXPECT_TRUE(shop.sounding("STAGE103_BGM"));
  EXPECT_FLOAT_EQ(shop.mixer("BGM"), -20);
}

TEST(OptionScreen, ConfirmStoresTruncatedAttenuationsAppliesThemAndSaysSoOnce) {
  Screens shop;
  shop.enter({.stage = 4, .braves = std::vector<int>{}});
  shop.open("OptionIcon");
  shop.pressSlider("Bgm", 12.7f);
  shop.pressSlider("Se", 0);
  shop.pressSlider("Voise", 80);
  ASSERT_NEAR(shop.slider("Bgm")->value(), 12.7f, 0.01);
  int decisions = shop.plays("DECISION_SE");

  // Two presses in one moment: both save, one box.
  eng::Object* decide = shop.at(std::string(kOption) + "/DecideButton");
  auto& events = shop.w.rt.service<eng::EventSystem>();
  eng::Vec2 p = testsupport::ShopWorld::centre(*decide);
  for (int i = 0; i < 2; ++i) {
    events.pointerDown(p);
    events.pointerUp(p);
  }
  shop.frames();

  std::optional<MasterData::Param> saved = shop.savedPlayer();
  EXPECT_EQ(saved->number1, 67) << "80 - 12.7 = 67.3, truncated";
  EXPECT_EQ(saved->number2, 80);
  EXPECT_EQ(saved->number3, 0);
  EXPECT_NEAR(shop.mixer("BGM"), -67, 0.01);
  EXPECT_NEAR(shop.mixer("SE"), -80, 0.01);
  EXPECT_GT(shop.plays("DECISION_SE"), decisions);

  int boxes = 0;
  for (eng::Object* c : shop.at(kOption)->children())
    if (c->name() == "DialogBoxYse(Clone)") ++boxes;
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(shop.text(std::string(kOption) + "/DialogBoxYse(Clone)/ImageDialog/Text"),
            "音量を調整しました");
  // The box sits above the screen and takes the taps: the back button under it does nothing.
  shop.tap("MenuCanvas_option/BackButton");
  shop.seconds(1);
  EXPECT_THAT(shop.sceneNames(), ElementsAre("main_game", "option"));
  shop.tap(std::string(kOption) + "/DialogBoxYse(Clone)/ImageDialog/CloseButton");
  shop.frames();
  shop.tap("MenuCanvas_option/BackButton");
  shop.seconds(1);
  EXPECT_THAT(shop.sceneNames(), ElementsAre("main_game"));
  EXPECT_FLOAT_EQ(shop.mixer("BGM"), -67) << "the floor applies the stored value";
}

TEST(OptionScreen, CreditsZoomInOverTheScreenAndClose) {
  Screens shop;
  shop.enter({.stage = 4, .braves = std::vector<int>{}});
  shop.open("OptionIcon");
  eng::Object* credit = shop.at(std::string(kOption) + "/Credit");
  EXPECT_FALSE(credit->activeSelf());
  shop.tap(std::string(kOption) + "/CreditButton");
  ASSERT_TRUE(credit->activeSelf());
  EXPECT_NEAR(credit->localScale().x, 0.90, 1e-6);
  std::vector<float> steps{credit->localScale().x};
  for (int ms = 0; ms < 100; ++ms) {
    shop.w.step(1, 0.001f);
    if (credit->localScale().x != steps.back()) steps.push_back(credit->localScale().x);
  }
  EXPECT_THAT(steps, ElementsAre(0.90f, 0.92f, 0.94f, 0.96f, 0.98f, 1.00f));

  // It covers the screen: the back button under it cannot be pressed, and the Back key closes
  // the credits, not the screen.
  shop.tap("MenuCanvas_option/BackButton");
  shop.seconds(1);
  EXPECT_THAT(shop.sceneNames(), ElementsAre("main_game", "option"));
  EXPECT_TRUE(shop.w.rt.service<eng::EventSystem>().back());
  shop.frames();
  EXPECT_FALSE(credit->activeSelf());
  EXPECT_THAT(shop.sceneNames(), ElementsAre("main_game", "option"));
  shop.tap(std::string(kOption) + "/CreditButton");
  shop.tap(std::string(kOption) + "/Credit/Sheet/CloseButton");
  EXPECT_FALSE(credit->activeSelf());
}

// ------------------------------------------------------------------ the team screen

TEST(TeamScreen, ACardForEverySuccubusWhoHasJoinedWithHerSkillsOpenOrLocked) {
  Screens shop;
  shop.enterWith({.stage = 4, .braves = std::vector<int>{}, .succubi = std::vector<int>{1, 5, 9}},
                 [&] {
                   shop.succubus(1).level_now = 10;
                   shop.succubus(1).skill_now = 2;
                   shop.succubus(9).level_now = 20;
                 });
  std::string before = *shop.prefs->getString("0SUCCUBUS");
  shop.open("UnitIcon");
  std::vector<eng::Object*> cards = shop.cards();
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_EQ(shop.text("MenuCanvas_unit_organization/CountText"), "3人");

  struct Expect {
    const char* name;
    const char* attribute;
    const char* icon;
    const char* level;
    const char* points;
    bool skill1, locked1, skill2, locked2;
  };
  const Expect want[] = {
      {"リリム", "火属性", "Sprites/Customer/Attr1", "Lv.10", "スキルポイント 2/3", true, false,
       true, true},
      {"ポム", "無属性", "Sprites/Customer/Attr0", "Lv.1", "スキルなし", true, false, false, false},
      {"ルクレツィア", "すべて", "Sprites/Customer/Attr4", "Lv.20", "スキルポイント 1/3", true,
       false, true, false},
  };
  for (std::size_t i = 0; i < cards.size(); ++i) {
    SCOPED_TRACE(want[i].name);
    eng::Object* card = cards[i];
    EXPECT_EQ(Screens::textBelow(card, "NameText"), want[i].name);
    EXPECT_EQ(Screens::textBelow(card, "AttributeText"), want[i].attribute);
    EXPECT_EQ(card->find("AttributeIcon")->getComponent<eng::Image>()->sprite, want[i].icon);
    EXPECT_EQ(Screens::textBelow(card, "LevelText"), want[i].level);
    EXPECT_EQ(Screens::textBelow(card, "SkillPointText"), want[i].points);
    EXPECT_EQ(card->find("Skill1")->activeSelf(), want[i].skill1);
    EXPECT_EQ(card->find("Skill1/Lock")->activeSelf(), want[i].locked1);
    EXPECT_EQ(card->find("Skill2")->activeSelf(), want[i].skill2);
    if (want[i].skill2) {
      EXPECT_EQ(card->find("Skill2/Lock")->activeSelf(), want[i].locked2);
    }
    EXPECT_FALSE(card->find("Icon")->getComponent<eng::Image>()->sprite.empty());
  }
  // Her skills by name, the third with the level that opens it.
  EXPECT_THAT(Screens::textBelow(cards[0], "Skill1/Text"),
              ::testing::StartsWith("おかわりおねだり"));
  EXPECT_EQ(Screens::textBelow(cards[0], "Skill2/Lock/Text"), "Lv.20で開放");
  EXPECT_EQ(Screens::textBelow(cards[1], "Skill1/Text"), "スキルはありません");

  shop.tap("MenuCanvas_unit_organization/BackButton");
  shop.seconds(1);
  EXPECT_THAT(shop.sceneNames(), ElementsAre("main_game"));
  EXPECT_EQ(*shop.prefs->getString("0SUCCUBUS"), before) << "the screen saves nothing";
}

TEST(TeamScreen, ARowWithoutAPictureGetsAnEmptyFrameAndManyCardsScroll) {
  Screens shop;
  shop.enterWith({.stage = 10,
                  .braves = std::vector<int>{},
                  .succubi = std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                 [&] { shop.succubus(12).id = 99; });  // past the end of the picture list
  shop.open("UnitIcon");
  std::vector<eng::Object*> cards = shop.cards();
  ASSERT_EQ(cards.size(), 12u);
  EXPECT_EQ(cards[11]->find("Icon")->getComponent<eng::Image>()->sprite, "");

  auto* list = shop.at("MenuCanvas_unit_organization/MemberList")->getComponent<eng::ScrollView>();
  auto visible = [&](eng::Object* card) {
    eng::Vec2 lo, hi, vlo, vhi;
    card->worldRect(lo, hi);
    list->object()->worldRect(vlo, vhi);
    return lo.y >= vlo.y - 0.5f && hi.y <= vhi.y + 0.5f;
  };
  EXPECT_NEAR(list->verticalNormalizedPosition(), 1, 1e-4) << "opens at the top";
  EXPECT_TRUE(visible(cards[0]));
  EXPECT_FALSE(visible(cards[11]));
  // A long swipe up brings the last card in.
  shop.swipe({540, 300}, {0, 1300});
  shop.swipe({540, 300}, {0, 1300});
  shop.swipe({540, 300}, {0, 1300});
  EXPECT_NEAR(list->verticalNormalizedPosition(), 0, 1e-4);
  EXPECT_TRUE(visible(cards[11]));
}

// ------------------------------------------------------------------ floor → screen → floor

TEST(MenuScreenTrip, EachScreenClosesBackToTheFloorWithItsMusicStaminaAndGold) {
  struct Case {
    const char* icon;
    const char* scene;
    const char* music;  // what plays on the screen
  };
  const Case cases[] = {
      {"MapIcon", "map", "MAP_BGM"},
      {"OptionIcon", "option", "MAP_BGM"},
      {"UnitIcon", "unit_organization", "STAGE103_BGM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    Screens shop;
    shop.enter({.stage = 4, .money = 1234, .stamina = 5, .braves = std::vector<int>{}});
    shop.frames();
    shop.tap("MainCanvas/SideMenu/Tab");
    shop.seconds(0.5);
    shop.tap(std::string("MainCanvas/SideMenu/SideIcon/") + c.icon);
    double left = shop.w.clock.realtimeSinceStartup();
    shop.seconds(1.5);
    ASSERT_THAT(shop.sceneNames(), ElementsAre("main_game", c.scene));
    EXPECT_TRUE(shop.sounding(c.music));
    EXPECT_FALSE(shop.at(testsupport::ShopWorld::kCtrl)->activeSelf());
    shop.w.clock.advance(45.01 - (shop.w.clock.realtimeSinceStartup() - left));

    // A double tap on the way back closes the screen once.
    eng::Object* back = shop.at(std::string("MenuCanvas_") + c.scene + "/BackButton");
    shop.tap(back);
    shop.tap(back);
    EXPECT_THAT(shop.audioKeys(), ::testing::Not(::testing::Contains(std::string("MAP_BGM"))));
    shop.seconds(1);
    EXPECT_THAT(shop.sceneNames(), ElementsAre("main_game"));
    EXPECT_TRUE(shop.at(testsupport::ShopWorld::kCtrl)->activeInHierarchy());
    EXPECT_TRUE(shop.sounding("STAGE103_BGM"));
    EXPECT_EQ(shop.player().money, 1234);
    EXPECT_EQ(shop.text("MainCanvas/TopField/StatusBar/MoneyText"), "1,234G");
    EXPECT_EQ(shop.player().stamina_now, 6) << "a point for 45 s away";
  }
}

}  // namespace
