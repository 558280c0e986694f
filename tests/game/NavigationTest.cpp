// Scene moves behind the loading cover: the cover's fades, additive opens and their returns,
// the end of a story, on the real start-up and shop-floor scenes with small screens of our own.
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
#include "game/data/CommonFunction.h"
#include "game/data/UserData.h"
#include "game/navigation/CoverUI.h"
#include "scenes/Scenes.h"
#include "scenes/Widgets.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/GameWorld.h"

using namespace eng;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

namespace {

// ---------------------------------------------------------------- the cover's fades

struct CoverUITest : ::testing::Test, testsupport::EngineWorld {
  CoverUI* cover = nullptr;
  Image* image = nullptr;
  Label* text = nullptr;
  Image* logo = nullptr;

  // The scene only appears on the step after loadSceneAsync, so the lookups come after it. The
  // pointers kept here are raw and point into the "cover" scene, so they hold only while it stays
  // loaded; no cover test loads another scene.
  void SetUp() override {
    rt.registerScene("cover", [](Scene& s) {
      scenes::canvasRoot(s, "Screen")->addComponent<Image>();  // something to tap under it
      scenes::loadingCover(s, "LoadingCanvas");
    });
    rt.loadSceneAsync("cover");
    step();
    Object* o = rt.find("LoadingCanvas");
    ASSERT_NE(o, nullptr);
    cover = o->getComponent<CoverUI>();
    image = o->getComponent<Image>();
    text = o->find("LoadingText")->getComponent<Label>();
    logo = o->find("LoadRogo")->getComponent<Image>();
  }
  // Gives the object that would receive a tap at the point. Some callers dereference it straight
  // away, which works because "Screen" lies under the cover at the point they use.
  Object* hit(Vec2 p) { return rt.service<EventSystem>().raycast(p); }
};

TEST_F(CoverUITest, HiddenWhenCreated) {
  // The fade rate scales each requested duration: 0.7 s lasts 0.7 * 0.95 = 0.665 s and 0.5 s lasts
  // 0.475 s. The `takes` column of the fade cases rests on this value.
  EXPECT_FLOAT_EQ(cover->fadeRate, 0.95f);
  EXPECT_EQ(cover->coverImage.get(), image);
  EXPECT_FALSE(image->enabled());
  EXPECT_FALSE(text->enabled());
  EXPECT_FALSE(logo->enabled());
  EXPECT_EQ(hit({540, 960})->name(), "Screen") << "a hidden cover lets taps through";
}

struct FadeCase {
  const char* name;
  bool fadeOut;
  float duration;
  float takes;  // seconds the fade actually lasts
  float from, to;
};

TEST_F(CoverUITest, FadesTakeTheirShareOfTheDurationWithTheirEase) {
  // Both directions run with both durations, so neither an ease nor a length can be tied to one
  // caller's usual value. Order matters little, since each pass sets its own starting alpha.
  const FadeCase cases[] = {
      {"FadeOut(0.7)", true, 0.7f, 0.665f, 0, 1},
      {"FadeIn(0.5)", false, 0.5f, 0.475f, 1, 0},
      {"FadeOut(0.5)", true, 0.5f, 0.475f, 0, 1},
      {"FadeIn(0.7)", false, 0.7f, 0.665f, 1, 0},
  };
  for (const FadeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Start from the opposite state, so that every value below is the fade's own doing.
    image->color = {1, 1, 1, c.to};
    // The fade applies its starting state inside the call: the checks down to the first step run
    // before any frame has passed.
    c.fadeOut ? cover->fadeOut(c.duration) : cover->fadeIn(c.duration);
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(text->enabled(), c.fadeOut) << "text shows with the fade-out only";
    EXPECT_EQ(logo->enabled(), c.fadeOut);
    // Only red, green and blue are copied, so the alpha takes no part in this comparison. The
    // image was set to white above, which means the fade itself has to turn it black.
    EXPECT_EQ((Color{image->color.r, image->color.g, image->color.b}), Color::black());
    EXPECT_FLOAT_EQ(image->color.a, c.from);

    // Half way both eases sit at a quarter of the way from black: in-quad rises slowly,
    // out-quad falls fast (a linear fade would be at one half).
    step(1, c.takes / 2);
    // Fade-out gives 0.5 * 0.5 = 0.25; fade-in gives 1 - (1 - 0.5 * 0.5 ) = 0.25 with its ease, so
    // both directions share one expected value.
    EXPECT_NEAR(image->color.a, c.fadeOut ? 0.25f : 0.25f, 0.002f);
    if (c.fadeOut) {
      // The text and the logo come up with the black, not ahead of it.
      EXPECT_NEAR(text->color.a, 0.25f, 0.002f);
      EXPECT_NEAR(logo->color.a, 0.25f, 0.002f);
    }
    // Stops 2 ms short of the end, and the next step goes 2 ms past it. For 0.665 s that is 0.663
    // s, where the fade-out is at about (0.663 / 0.665)^2 = 0.994: close to 1 but not there yet.
    // This pins the length from both sides.
    step(1, c.takes / 2 - 0.002f);
    EXPECT_NE(image->color.a, c.to) << "just before the end";
    EXPECT_NEAR(image->color.a, c.to, 0.02f);
    step(1, 0.004f);
    EXPECT_FLOAT_EQ(image->color.a, c.to) << "over after " << c.takes << " s";
    if (c.fadeOut) {
      EXPECT_FLOAT_EQ(text->color.a, 1);
      EXPECT_FLOAT_EQ(logo->color.a, 1);
    }
    EXPECT_TRUE(image->enabled()) << "the image stays enabled, transparent or black";
    // Runs some frames beyond the end, so the next case starts with this fade finished.
    step(10);
  }
}

TEST_F(CoverUITest, SwallowsTapsWhileShowingAndNotOnceFadedAway) {
  cover->fadeOut(0.7f);
  EXPECT_EQ(hit({540, 960}), image->object()) << "mid fade-out";
  step(60);
  EXPECT_EQ(hit({540, 960}), image->object()) << "black";
  cover->fadeIn(0.7f);
  // The frame counts are chosen around the 0.665 s fade: 20 frames must still fall inside it, and
  // the 30 that follow must carry it past its end.
  step(20);
  EXPECT_EQ(hit({540, 960}), image->object()) << "mid fade-in";
  step(30);
  ASSERT_FLOAT_EQ(image->color.a, 0);
  // The image is still enabled at this point, unlike in the freshly created cover, so letting taps
  // through has to follow from the finished fade and not from the enabled flag.
  EXPECT_EQ(hit({540, 960})->name(), "Screen") << "a transparent cover must not block the screen";
  cover->fadeOut(0.5f);
  EXPECT_EQ(hit({540, 960}), image->object()) << "shown again";
}

TEST_F(CoverUITest, ANewFadeReplacesOneStillRunning) {
  cover->fadeOut(0.7f);
  // Leaves the fade-out unfinished. The 40 frames after the switch outlast the 0.475 s fade-in and
  // also reach the time when the old fade would have ended at alpha 1, so a leftover writer would
  // show in the final value.
  step(20);
  cover->fadeIn(0.5f);
  step(40);
  EXPECT_FLOAT_EQ(image->color.a, 0) << "the old fade-out went on writing the alpha";
}

// ---------------------------------------------------------------- moves between scenes

// A screen laid out like the menus: a root "MainCanvas" (with or without "MainCtrl") and a
// cover "Loading" with its "LoadingText".
void menuScreen(Scene& s, const char* marker, bool withCtrl) {
  // Where the marker hangs decides what a test can see: below "MainCtrl" it vanishes from lookups
  // when the controller is switched off, while directly below the canvas it stays visible to them.
  Object* canvas = scenes::canvasRoot(s, "MainCanvas");
  if (withCtrl)
    canvas->createChild("MainCtrl")->createChild(marker);
  else
    canvas->createChild(marker);
  scenes::loadingCover(s, "Loading");
}

struct NavigationTest : ::testing::Test, testsupport::GameWorld {
  CommonFunction* common = nullptr;

  void SetUp() override {
    // The three menus differ on purpose: only "picture_book" has a "MainCtrl" to switch off.
    // "adventure" has neither a controller nor a cover.
    w.rt.registerScene("option", [](Scene& s) { menuScreen(s, "OptionScreen", false); });
    w.rt.registerScene("picture_book", [](Scene& s) { menuScreen(s, "BookScreen", true); });
    w.rt.registerScene("enhancement", [](Scene& s) { menuScreen(s, "EnhanceScreen", false); });
    w.rt.registerScene(
        "adventure", [](Scene& s) { scenes::canvasRoot(s, "StoryCanvas")->createChild("Story"); });
    w.rt.loadSceneAsync(scenes::kStartupScene);
    w.step(2);
    // Available only once the start-up scene has run. The pointer is kept for the whole test
    // because the instance outlives later scene changes, including single loads.
    common = CommonFunction::instance();
    ASSERT_NE(common, nullptr);
    // Past the opening: a shop floor entered on a fresh save would leave at once for the story.
    for (MasterData::Param& row : UserData::instance()->story)
      if (row.id <= 2) row.opening = row.new_opening = true;
  }

  // Replaces whatever is loaded, so it also serves to reset the scenes between cases. The new
  // scene is in place after one step.
  void loadSingly(const char* scene) {
    w.rt.loadSceneAsync(scene);
    w.step();
  }
  // Opens a screen over the current one the way the moves do.
  void openOver(const char* scene, Object* cover) {
    // The routine is started on the shared instance, which is not part of the scenes being
    // switched. The cover may be null, as when the story-end test opens its screens.
    common->startRoutine(common->loadCoroutine(scene, cover));
    w.step();
  }
  // Names come in load order, which the tests compare with ElementsAre: the floor first, then each
  // scene opened over it.
  std::vector<std::string> scenesLoaded() {
    std::vector<std::string> out;
    for (Scene* s : w.rt.loadedScenes()) out.push_back(s->name());
    return out;
  }
  Object* mainCtrl() {
    // Searches only the roots of "main_game", because the menu screens also have a "MainCanvas"
    // and one has its own "MainCtrl". It also has to reach the controller while it is switched
    // off, which a lookup over the whole runtime would pass over. Returns null when the floor is
    // not loaded.
    Scene* s = w.rt.sceneByName("main_game");
    for (Object* r : s ? s->rootObjects() : std::vector<Object*>{})
      if (r->name() == "MainCanvas") return r->find("MainCtrl");
    return nullptr;
  }
  bool musicPlaying(const std::string& key) {
    // A clip counts as music only when it loops, so a one-shot sound with the same key would not
    // match. The key is given without its folder: "TITLE_BGM" is compared as
    // "Audio/BGM/TITLE_BGM".
    for (const auto* v : audio().playing())
      if (v->clipKey == "Audio/BGM/" + key && v->loop) return true;
    return false;
  }
};

TEST_F(NavigationTest, MenuOpensOverTheShopFloorAndItsBackButtonReturns) {
  loadSingly("main_game");
  ASSERT_NE(mainCtrl(), nullptr);
  Object* cover = w.rt.find("LoadingCanvas");
  // The cover has to be showing before the move; otherwise the later checks that its image and
  // text are off would pass without the move hiding anything.
  cover->getComponent<CoverUI>()->fadeOut(0.7f);  // as a menu move shows it

  openOver("option", cover);
  EXPECT_FALSE(mainCtrl()->activeSelf()) << "the shop controller is off under a menu";
  EXPECT_THAT(scenesLoaded(), ElementsAre("main_game", "option"));
  EXPECT_EQ(w.rt.activeScene()->name(), "option");
  EXPECT_FALSE(cover->getComponent<Image>()->enabled());
  EXPECT_FALSE(cover->find("LoadingText")->getComponent<Label>()->enabled());
  EXPECT_NE(w.rt.find("OptionScreen"), nullptr);

  // Leaving happens in two stages: the active scene and the shop controller change within the
  // call, while the menu itself is unloaded by the next step.
  common->buttonRemoveScene("option");
  EXPECT_EQ(w.rt.activeScene()->name(), "main_game") << "active at once";
  EXPECT_TRUE(mainCtrl()->activeInHierarchy()) << "switched on at once";
  w.step();
  EXPECT_THAT(scenesLoaded(), ElementsAre("main_game"));
  EXPECT_EQ(w.rt.find("OptionScreen"), nullptr);
  EXPECT_NE(w.rt.find("MainCanvas/MainCtrl/MainField"), nullptr);
}

TEST_F(NavigationTest, MoveAdventureFromTheShopFloorOnlyRecordsTheStory) {
  loadSingly("main_game");
  // This field selects the branch in moveAdventure. With "main_game" only the story id is stored,
  // so a null cover is acceptable here.
  common->whereFromAdventureWithIs = "main_game";
  common->moveAdventure(5, nullptr);
  EXPECT_EQ(common->adventureId, 5);
  // One step is enough for a scene opened by a routine to appear, so two would reveal a story
  // loaded by mistake.
  w.step(2);
  EXPECT_THAT(scenesLoaded(), ElementsAre("main_game")) << "the caller loads the story itself";
  EXPECT_TRUE(mainCtrl()->activeInHierarchy());
}

TEST_F(NavigationTest, MoveAdventureFromThePictureBookOpensTheStoryOverIt) {
  loadSingly("main_game");
  openOver("picture_book", w.rt.find("LoadingCanvas"));
  Object* cover = w.rt.find("Loading");
  ASSERT_NE(cover, nullptr);
  cover->getComponent<CoverUI>()->fadeOut(0.5f);
  common->whereFromAdventureWithIs = "picture_book";
  common->moveAdventure(7, cover);
  EXPECT_EQ(common->adventureId, 7);
  w.step();
  EXPECT_THAT(scenesLoaded(), ElementsAre("main_game", "picture_book", "adventure"));
  EXPECT_EQ(w.rt.activeScene()->name(), "adventure");
  // The scene is still loaded, as the list above shows, so a failed lookup means that the marker
  // is inactive and not that it is gone.
  EXPECT_FALSE(w.rt.find("BookScreen")) << "the picture book's own MainCtrl went off";
  EXPECT_FALSE(cover->getComponent<Image>()->enabled());
  EXPECT_FALSE(cover->find("LoadingText")->getComponent<Label>()->enabled());
}

TEST_F(NavigationTest, StoryEndReturnsWhereItWasStartedFrom) {
  struct Case {
    const char* from;
    const char* marker;  // an object of the screen returned to
    bool underCtrl;      // the marker sits below the screen's "MainCtrl"
    const char* music;   // the screen's own, playing again
  };
  for (const Case& c : {Case{"picture_book", "BookScreen", true, "PICTUREBOOK_BGM"},
                        Case{"enhancement", "EnhanceScreen", false, "ENHANCEMENT_BGM"}}) {
    SCOPED_TRACE(c.from);
    loadSingly("main_game");
    openOver(c.from, nullptr);
    // The saved value is a positive attenuation that reaches the mixer negated: 25 here becomes
    // -25 dB in the "BGM" check below.
    UserData::instance()->player[0].number1 = 25;
    common->whereFromAdventureWithIs = c.from;
    common->moveAdventure(3, w.rt.find("Loading"));
    w.step();
    ASSERT_EQ(w.rt.activeScene()->name(), "adventure");
    // Both sides are booleans: for "picture_book" the marker must be hidden, and for
    // "enhancement", which has no controller, it must still be found.
    EXPECT_EQ(w.rt.find(c.marker) == nullptr, c.underCtrl) << "only a MainCtrl goes off";

    common->backToButtonFlashback("adventure");
    // The return target becomes active within the call, but the story is only unloaded by the
    // following step, so the scene list is checked after it.
    EXPECT_EQ(w.rt.activeScene()->name(), c.from);
    w.step();
    EXPECT_THAT(scenesLoaded(), ElementsAre("main_game", c.from)) << "the story is unloaded";
    EXPECT_TRUE(w.rt.find(c.marker)) << "its MainCtrl is on again (when it has one)";
    EXPECT_TRUE(musicPlaying(c.music));
    float db = 0;
    ASSERT_TRUE(w.rt.service<AudioSystem>().loadMixer("Audio/AudioMixer")->getFloat("BGM", db));
    EXPECT_FLOAT_EQ(db, -25);
    EXPECT_FALSE(mainCtrl()->activeSelf()) << "the shop floor stays off under the screen";
  }
}

TEST_F(NavigationTest, StageStoryEndLoadsTheShopFloorSingly) {
  loadSingly("adventure");  // the next-stage button loads the story in place of the floor
  common->whereFromAdventureWithIs = "main_game";
  // Start-up music is still running, since the small story scene starts none of its own. The stage
  // music found at the end therefore has to come from the floor being loaded.
  ASSERT_TRUE(musicPlaying("TITLE_BGM"));
  // The same call as for the menus, but with "main_game" as the origin it loads the floor as the
  // single scene instead of uncovering one underneath.
  common->backToButtonFlashback("adventure");
  w.step();
  EXPECT_THAT(scenesLoaded(), ElementsAre("main_game"));
  EXPECT_EQ(w.rt.activeScene()->name(), "main_game");
  EXPECT_TRUE(mainCtrl()->activeInHierarchy());
  EXPECT_FALSE(musicPlaying("PICTUREBOOK_BGM"));
  EXPECT_TRUE(musicPlaying("STAGE101_BGM")) << "only the floor's own stage music starts";
}

TEST_F(NavigationTest, HandOverFieldsSurviveSceneChanges) {
  common->adventureId = 9;
  common->whereFromAdventureWithIs = "enhancement";
  common->doNotMove = true;
  loadSingly("main_game");
  // The second single load makes sure that the values outlive the floor as well, not just the
  // start-up scene they were set in.
  loadSingly("title");
  // Comparing the pointer rules out a new instance that merely carries the same values.
  EXPECT_EQ(CommonFunction::instance(), common);
  EXPECT_EQ(common->adventureId, 9);
  EXPECT_EQ(common->whereFromAdventureWithIs, "enhancement");
  EXPECT_TRUE(common->doNotMove);
}

}  // namespace
