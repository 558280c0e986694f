// The small effects: blinking, the button press (sound and animation), the endless move and
// the fixed-colour label.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/res/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/widgets/Blinker.h"
#include "game/widgets/ButtonDown.h"
#include "game/widgets/MoveLoop.h"
#include "game/widgets/Transparent.h"
#include "scenes/Scenes.h"
#include "scenes/Widgets.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/GameWorld.h"

using namespace eng;

namespace {

// A bare screen for the effects that need nothing of the game.
struct WidgetsTest : ::testing::Test, testsupport::EngineWorld {
  // Null until the scene builder in SetUp runs and stores the root of the screen here.
  Object* canvas = nullptr;
  void SetUp() override {
    rt.registerScene("w", [this](Scene& s) { canvas = scenes::canvasRoot(s, "Canvas"); });
    // The load is asynchronous, so one frame is stepped before a test hangs anything on the
    // canvas.
    rt.loadSceneAsync("w");
    step();
  }
};

// From 0.5 with a step of 0.25 the alpha reads 0.75, 1, 1.25 and only then turns: 1 itself is not
// yet past the end. The lower end works alike, through 0 to -0.25. Twelve frames make one full
// cycle and end on 0.5 again.
TEST_F(WidgetsTest, BlinkerRunsTheAlphaUpAndDownOneStepPastEachEnd) {
  Image* img = scenes::image(canvas, "Blink", "", {100, 100});
  Label* text = scenes::label(canvas, "BlinkText", "タップしてスタート", {600, 100}, {}, 40,
                              {0.2f, 0.3f, 0.4f, 1});
  // Grey on purpose: the run must end with white, so the component has to replace red, green and
  // blue while it carries on from the alpha it finds.
  img->color = {0.5f, 0.5f, 0.5f, 0.5f};
  auto* b = img->object()->addComponent<Blinker>();
  b->image = img;
  // The label starts in a colour of its own, so the match in the first frame already proves that
  // the image's colour was copied over.
  b->text = text;
  b->step = 0.25f;
  std::vector<float> alphas;
  for (int i = 0; i < 12; ++i) {
    step();
    alphas.push_back(img->color.a);
    EXPECT_EQ(text->color, img->color) << "the label follows the image";
  }
  EXPECT_THAT(alphas, ::testing::Pointwise(::testing::FloatEq(),
                                           std::vector<float>{0.75f, 1, 1.25f, 1, 0.75f, 0.5f,
                                                              0.25f, 0, -0.25f, 0, 0.25f, 0.5f}));
  // Rebuilt from three channels, so the alpha of the last frame plays no part in the comparison.
  EXPECT_EQ((Color{img->color.r, img->color.g, img->color.b}), Color::white());
}

// Neither step nor text is assigned here, so the component runs on its defaults, and 30 frames
// must leave the alpha as it was.
TEST_F(WidgetsTest, BlinkerWithStepZeroKeepsItsAlpha) {
  Image* img = scenes::image(canvas, "Blink", "", {100, 100});
  img->color.a = 0.4f;
  auto* b = img->object()->addComponent<Blinker>();
  b->image = img;
  step(30);
  EXPECT_FLOAT_EQ(img->color.a, 0.4f);
}

// With upAndDown 10 and speed 2 a leg takes 120 frames: y goes from 200 to 210, then back to 200
// by frame 240, and the second round must hit the same marks.
TEST_F(WidgetsTest, MoveLoopGoesThereAndBackForEver) {
  Object* o = canvas->createChild("Bob");
  o->setLocalPosition({30, 200, 0});
  auto* loop = o->addComponent<MoveLoop>();
  loop->upAndDown = 10;
  loop->speed = 2;
  // Its first frame starts the tween, which moves in that frame already.
  const struct {
    int frames;  // since the start
    float y;
  } marks[] = {{120, 210}, {240, 200}, {360, 210}, {480, 200}};
  int done = 0;
  for (const auto& m : marks) {
    // The marks count from the start, so only the difference is stepped: 240 - 120 = 120 frames
    // for the second one.
    step(m.frames - done);
    done = m.frames;
    EXPECT_NEAR(o->localPosition().y, m.y, 0.01f) << "after " << m.frames << " frames";
    EXPECT_NEAR(o->localPosition().x, 30, 0.01f);
  }
  // Frame 540 is the middle of the third rise, which began at 480. The loose bounds only ask that
  // y is between its ends, whatever the easing.
  step(60);
  EXPECT_GT(o->localPosition().y, 200.5f) << "on its way up again";
  EXPECT_LT(o->localPosition().y, 209.5f);

  // Compared as a difference, so tweens that belong to other objects do not disturb the check.
  const std::size_t live = rt.service<TweenManager>().liveCount();
  o->destroy();
  step();
  EXPECT_EQ(rt.service<TweenManager>().liveCount(), live - 1) << "the tween dies with it";
}

TEST_F(WidgetsTest, TransparentHoldsTheLabelsColourAtFullOpacity) {
  Label* text = scenes::label(canvas, "Q", "<color=#ff0000>赤</color>", {200, 80}, {}, 40,
                              {0.2f, 0.4f, 0.6f, 0.3f});
  auto* tr = text->object()->addComponent<Transparent>();
  tr->qtext = text;
  step();
  EXPECT_EQ(text->color, (Color{0.2f, 0.4f, 0.6f, 1}));
  // White and clear shares no channel with the colour expected below, so the component must have
  // kept its own copy from the start; reading the label again each frame would give white.
  text->color = {1, 1, 1, 0};  // anything else that touches it is overruled next frame
  step(5);
  EXPECT_EQ(text->color, (Color{0.2f, 0.4f, 0.6f, 1}));
  EXPECT_TRUE(tr->aFlag);
}

// ---------------------------------------------------------------- the button press

// The press needs the game's store (the saved effect attenuation) and its sound manager.
struct WidgetsPressTest : ::testing::Test, testsupport::GameWorld {
  Object* canvas = nullptr;

  void SetUp() override {
    w.rt.registerScene("w", [this](Scene& s) { canvas = scenes::canvasRoot(s, "Canvas"); });
    // The startup scene gets its frame before the bare screen replaces it, so what the press needs
    // of the game is up before a button is pushed.
    w.rt.loadSceneAsync(scenes::kStartupScene);
    w.step();
    w.rt.loadSceneAsync("w");  // in place of the title
    w.step(2);
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with a null
    // canvas.
    ASSERT_NE(canvas, nullptr);
  }
};

TEST_F(WidgetsPressTest, PressPlaysItsSoundAndItsAnimation) {
  struct Case {
    const char* name;
    ButtonDown::SE se;
    // Reads the other way round from its name: true switches the animation off, as the "animation
    // off" row shows.
    bool isButtonAnimation;
    bool withAnimator;
    bool deactivate;
    const char* sound;  // nullptr: none
    bool animates;
  };
  const Case cases[] = {
      {"ok", ButtonDown::SE::OK_SE, false, true, false, "Audio/SE/OK_SE", true},
      {"ng", ButtonDown::SE::NG_SE, false, true, false, "Audio/SE/NG_SE", true},
      {"close", ButtonDown::SE::CLOSE_SE, false, true, false, "Audio/SE/CLOSE_SE", true},
      {"silent still animates", ButtonDown::SE::NONE, false, true, false, nullptr, true},
      {"animation off", ButtonDown::SE::OK_SE, true, true, false, "Audio/SE/OK_SE", false},
      {"inactive object", ButtonDown::SE::NONE, false, true, true, nullptr, false},
      {"no animator", ButtonDown::SE::CLOSE_SE, false, false, false, "Audio/SE/CLOSE_SE", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object* o = canvas->createChild(c.name);
    Animator* anim = nullptr;
    if (c.withAnimator) {
      anim = o->addComponent<Animator>();
      anim->controller = scenes::buttonPushController();
    }
    auto* down = o->addComponent<ButtonDown>();
    down->seSetting = c.se;
    down->isButtonAnimation = c.isButtonAnimation;
    // The components get one active frame before the press, and the inactive case is switched off
    // only after it.
    w.step();
    if (c.deactivate) o->setActive(false);
    // Earlier cases left their sources behind: count the (re)starts this press makes.
    auto& dev = audio();
    std::vector<int> before;
    // Slot v - 1 holds the count for voice v, with 0 for a voice that does not exist yet. Voice 0
    // is not looked at.
    for (int v = 1; v < 64; ++v) before.push_back(dev.voice(v) ? dev.voice(v)->starts : 0);

    down->buttonPush();
    std::vector<std::string> started;
    for (int v = 1; v < 64; ++v)
      if (dev.voice(v) && dev.voice(v)->starts > before[std::size_t(v - 1)])
        started.push_back(dev.voice(v)->clipKey);
    const std::vector<std::string> expected =
        c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{};
    // The whole list is compared, so a second sound, or any sound in a silent case, fails as well.
    EXPECT_EQ(started, expected);
    if (anim) {
      // No frame is stepped after the press: the state has to change within buttonPush itself.
      EXPECT_EQ(anim->isInState("Push@Up"), c.animates);
    }
    o->destroy();
    w.step();
  }
}

// The same press, but driven through the event system on a button built by the scene helper, then
// followed frame by frame until it rests.
TEST_F(WidgetsPressTest, PressAnimationBouncesAndSettles) {
  Button* b = scenes::button(canvas, "Start", "Sprites/UI/ButtonLarge", {600, 170}, {0, -600},
                             "はじめる", 56, ButtonDown::SE::OK_SE);
  Object* o = b->object();
  auto* anim = o->getComponent<Animator>();
  w.step();
  auto& es = w.rt.service<EventSystem>();
  // The button sits 600 below the canvas centre (540, 960), which puts its middle at (540, 360).
  es.pointerDown({540, 360});
  es.pointerUp({540, 360});
  EXPECT_THAT(playingClips(), ::testing::Contains("Audio/SE/OK_SE"));
  EXPECT_TRUE(anim->isInState("Push@Up"));
  w.step(4);
  EXPECT_LT(o->localScale().x, 0.97f) << "pressed in";
  w.step(5);
  EXPECT_GT(o->localScale().x, 1.0f) << "bounces past its size";
  // By now 29 frames have passed since the release, and the scale must be back at exactly its
  // size, not merely near it.
  w.step(20);
  EXPECT_FLOAT_EQ(o->localScale().x, 1);
  EXPECT_FLOAT_EQ(o->localScale().y, 1);
  EXPECT_FALSE(anim->isInState("Push@Up")) << "back at rest, ready for the next press";
  float db = 0;
  ASSERT_TRUE(w.rt.service<AudioSystem>().loadMixer("Audio/AudioMixer")->getFloat("SE", db));
  EXPECT_FLOAT_EQ(db, -5) << "the shipped effect attenuation (Player number2)";
}

}  // namespace
