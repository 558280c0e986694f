// Tweens, eases and sequences, driven by a real runtime on a fake clock in 1/60 s frames.
#include <gtest/gtest.h>

#include "tests/support/EngineWorld.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

using namespace eng;

namespace {

constexpr float kFrame = 1.0f / 60;

// Runs a callback from its update(), so that a test can make tweens during a frame step.
class OnUpdate : public ComponentT<OnUpdate> {
 public:
  std::function<void()> fn;
  void update() override {
    if (auto f = std::exchange(fn, nullptr)) f();
  }
};

struct TweenFixture : ::testing::Test, testsupport::EngineWorld {
  Object* obj = nullptr;

  void SetUp() override {
    obj = rt.createObject("A");
    obj->setSize({100, 100});
  }
  // Runs fn inside the next frame step's update phase.
  void duringNextStep(std::function<void()> fn) {
    obj->addComponent<OnUpdate>()->fn = std::move(fn);
    step();  // start() runs in this step, update() too
  }
  Vec3 pos() const { return obj->localPosition(); }
};

// --- eases ---------------------------------------------------------------------------------

struct EaseCase {
  Ease ease;
  float half;  // value at t = 0.5
};

TEST(Ease, CurvesHitTheirEndsAndKnownMidpoints) {
  const EaseCase cases[] = {
      {Ease::Linear, 0.5f},         {Ease::InQuad, 0.25f},       {Ease::OutQuad, 0.75f},
      {Ease::InOutQuad, 0.5f},      {Ease::InCubic, 0.125f},     {Ease::OutCubic, 0.875f},
      {Ease::InOutCubic, 0.5f},     {Ease::InSine, 0.292893f},   {Ease::OutSine, 0.707107f},
      {Ease::InOutSine, 0.5f},      {Ease::InBack, -0.0876975f}, {Ease::OutBack, 1.0876975f},
      {Ease::OutBounce, 0.765625f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.ease));
    EXPECT_EQ(evaluate(c.ease, 0), 0);
    EXPECT_EQ(evaluate(c.ease, 1), 1);
    EXPECT_NEAR(evaluate(c.ease, 0.5f), c.half, 1e-5);
    // Out of range times are clamped.
    EXPECT_EQ(evaluate(c.ease, -0.5f), 0);
    EXPECT_EQ(evaluate(c.ease, 1.5f), 1);
  }
}

// --- timing and eases of a fade ------------------------------------------------------------

struct FadeCase {
  const char* name;
  bool setEase;
  Ease ease;
  std::function<float(float)> curve;  // expected eased value, written out here
};

TEST_F(TweenFixture, FadeEndsInTheFrameItsTimeIsReachedWithTheEaseShape) {
  const FadeCase cases[] = {
      {"in-quad", true, Ease::InQuad, [](float k) { return k * k; }},
      {"out-quad", true, Ease::OutQuad, [](float k) { return 1 - (1 - k) * (1 - k); }},
      {"default is out-quad", false, Ease::Linear, [](float k) { return 1 - (1 - k) * (1 - k); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Object* o = rt.createObject(c.name);
    auto* img = o->addComponent<Image>();
    img->color = {0, 0, 0, 0};
    int completions = 0;
    Tween t;
    // Made during a step (as the game does from its routines): it advances from that step on.
    duringNextStep([&] {
      t = fadeTo(img, 1, 0.665f).onComplete([&] { ++completions; });
      if (c.setEase) t.setEase(c.ease);
    });
    EXPECT_NEAR(t.elapsed(), kFrame, 1e-6);
    step(19);  // 20 frames: 0.3333 s
    float k = (20.0f / 60) / 0.665f;
    EXPECT_NEAR(img->color.a, c.curve(k), 1e-4);
    step(18);  // 38 frames
    step();    // 39 frames: 0.65 s, not yet
    EXPECT_LT(img->color.a, 1);
    EXPECT_FALSE(t.isComplete());
    EXPECT_TRUE(t.isActive());
    EXPECT_EQ(completions, 0);
    step();  // 40 frames: 0.6667 s >= 0.665 s
    EXPECT_EQ(img->color.a, 1);
    EXPECT_TRUE(t.isComplete());
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(img->color.r, 0);  // a fade leaves the colour alone
    step(10);
    EXPECT_EQ(completions, 1);
  }
  EXPECT_EQ(rt.service<TweenManager>().liveCount(), 0u);
}

TEST_F(TweenFixture, ColourTweenReachesItsExactEndColour) {
  auto* img = obj->addComponent<Image>();
  img->color = {0.1f, 0.2f, 0.3f, 0.4f};
  Color end{0.7f, 0.3f, 0.9f, 1};
  Tween t = colorTo(img, end, 0.5f);
  step(15);
  EXPECT_GT(img->color.r, 0.1f);
  EXPECT_LT(img->color.r, 0.7f);
  step(15);
  EXPECT_EQ(img->color, end);
}

TEST_F(TweenFixture, TweenMadeByACompletionCallbackStartsAtTheNextTick) {
  Tween second;
  Tween first = moveLocalX(obj, 100, 0.1f).onComplete([&] {
    second = moveLocalY(obj, 100, 1).setEase(Ease::Linear);
  });
  step(6);  // 0.1 s: the first completes and makes the second
  ASSERT_TRUE(first.isComplete());
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(second.elapsed(), 0);
  EXPECT_EQ(pos().y, 0);
  step();
  EXPECT_NEAR(second.elapsed(), kFrame, 1e-6);
}

// --- start values, relative moves, delays ----------------------------------------------------

TEST_F(TweenFixture, StartValueIsReadAfterTheDelayAndRelativeEndIsAnOffset) {
  obj->setLocalPosition({100, 50, 0});
  int done = 0;
  Tween t =
      moveLocal(obj, {10, -20, 0}, 1).setRelative().setDelay(0.5f).onComplete([&] { ++done; });
  step(15);
  EXPECT_EQ(pos(), (Vec3{100, 50, 0}));  // nothing moves during the delay
  obj->setLocalPosition({200, 300, 0});  // moved by someone else before the tween starts
  step(15 + 60);
  EXPECT_EQ(pos(), (Vec3{210, 280, 0}));
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(t.elapsed(), 1, 1e-3);
  EXPECT_EQ(t.duration(), 1);
}

TEST_F(TweenFixture, AnchoredAndWorldMovesAndScale) {
  Object* parent = rt.createObject("P");
  parent->setSize({1080, 1920});
  parent->setLocalPosition({540, 960, 0});
  parent->setLocalScale({2, 2, 1});
  Object* child = parent->createChild("C");
  child->setAnchors({0, 0}, {0, 0});
  child->setAnchoredPosition({10, 10});

  Tween a = moveAnchoredY(child, 400, 0.5f);
  Tween s = scaleTo(obj, {2, 2, 0}, 0.5f);
  step(30);
  EXPECT_EQ(child->anchoredPosition(), (Vec2{10, 400}));
  EXPECT_EQ(obj->localScale(), (Vec3{2, 2, 0}));

  Tween w = moveWorld(child, {1080, 1920, 0}, 0.5f);
  step(30);
  Vec3 wp = child->worldPosition();
  EXPECT_NEAR(wp.x, 1080, 1e-3);
  EXPECT_NEAR(wp.y, 1920, 1e-3);
}

// --- loops -----------------------------------------------------------------------------------

struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  std::vector<std::pair<int, float>> checks;  // frame count -> x
  int completesAt;                            // frame, or 0 for never
};

TEST_F(TweenFixture, LoopsRestartOrGoThereAndBack) {
  const LoopCase cases[] = {
      {"yoyo for ever",
       -1,
       LoopType::Yoyo,
       {{30, 50}, {60, 100}, {90, 50}, {120, 0}, {180, 100}},
       0},
      {"yoyo twice", 2, LoopType::Yoyo, {{60, 100}, {90, 50}}, 120},
      // On a loop boundary a restarting loop is already back at its start: check between them.
      {"restart three times", 3, LoopType::Restart, {{30, 50}, {75, 25}, {165, 75}}, 180},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    obj->setLocalPosition({0, 7, 0});
    int done = 0;
    Tween t = moveLocalX(obj, 100, 1)
                  .setRelative()
                  .setEase(Ease::Linear)
                  .setLoops(c.loops, c.type)
                  .onComplete([&] { ++done; });
    int frame = 0;
    for (auto [at, x] : c.checks) {
      step(at - frame);
      frame = at;
      EXPECT_NEAR(pos().x, x, 0.01) << "at frame " << at;
      EXPECT_EQ(pos().y, 7);
    }
    if (c.completesAt) {
      step(c.completesAt - 1 - frame);
      EXPECT_EQ(done, 0);
      step();
      EXPECT_EQ(done, 1);
      // A yoyo with an even count ends where it began; otherwise at the end value.
      EXPECT_EQ(pos().x, c.type == LoopType::Yoyo && c.loops % 2 == 0 ? 0 : 100);
    } else {
      step(600);
      EXPECT_TRUE(t.isActive());
      EXPECT_EQ(done, 0);
      t.kill();
    }
  }
}

// --- jumps -----------------------------------------------------------------------------------

TEST_F(TweenFixture, JumpHopsAboveTheStraightLineAndLandsExactly) {
  obj->setLocalPosition({0, 0, 0});
  Vec3 end{300, -100, 0};
  Tween t = jumpLocal(obj, end, 60, 2, 1).setEase(Ease::Linear);
  float highest = 0;
  for (int f = 1; f < 60; ++f) {
    step();
    float k = f / 60.0f;
    float line = -100 * k;
    EXPECT_NEAR(pos().x, 300 * k, 0.05) << f;
    EXPECT_GE(pos().y, line - 1e-3) << f;
    highest = std::max(highest, pos().y - line);
    if (f == 15 || f == 45) {
      EXPECT_NEAR(pos().y - line, 60, 0.05) << f;  // tops of the hops
    } else if (f == 30) {
      EXPECT_NEAR(pos().y - line, 0, 0.05);  // between them
    }
  }
  EXPECT_NEAR(highest, 60, 0.05);
  step();
  EXPECT_EQ(pos(), end);
  EXPECT_TRUE(t.isComplete());
}

// --- sequences -------------------------------------------------------------------------------

TEST_F(TweenFixture, SequencePlaysItsTweensOneAfterTheOther) {
  obj->setLocalPosition({0, 0, 0});
  int done = 0, firstDone = 0;
  Sequence seq(rt);
  seq.append(moveLocalY(obj, 300, 3).onComplete([&] { ++firstDone; }))
      .append(moveLocalX(obj, 100, 2));
  seq.onComplete([&] { ++done; });
  EXPECT_EQ(seq.duration(), 5);
  EXPECT_EQ(rt.service<TweenManager>().liveCount(), 1u);  // the parts are not driven alone

  step(90);
  EXPECT_GT(pos().y, 0);
  EXPECT_LT(pos().y, 300);
  EXPECT_EQ(pos().x, 0);  // the second waits its turn
  step(90);               // 3 s
  EXPECT_EQ(pos().y, 300);
  EXPECT_EQ(firstDone, 1);
  step(20);
  obj->setLocalPosition({pos().x, 123, 0});  // someone else moves it meanwhile
  step(99);
  EXPECT_EQ(pos().y, 123);  // the finished part leaves it alone
  EXPECT_EQ(done, 0);
  EXPECT_LT(pos().x, 100);
  step();  // 5 s
  EXPECT_EQ(done, 1);
  EXPECT_EQ(pos(), (Vec3{100, 123, 0}));
  EXPECT_TRUE(seq.isComplete());
  step(60);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(firstDone, 1);
}

TEST_F(TweenFixture, SequenceReadsEachStartValueWhenThatTweenStarts) {
  obj->setLocalPosition({0, 0, 0});
  Sequence seq(rt);
  seq.append(moveLocal(obj, {0, 100, 0}, 1)).append(moveLocal(obj, {100, 100, 0}, 1));
  step(90);
  // Had the second move read its start at creation, y would be on its way from 0.
  EXPECT_EQ(pos().y, 100);
  EXPECT_GT(pos().x, 0);
}

TEST_F(TweenFixture, JoinIntervalAndCallbackShareTheTimeline) {
  obj->setLocalPosition({0, 0, 0});
  std::vector<std::string> log;
  Sequence seq(rt);
  seq.append(moveLocalX(obj, 100, 1).setEase(Ease::Linear))
      .join(scaleTo(obj, {3, 3, 1}, 1).setEase(Ease::Linear))
      .appendInterval(0.5f)
      .appendCallback(
          [&] { log.push_back("callback at " + std::to_string(rt.time().frameCount)); });
  seq.onComplete([&] { log.push_back("done at " + std::to_string(rt.time().frameCount)); });
  EXPECT_FLOAT_EQ(seq.duration(), 1.5f);
  step(30);
  EXPECT_NEAR(pos().x, 50, 0.01);
  EXPECT_NEAR(obj->localScale().x, 2, 0.001);  // joined: at the same time
  step(60);
  EXPECT_EQ(pos().x, 100);
  EXPECT_EQ(obj->localScale(), (Vec3{3, 3, 1}));
  EXPECT_EQ(log, (std::vector<std::string>{"callback at 90", "done at 90"}));
}

TEST_F(TweenFixture, SequenceLoopsRewindItsTweens) {
  struct Case {
    LoopType type;
    float xAt90;
  } cases[] = {{LoopType::Restart, 50}, {LoopType::Yoyo, 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.type));
    obj->setLocalPosition({0, 0, 0});
    int calls = 0, done = 0;
    Sequence seq(rt);
    seq.appendCallback([&] { ++calls; }).append(moveLocalX(obj, 100, 1).setEase(Ease::Linear));
    seq.setLoops(2, c.type).onComplete([&] { ++done; });
    step(45);
    EXPECT_NEAR(pos().x, 75, 0.01);
    step(45);
    EXPECT_NEAR(pos().x, c.xAt90, 0.01);
    // The callback fires on every forward pass: twice on restart, once there-and-back.
    EXPECT_EQ(calls, c.type == LoopType::Restart ? 2 : 1);
    step(30);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(pos().x, c.type == LoopType::Restart ? 100 : 0);
  }
}

// --- kill ------------------------------------------------------------------------------------

TEST_F(TweenFixture, KillStopsWhereItIsOrJumpsToTheEnd) {
  for (bool complete : {false, true}) {
    SCOPED_TRACE(complete ? "complete" : "stop");
    obj->setLocalPosition({0, 0, 0});
    int done = 0;
    Tween t = moveLocalX(obj, 100, 1).onComplete([&] { ++done; });
    step(30);
    float x = pos().x;
    ASSERT_GT(x, 0);
    t.kill(complete);
    EXPECT_EQ(pos().x, complete ? 100 : x);
    EXPECT_EQ(done, complete ? 1 : 0);
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(t.isComplete(), complete);
    step(60);
    EXPECT_EQ(pos().x, complete ? 100 : x);
    EXPECT_EQ(done, complete ? 1 : 0);
    t.kill(true);  // a finished tween stays finished
    EXPECT_EQ(done, complete ? 1 : 0);
  }
}

TEST_F(TweenFixture, CompletingASequenceFinishesEveryPartInOrder) {
  obj->setLocalPosition({0, 0, 0});
  std::vector<std::string> log;
  Sequence seq(rt);
  seq.append(moveLocalX(obj, 100, 1).onComplete([&] { log.push_back("x"); }))
      .appendCallback([&] { log.push_back("callback"); })
      .append(moveLocalY(obj, 50, 1).onComplete([&] { log.push_back("y"); }));
  seq.onComplete([&] { log.push_back("sequence"); });
  step(10);
  seq.kill(true);
  EXPECT_EQ(pos(), (Vec3{100, 50, 0}));
  EXPECT_EQ(log, (std::vector<std::string>{"x", "callback", "y", "sequence"}));
  step(120);
  EXPECT_EQ(log.size(), 4u);
}

TEST_F(TweenFixture, KillingALoopForEverCompletesTheCurrentLoop) {
  obj->setLocalPosition({0, 0, 0});
  Tween t = moveLocalX(obj, 100, 1).setEase(Ease::Linear).setLoops(-1, LoopType::Yoyo);
  step(75);  // on the way back
  t.kill(true);
  EXPECT_EQ(pos().x, 0);
  EXPECT_TRUE(t.isComplete());
}

// --- destroyed targets -----------------------------------------------------------------------

TEST_F(TweenFixture, TweenOnADestroyedTargetIsKilledWithoutCompleting) {
  struct Case {
    const char* name;
    bool destroyParent;
  } cases[] = {{"object", false}, {"its parent", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Object* parent = rt.createObject("Parent");
    Object* child = parent->createChild("Child");
    auto* img = child->addComponent<Image>();
    int done = 0;
    // The callbacks reach into the object, as the game's do; they must never run.
    Tween move = moveLocalX(child, 100, 1).onComplete([&] {
      ++done;
      child->setName("x");
    });
    Tween fade = fadeTo(img, 0, 1).onComplete([&] {
      ++done;
      img->color.r = 0;
    });
    Sequence seq(rt);
    seq.append(scaleTo(child, {2, 2, 2}, 0.5f)).append(moveLocalY(child, 10, 0.5f));
    seq.onComplete([&] {
      ++done;
      child->setName("y");
    });
    step(59);
    (c.destroyParent ? parent : child)->destroy();
    // The tweens' tick comes before the removal at the end of the step: the last frame would
    // complete them, but the target is already on its way out.
    step();
    EXPECT_FALSE(move.isActive());
    EXPECT_FALSE(fade.isActive());
    EXPECT_FALSE(seq.isActive());
    EXPECT_FALSE(move.isComplete());
    step(60);
    EXPECT_EQ(done, 0);
    move.kill(true);  // the handle outlives its target safely
    EXPECT_EQ(done, 0);
    EXPECT_EQ(rt.service<TweenManager>().liveCount(), 0u);
  }
}

TEST_F(TweenFixture, TweenOnADestroyedGraphicIsKilled) {
  auto* img = obj->addComponent<Image>();
  int done = 0;
  Tween t = fadeTo(img, 0, 1).onComplete([&] { ++done; });
  step(10);
  img->destroy();
  step(60);
  EXPECT_FALSE(t.isActive());
  EXPECT_EQ(done, 0);
}

// --- time scale ------------------------------------------------------------------------------

TEST_F(TweenFixture, UnscaledTweensIgnoreTheTimeScale) {
  for (float scale : {0.0f, 2.0f}) {
    SCOPED_TRACE(scale);
    rt.setTimeScale(scale);
    float game = 0, real = 0;
    Tween g = value(rt, 0, 1, 1, [&](float v) { game = v; }).setEase(Ease::Linear);
    Tween r = value(rt, 0, 1, 1, [&](float v) { real = v; }).setEase(Ease::Linear).setUnscaled();
    step(15);
    EXPECT_NEAR(real, 0.25f, 1e-4);
    EXPECT_NEAR(game, std::min(1.0f, 0.25f * scale), 1e-4);
    step(45);
    EXPECT_EQ(real, 1);
    EXPECT_TRUE(r.isComplete());
    EXPECT_EQ(g.isComplete(), scale > 1);
    g.kill();
  }
}

// --- bad input -------------------------------------------------------------------------------

TEST_F(TweenFixture, BadInputIsRefusedWithAWarning) {
  testing::internal::CaptureStderr();
  Tween none = moveLocal(nullptr, {1, 1, 1}, 1);
  EXPECT_TRUE(none.empty());
  none.setEase(Ease::Linear).setLoops(3).onComplete([] {});
  none.kill(true);
  EXPECT_FALSE(none.isActive());

  Tween playing = moveLocalX(obj, 100, 1);
  step();
  Sequence seq(rt);
  seq.append(playing);  // already playing on its own
  seq.append(Tween());  // empty
  seq.append(seq);      // itself
  EXPECT_EQ(seq.duration(), 0);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("no target"), std::string::npos) << err;
  EXPECT_NE(err.find("already playing"), std::string::npos) << err;
  EXPECT_NE(err.find("empty tween"), std::string::npos) << err;
  step(59);
  EXPECT_TRUE(playing.isComplete());  // still driven on its own
  EXPECT_EQ(pos().x, 100);
}

}  // namespace
