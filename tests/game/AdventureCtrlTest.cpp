// The story screen on the real game: each line's cues (standing pictures, backgrounds, music),
// the typewriter and the taps, the skip question, and what the end of a story unlocks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ads/AdNetwork.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Typewriter.h"
#include "game/data/CommonFunction.h"
#include "game/data/UserData.h"
#include "game/screens/AdventureCtrl.h"
#include "game/widgets/ConfirmBox.h"
#include "tests/support/ShopWorld.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr int kFixture = 900;  // a story id no authored story uses
constexpr const char* kStory = "AdventureCanvas/StoryCtrl";

// One line's cues: who speaks (number1), the left and right pose, the background, the sounds.
struct Cue {
  int picture = 0;
  int left = -1;
  float right = -1;
  int background = -1;
  int music = -1;
  int effect = -1;
};

MasterData::Param line(const Cue& c, std::string text = "テストの台詞です。") {
  MasterData::Param p;
  p.id = kFixture;
  p.name = "テストの物語";
  p.profession = "語り手" + std::to_string(c.picture);
  p.explain = std::move(text);
  p.number1 = c.picture;
  p.number2 = c.left;
  p.number3 = c.right;
  p.attribute = c.background;
  p.skll_id1 = c.music;
  p.skll_id2 = c.effect;
  return p;
}

struct AdventureCtrlTest : ::testing::Test, testsupport::ShopWorld {
  void SetUp() override {
    // An empty floor: these tests look at the story and at what its end does.
    w.rt.registerScene("main_game", [](eng::Scene& s) { s.createRoot("MainCanvas"); });
    startGame();
  }

  static void write(const std::vector<Cue>& cues) {
    for (const Cue& c : cues) UserData::instance()->story.push_back(line(c));
  }
  // Opens story `id` from the screen `from`, as that screen does, and runs its first frames.
  void play(int id, const std::string& from = "picture_book", bool doNotMove = false) {
    CommonFunction* common = CommonFunction::instance();
    common->whereFromAdventureWithIs = from;
    common->doNotMove = doNotMove;
    w.rt.loadSceneAsync(from);
    w.step();
    if (from == "main_game") w.rt.loadSceneAsync("adventure");
    common->moveAdventure(id, nullptr);
    w.step(2);
  }
  // The opened stages are ids 1..stage; nobody who joins later is open.
  static void stageState(int stage) {
    UserData* data = UserData::instance();
    for (auto& r : data->story) r.opening = r.id >= 1 && r.id <= stage;
    for (auto* rows : {&data->succubus, &data->brave})
      for (auto& r : *rows) r.opening = r.number1 >= 1 && r.number1 < stage;
  }

  AdventureCtrl* story() { return at(kStory)->getComponent<AdventureCtrl>(); }
  eng::Object* part(const std::string& path) { return at(std::string(kStory) + "/" + path); }
  eng::Image* picture(const std::string& path) { return part(path)->getComponent<eng::Image>(); }
  bool storyOpen() { return w.rt.sceneByName("adventure") != nullptr; }
  void tapStory() {
    tap(std::string(kStory) + "/TapArea");
    w.step();
  }
  // The skip button, then the dialog's answer.
  void skip(bool yes) {
    tap(std::string(kStory) + "/SkipButton");
    w.step(2);
    eng::Object* dialog = part("DialogBoxYseNo(Clone)");
    ASSERT_NE(dialog, nullptr);
    tap(dialog->find(yes ? "ImageDialog/DecisionButton" : "ImageDialog/CloseButton"));
    w.step();
  }
  static int openedStoryId(int id) {
    for (auto& r : UserData::instance()->story)
      if (r.id == id) return r.opening;
    return -1;
  }
  static bool anyOpened(const std::vector<MasterData::Param>& rows, int number1) {
    for (const auto& r : rows)
      if (r.number1 == number1 && r.opening) return true;
    return false;
  }
  static bool allOpened(const std::vector<MasterData::Param>& rows, int number1) {
    for (const auto& r : rows)
      if (r.number1 == number1 && !r.opening) return false;
    return true;
  }
};

// What a pose should look like once its tween has run.
struct Look {
  bool shown;
  bool lit = true;
  std::string sprite = "";
};

void expectPose(eng::Object* o, const Look& look) {
  SCOPED_TRACE(o->name());
  EXPECT_EQ(o->activeSelf(), look.shown);
  if (!look.shown) return;
  auto* img = o->getComponent<eng::Image>();
  const float tint = look.lit ? 1.0f : 0.5f, scale = look.lit ? 2.0f : 1.9f;
  EXPECT_FLOAT_EQ(img->color.r, tint);
  EXPECT_FLOAT_EQ(img->color.g, tint);
  EXPECT_FLOAT_EQ(img->color.b, tint);
  EXPECT_FLOAT_EQ(img->color.a, 1);
  EXPECT_FLOAT_EQ(o->localScale().x, scale);
  EXPECT_FLOAT_EQ(o->localScale().y, scale);
  EXPECT_EQ(img->sprite, look.sprite);
}

TEST_F(AdventureCtrlTest, EachLineSetsThePosesTheBackgroundAndTheMusic) {
  struct Step {
    Cue cue;
    Look left, right;
    const char* background;
    const char* event;  // nullptr: the event picture is off
    const char* music;
  };
  const Step steps[] = {
      // The left speaks; the right, never shown, stays hidden though it is dimmed.
      {{.picture = 1, .left = 1, .right = 0, .background = 3, .music = 3},
       {true, true, "Sprites/Succubus/Tachie01"},
       {false},
       "Sprites/Story/Bg03",
       nullptr,
       "StoryBGM3"},
      // The right speaks over an event picture; the left is dimmed and keeps its picture.
      {{.picture = 13, .left = 0, .right = 1, .background = 14, .music = 101},
       {true, false, "Sprites/Succubus/Tachie01"},
       {true, true, "Sprites/Story/Brave01"},
       "Sprites/Story/Bg03",
       "Sprites/Story/Bg14",
       "STAGE101_BGM"},
      // −1 background and music keep both pictures and the music; −1 hides the left.
      {{.picture = 33, .left = -1, .right = 0, .background = -1, .music = -1},
       {false},
       {true, false, "Sprites/Story/Brave01"},
       "Sprites/Story/Bg03",
       "Sprites/Story/Bg14",
       "STAGE101_BGM"},
      // Any other cue leaves a pose alone; an ordinary background takes the event picture away.
      {{.picture = 2, .left = 7, .right = -1, .background = 2},
       {false},
       {false},
       "Sprites/Story/Bg02",
       nullptr,
       "STAGE101_BGM"},
      {{.picture = 2, .left = 1, .right = 5, .background = -1},
       {true, true, "Sprites/Succubus/Tachie02"},
       {false},
       "Sprites/Story/Bg02",
       nullptr,
       "STAGE101_BGM"},
      // A lit pose keeps its look on any other cue; the right one's cue is a float, so 0.5 is
      // neither "speaks" nor "dimmed".
      {{.picture = 4, .left = 7, .right = 1},
       {true, true, "Sprites/Succubus/Tachie02"},
       {true, true, "Sprites/Succubus/Tachie04"},
       "Sprites/Story/Bg02",
       nullptr,
       "STAGE101_BGM"},
      {{.picture = 5, .left = 2, .right = 0.5f},
       {true, true, "Sprites/Succubus/Tachie02"},
       {true, true, "Sprites/Succubus/Tachie04"},
       "Sprites/Story/Bg02",
       nullptr,
       "STAGE101_BGM"},
  };
  std::vector<Cue> cues;
  for (const Step& s : steps) cues.push_back(s.cue);
  write(cues);
  play(kFixture);

  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE("line " + std::to_string(i));
    const Step& s = steps[i];
    seconds(0.6);  // the pose tweens and the reveal are over
    expectPose(part("PoseLeft"), s.left);
    expectPose(part("PoseRight"), s.right);
    EXPECT_EQ(picture("BackGround")->sprite, s.background);
    EXPECT_EQ(part("EventBackGround")->activeSelf(), s.event != nullptr);
    if (s.event) {
      EXPECT_EQ(picture("EventBackGround")->sprite, s.event);
    }
    EXPECT_TRUE(sounding(s.music)) << s.music;
    EXPECT_THAT(playingClips(true), Contains(std::string("Audio/BGM/") + s.music + " (loop)"));
    EXPECT_EQ(text(std::string(kStory) + "/TextWindow/NamePlate/NameText"),
              "語り手" + std::to_string(s.cue.picture));
    EXPECT_EQ(text(std::string(kStory) + "/TitlePlate/adventureName"), "テストの物語");
    tapStory();
  }
  EXPECT_FALSE(storyOpen());
}

TEST_F(AdventureCtrlTest, TheNamePlateShowsOnlyWhenSomeoneSpeaks) {
  MasterData::Param narration = line({}, "静かな夜だった。");
  narration.profession = "";
  UserData::instance()->story.push_back(narration);
  UserData::instance()->story.push_back(line({.picture = 1, .left = 1}));
  UserData::instance()->story.push_back(narration);
  play(kFixture);
  auto* plate = picture("TextWindow/NamePlate");
  for (bool shown : {false, true, false}) {
    SCOPED_TRACE(shown ? "a speaker" : "narration");
    w.step();
    EXPECT_EQ(plate->enabled(), shown);
    tapStory();  // completes the reveal
    tapStory();  // the next line
  }
}

TEST_F(AdventureCtrlTest, ATapDuringTheRevealOnlyCompletesTheLine) {
  UserData::instance()->story.push_back(
      line({.picture = 1, .left = 1}, "とても長い台詞が一文字ずつ流れていきます、最後まで。"));
  UserData::instance()->story.push_back(line({.picture = 1, .left = 1}, "二つめの台詞。"));
  play(kFixture);
  const std::string text = std::string(kStory) + "/TextWindow/ConversationText";
  auto* label = at(text)->getComponent<eng::Label>();
  auto* feed = at(text)->getComponent<eng::Typewriter>();
  eng::Object* arrow = part("TextWindow/NextArrow");

  EXPECT_LT(feed->progress(), 1);
  EXPECT_GE(label->visibleCharacters, 0);
  EXPECT_FALSE(arrow->activeSelf()) << "no arrow while the line is revealed";

  tapStory();
  EXPECT_EQ(label->visibleCharacters, -1) << "the whole line shows";
  EXPECT_EQ(label->text, "とても長い台詞が一文字ずつ流れていきます、最後まで。");
  w.step();
  EXPECT_TRUE(arrow->activeSelf());

  tapStory();
  EXPECT_EQ(label->text, "二つめの台詞。");
  EXPECT_FALSE(arrow->activeSelf());
  // Seven characters at thirty a second: about fourteen frames.
  w.step(10);
  EXPECT_FALSE(arrow->activeSelf());
  EXPECT_GE(label->visibleCharacters, 0);
  w.step(5);
  EXPECT_EQ(label->visibleCharacters, -1);
  EXPECT_TRUE(arrow->activeSelf()) << "the arrow shows once the reveal ends by itself";
  EXPECT_TRUE(storyOpen());
}

TEST_F(AdventureCtrlTest, AOneLineStoryEndsOnTheFirstTapAfterTheReveal) {
  write({{.picture = 3, .left = 1, .background = 9, .music = 2, .effect = 4}});
  play(kFixture);
  EXPECT_THAT(playingClips(true), Contains("Audio/SE/StorySE4")) << "an effect, not looped";
  EXPECT_THAT(playingClips(true), Contains("Audio/BGM/StoryBGM2 (loop)"));

  tapStory();  // completes the reveal
  EXPECT_TRUE(storyOpen());
  tapStory();
  w.step(2);
  EXPECT_FALSE(storyOpen());
  EXPECT_THAT(sceneNames(), ElementsAre("picture_book"));
  EXPECT_TRUE(sounding("PICTUREBOOK_BGM"));
}

TEST_F(AdventureCtrlTest, SkipAsksFirstAndYesEndsTheStory) {
  write({{.picture = 1, .left = 1}, {.picture = 2, .left = 1}, {.picture = 3, .left = 1}});
  play(kFixture);
  tapStory();
  tapStory();  // the second line
  const std::string name = std::string(kStory) + "/TextWindow/NamePlate/NameText";
  ASSERT_EQ(text(name), "語り手2");

  skip(false);
  w.step();
  seconds(0.5);
  auto& ads = w.rt.service<eng::ads::AdNetwork>();
  ASSERT_EQ(ads.banners().size(), 1u);
  ASSERT_NE(ads.banners()[0]->strip(), nullptr);
  EXPECT_EQ(part("DialogBoxYseNo(Clone)"), nullptr) << "no: the dialog goes away";
  EXPECT_TRUE(storyOpen());
  EXPECT_EQ(text(name), "語り手2");
  EXPECT_TRUE(ads.banners()[0]->strip()->activeInHierarchy());

  tap(std::string(kStory) + "/SkipButton");
  w.step(2);
  eng::Object* dialog = part("DialogBoxYseNo(Clone)");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->find("ImageDialog/Text")->getComponent<eng::Label>()->text,
            "<size=50>スキップします、\nよろしいですか？</size>");
  EXPECT_EQ(dialog->find("ImageDialog/Text")->getComponent<eng::Label>()->plainText(),
            "スキップします、\nよろしいですか？");
  tap(dialog->find("ImageDialog/DecisionButton"));
  // On the answer, before the next frame moves away: the banner goes and the cover comes up.
  ASSERT_TRUE(storyOpen());
  EXPECT_TRUE(ads.banners().empty());
  eng::Object* cover = at("StoryLoading");
  ASSERT_NE(cover, nullptr);
  EXPECT_TRUE(cover->activeSelf());
  EXPECT_TRUE(cover->getComponent<eng::Image>()->enabled());
  w.step(2);
  EXPECT_FALSE(storyOpen());
  EXPECT_THAT(sceneNames(), ElementsAre("picture_book"));
}

TEST_F(AdventureCtrlTest, TheFloorsStageStoryOpensTheNextStageAndSaves) {
  stageState(2);
  UserData* data = UserData::instance();
  play(2, "main_game");
  EXPECT_EQ(text(std::string(kStory) + "/TitlePlate/adventureName"), "はじめての売り上げ");
  skip(true);
  w.step(2);

  EXPECT_THAT(sceneNames(), ElementsAre("main_game"));
  EXPECT_TRUE(allOpened(data->succubus, 2));
  EXPECT_TRUE(allOpened(data->brave, 2));
  EXPECT_EQ(openedStoryId(3), 1);
  EXPECT_EQ(openedStoryId(4), 0);
  for (auto& r : data->story)
    if (r.id <= 2) {
      EXPECT_TRUE(r.new_opening) << "stage " << r.id;
    }
  std::size_t row = 0;
  while (data->story[row].id != 3) ++row;
  ASSERT_TRUE(savedRow(std::to_string(row) + "STORY"));
  EXPECT_TRUE(savedRow(std::to_string(row) + "STORY")->opening);
  ASSERT_TRUE(savedRow("2SUCCUBUS"));  // シルフィ joins on stage id 2
  EXPECT_TRUE(savedRow("2SUCCUBUS")->opening);
}

TEST_F(AdventureCtrlTest, WhatOpensFollowsTheLastOpenedStageNotTheStoryPlayed) {
  stageState(3);  // stage id 3 is current; the floor plays story 2 all the same
  UserData* data = UserData::instance();
  play(2, "main_game");
  skip(true);
  w.step(2);
  EXPECT_EQ(openedStoryId(4), 1);
  EXPECT_TRUE(allOpened(data->succubus, 3));
  EXPECT_TRUE(allOpened(data->brave, 3));
  EXPECT_EQ(openedStoryId(3), 1) << "an opened stage stays open";
}

TEST_F(AdventureCtrlTest, StoriesFromElsewhereOrReplayedUnlockNothing) {
  struct Case {
    const char* from;
    bool doNotMove;
  };
  for (Case c :
       {Case{"picture_book", false}, Case{"enhancement", false}, Case{"main_game", true}}) {
    SCOPED_TRACE(std::string(c.from) + (c.doNotMove ? ", do not move" : ""));
    stageState(2);
    play(2, c.from, c.doNotMove);
    skip(true);
    w.step(2);
    EXPECT_FALSE(storyOpen());
    EXPECT_EQ(openedStoryId(3), 0);
    EXPECT_FALSE(anyOpened(UserData::instance()->succubus, 2));
    EXPECT_FALSE(anyOpened(UserData::instance()->brave, 2));
  }
}

TEST_F(AdventureCtrlTest, TheEndRunsOnceWhateverIsPressedDuringTheCover) {
  stageState(2);
  play(2, "main_game");
  AdventureCtrl* s = story();
  // Through every line within one frame, as fast as the taps can go.
  for (int i = 0; i < 1000 && !s->storyDetaList.empty(); ++i) s->toNextConversation();
  ASSERT_TRUE(s->storyDetaList.empty()) << "the story ended";
  // Before the floor comes back: another tap, and a skip answered yes.
  s->toNextConversation();
  s->buttonRemoveScene();
  eng::Object* dialog = part("DialogBoxYseNo(Clone)");
  ASSERT_NE(dialog, nullptr);
  dialog->getComponent<ConfirmBox>()->pushDecision();
  w.step(2);

  EXPECT_THAT(sceneNames(), ElementsAre("main_game"));
  EXPECT_EQ(openedStoryId(3), 1);
  EXPECT_EQ(openedStoryId(4), 0) << "the stage after the next one stays shut";
  EXPECT_FALSE(anyOpened(UserData::instance()->succubus, 3));
}

TEST_F(AdventureCtrlTest, AStoryWithoutLinesEndsAtOnceWithAWarning) {
  ::testing::internal::CaptureStderr();
  play(kFixture + 1);
  w.step();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(err, HasSubstr("story 901"));
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_FALSE(storyOpen());
  EXPECT_THAT(sceneNames(), ElementsAre("picture_book"));
}

TEST_F(AdventureCtrlTest, APictureOutsideTheListsKeepsWhatIsShown) {
  write({{.picture = 3, .left = 1, .background = 3},
         {.picture = 0, .left = 0},
         {.picture = 99, .left = 1, .background = 40}});
  play(kFixture);
  seconds(1);
  tapStory();  // the left is dimmed
  seconds(1);
  ::testing::internal::CaptureStderr();
  tapStory();  // lit again, with a picture and a background that do not exist
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(err, HasSubstr("standing picture 99"));
  EXPECT_THAT(err, HasSubstr("background 40"));
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;

  seconds(1);
  expectPose(part("PoseLeft"), {true, true, "Sprites/Succubus/Tachie03"});
  EXPECT_EQ(picture("BackGround")->sprite, "Sprites/Story/Bg03");
  EXPECT_FALSE(part("EventBackGround")->activeSelf());
  EXPECT_TRUE(storyOpen());
}

// Over the real floor and a screen opened from its side menu, as the picture book replays a
// story: the story finds its own objects, goes back to that screen with its music, and the
// screen's back button returns to the floor.
TEST(AdventureOverAMenuScreen, ReturnsToTheScreenItWasOpenedOver) {
  testsupport::ShopWorld f;
  f.enter({.stage = 3});
  f.tap("MainCanvas/SideMenu/Tab");
  f.seconds(0.5);
  f.tap("MainCanvas/SideMenu/SideIcon/BookIcon");
  f.seconds(2);
  ASSERT_NE(f.w.rt.sceneByName("picture_book"), nullptr);

  CommonFunction* common = CommonFunction::instance();
  common->whereFromAdventureWithIs = "picture_book";
  common->doNotMove = true;
  common->moveAdventure(51, f.w.rt.find("LoadingCanvas"));
  f.seconds(0.5);
  ASSERT_NE(f.w.rt.sceneByName("adventure"), nullptr);
  auto* ctrl = f.at(kStory)->getComponent<AdventureCtrl>();
  for (eng::Component* c : {static_cast<eng::Component*>(ctrl->speechName.get()),
                            static_cast<eng::Component*>(ctrl->background.get())}) {
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->object()->root()->name(), "AdventureCanvas") << c->object()->name();
  }
  std::string title;
  for (const auto& r : UserData::instance()->story)
    if (r.id == 51 && title.empty()) title = r.name;
  EXPECT_EQ(f.text(std::string(kStory) + "/TitlePlate/adventureName"), title);

  for (int i = 0; i < 100 && f.w.rt.sceneByName("adventure"); ++i) {
    f.tap(std::string(kStory) + "/TapArea");
    f.frames(2);
  }
  f.frames(2);
  EXPECT_EQ(f.w.rt.sceneByName("adventure"), nullptr);
  ASSERT_NE(f.w.rt.sceneByName("picture_book"), nullptr);
  EXPECT_EQ(f.w.rt.activeScene(), f.w.rt.sceneByName("picture_book"));
  EXPECT_FALSE(f.at("MainCanvas/MainCtrl")->activeSelf());
  EXPECT_TRUE(f.sounding("PICTUREBOOK_BGM"));
  for (const auto& r : UserData::instance()->story)
    if (r.id == 4) {
      EXPECT_FALSE(r.opening) << "a replay opens nothing";
    }

  f.tap("MenuCanvas_picture_book/BackButton");
  f.seconds(1);
  EXPECT_EQ(f.w.rt.sceneByName("picture_book"), nullptr);
  EXPECT_TRUE(f.at("MainCanvas/MainCtrl")->activeSelf());
  EXPECT_TRUE(f.sounding("STAGE102_BGM"));
}

}  // namespace
