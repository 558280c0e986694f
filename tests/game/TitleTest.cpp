// The real title scene after the real start-up: the loading picture, the music, the start
// action through the fade to the shop floor.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/res/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/UserData.h"
#include "game/navigation/CoverUI.h"
#include "scenes/Scenes.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/GameWorld.h"

using namespace eng;

namespace {

struct TitleTest : ::testing::Test, testsupport::GameWorld {
  void SetUp() override {
    startGame();
    ASSERT_NE(w.rt.sceneByName("title"), nullptr);
    // A returning player: past the opening story, which a first start plays straight away.
    for (MasterData::Param& row : UserData::instance()->story)
      if (row.id <= 2) row.opening = row.new_opening = true;
  }

  // Seconds of play in frames of 1/60 s.
  void play(double seconds) { w.step(int(seconds * 60 + 0.5)); }
  void tap(Vec2 p) {
    auto& es = w.rt.service<EventSystem>();
    es.pointerDown(p);
    w.step();
    es.pointerUp(p);
  }
  Object* at(const char* path) { return w.rt.find(path); }
  Image* imageAt(const char* path) {
    Object* o = at(path);
    return o ? o->getComponent<Image>() : nullptr;
  }
  std::vector<std::string> playingClips() { return GameWorld::playingClips(true); }
  float mixerDb(const char* param) {
    float db = 1;
    auto mixer = w.rt.service<AudioSystem>().loadMixer("Audio/AudioMixer");
    EXPECT_TRUE(mixer->getFloat(param, db)) << param;
    return db;
  }
};

using ::testing::Contains;
using ::testing::Not;

TEST_F(TitleTest, LoadingPictureCoversTheTitleForOneSecond) {
  Image* loading = imageAt("TitleCanvas/Loading");
  ASSERT_NE(loading, nullptr);
  EXPECT_TRUE(loading->enabled());
  Image* cover = imageAt("LoadingCanvas");
  ASSERT_NE(cover, nullptr);
  EXPECT_FALSE(cover->enabled()) << "the cover is hidden while the title shows";

  play(0.95);
  EXPECT_TRUE(at("TitleCanvas/Loading")) << "still up just before the second is over";
  // A tap meanwhile lands on the picture, not on the start area.
  tap({540, 960});
  play(0.1);
  EXPECT_EQ(at("TitleCanvas/Loading"), nullptr) << "gone after 1 s";
  EXPECT_FALSE(loading->enabled());
  EXPECT_THAT(playingClips(), Not(Contains("Audio/SE/DECISION_SE"))) << "the early tap started";
}

TEST_F(TitleTest, TitleMusicLoopsAtTheSavedAttenuation) {
  EXPECT_THAT(playingClips(), Contains("Audio/BGM/TITLE_BGM (loop)"));
  EXPECT_FLOAT_EQ(mixerDb("BGM"), -float(UserData::instance()->player[0].number1));

  // Opening the title again keeps the music going and applies the attenuation now saved.
  UserData::instance()->player[0].number1 = 33;
  w.rt.loadSceneAsync("title");
  w.step(2);
  EXPECT_THAT(playingClips(), Contains("Audio/BGM/TITLE_BGM (loop)"));
  EXPECT_FLOAT_EQ(mixerDb("BGM"), -33);
}

TEST_F(TitleTest, StartReachesTheShopFloorBlack0_7SecondsAfterTheTap) {
  play(1.1);
  UserData::instance()->player[0].number2 = 12;
  tap({540, 300});
  EXPECT_THAT(playingClips(), Contains("Audio/SE/DECISION_SE"));
  EXPECT_FLOAT_EQ(mixerDb("SE"), -12);

  Image* cover = imageAt("LoadingCanvas");
  ASSERT_NE(cover, nullptr);
  EXPECT_TRUE(cover->enabled());
  Object* text = at("LoadingCanvas/LoadingText");
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->getComponent<Label>()->enabled()) << "the cover comes with its text";

  play(0.67);  // the fade takes 0.665 s
  EXPECT_FLOAT_EQ(cover->color.a, 1) << "black by then";
  EXPECT_EQ(cover->color.r, 0);
  EXPECT_NE(w.rt.sceneByName("title"), nullptr) << "no load before 0.7 s";
  EXPECT_EQ(w.rt.sceneByName("main_game"), nullptr);
  // A second tap meanwhile lands on the cover and starts nothing more.
  tap({540, 300});

  play(0.05);
  EXPECT_EQ(w.rt.sceneByName("title"), nullptr);
  ASSERT_NE(w.rt.sceneByName("main_game"), nullptr);
  EXPECT_EQ(w.rt.activeScene()->name(), "main_game");
  EXPECT_EQ(w.rt.loadedScenes().size(), 1u) << "a single load replaces the title";
  EXPECT_TRUE(at("MainCanvas/MainCtrl/MainField"));
  // The managers live on; the floor's stage music takes over from the title's.
  EXPECT_TRUE(at("Startup/SoundManager"));
  EXPECT_THAT(playingClips(), Contains("Audio/BGM/STAGE101_BGM (loop)"));
  EXPECT_THAT(playingClips(), Not(Contains("Audio/BGM/TITLE_BGM (loop)")));
}

TEST_F(TitleTest, StartButtonTapTwiceLoadsTheShopFloorOnce) {
  play(1.1);
  tap({540, 300});
  play(0.3);
  tap({540, 300});  // on the fading cover
  play(0.6);
  ASSERT_NE(w.rt.sceneByName("main_game"), nullptr);
  Object* field = at("MainCanvas/MainCtrl/MainField");
  ASSERT_NE(field, nullptr);
  play(0.5);
  EXPECT_EQ(at("MainCanvas/MainCtrl/MainField"), field) << "a second start reloaded the floor";
}

}  // namespace
