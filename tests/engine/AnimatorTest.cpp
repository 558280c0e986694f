// Animation controllers: states, parameters, transitions, events and clip tracks, driven by a
// real runtime on a fake clock in 1/60 s frames.
#include <gtest/gtest.h>

#include "tests/support/EngineWorld.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"

using namespace eng;

namespace {

// Takes the animation events it is told to, and logs them with the frame they came in.
class Receiver : public ComponentT<Receiver> {
 public:
  // Messages this receiver says yes to. It starts empty, so a test that leaves it alone has an
  // object where events find no taker.
  std::vector<std::string> accepts;
  std::vector<std::string> log;
  // Returning false means "not mine" and leaves the log untouched. A taken message is logged as
  // name, "@" and frame number, so "Begin@1" means it arrived during the first stepped frame.
  bool receive(const std::string& message) override {
    if (std::find(accepts.begin(), accepts.end(), message) == accepts.end()) return false;
    log.push_back(message + "@" + std::to_string(runtime().time().frameCount));
    return true;
  }
};

// The result has no tracks, so a state using it runs through its time without moving anything;
// tests that look only at states and times use it.
AnimationClip clip(std::string name, float length, bool loop = false) {
  AnimationClip c;
  c.name = std::move(name);
  c.length = length;
  c.loop = loop;
  return c;
}

// A clip that moves its object's local x from 0 to 100 over its length.
AnimationClip moveX(std::string name, float length, bool loop = false) {
  // The empty path addresses the animator's own object. With keys at 0 and at `length`, x reads as
  // 100 times the normalized time: 0.5 s into a 1 s clip gives 50.
  AnimationClip c = clip(std::move(name), length, loop);
  c.localPosition.push_back({"", {{0, {0, 0, 0}}, {length, {100, 0, 0}}}});
  return c;
}

// Each test gets a fresh runtime with one object carrying a receiver and an animator. No
// controller is set here; a test has to assign one before it asks for states.
struct AnimatorFixture : ::testing::Test, testsupport::EngineWorld {
  Object* obj = nullptr;
  Animator* anim = nullptr;
  Receiver* recv = nullptr;

  void SetUp() override {
    obj = rt.createObject("Dialog");
    recv = obj->addComponent<Receiver>();
    anim = obj->addComponent<Animator>();
  }
  float x() const { return obj->localPosition().x; }
};

TEST_F(AnimatorFixture, PlaysNamedStatesAndReportsTheCurrentOne) {
  anim->controller = AnimatorController::Builder()
                         .state("Idle", moveX("idle", 1, true))
                         .state("Push@Up", moveX("push", 1))
                         .build();
  EXPECT_EQ(anim->currentStateName(), "Idle");  // the first state is the default
  // 30 frames of 1/60 s are 0.5 s, half of the 1 s clip, so the very first frame already counts
  // towards the time.
  step(30);
  EXPECT_NEAR(anim->normalizedTime(), 0.5f, 1e-4);
  // play() acts inside the call: the new state and its time of 0 can be read back without a step,
  // unlike a transition, which waits for the frame.
  anim->play("Push@Up");
  EXPECT_TRUE(anim->isInState("Push@Up"));
  EXPECT_FALSE(anim->isInState("Idle"));
  EXPECT_EQ(anim->normalizedTime(), 0);
  step(30);
  EXPECT_NEAR(anim->normalizedTime(), 0.5f, 1e-4);
  EXPECT_NEAR(x(), 50, 0.01);
  anim->play("Push@Up");  // already playing: it goes on
  // 30 frames before and 15 after make 45/60 = 0.75. Had the repeated play() started over, this
  // would read 0.25.
  step(15);
  EXPECT_NEAR(anim->normalizedTime(), 0.75f, 1e-4);
  anim->play("Push@Up", 0, 0.25f);  // with a time it jumps there
  EXPECT_NEAR(anim->normalizedTime(), 0.25f, 1e-4);

  testing::internal::CaptureStderr();
  anim->play("Missing");
  // Idle does exist, so it is the layer index alone that gets this call refused. Each refused call
  // writes one line, hence the two newlines counted below, and neither changes the current state
  // or its time.
  anim->play("Idle", 1, 0);  // there is only layer 0
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("\"Missing\""), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
  EXPECT_EQ(anim->currentStateName(), "Push@Up");
  EXPECT_NEAR(anim->normalizedTime(), 0.25f, 1e-4);
}

TEST_F(AnimatorFixture, EventsReachTheObjectsComponentsWhenTheClipPassesThem) {
  recv->accepts = {"Begin", "Half", "ClosingFlag"};
  AnimationClip in = moveX("in", 1);
  in.events = {{1, "ClosingFlag"}, {0, "Begin"}};  // out of order on purpose
  AnimationClip spin = clip("spin", 0.5f, true);
  spin.events = {{0.25f, "Half"}};
  anim->controller =
      AnimatorController::Builder().state("ProfileIn", in).state("Spin", spin).build();

  // The first frame covers the time from 0 to 1/60 s, and an event at exactly 0 belongs to it.
  step();
  EXPECT_EQ(recv->log, (std::vector<std::string>{"Begin@1"}));
  // 59 frames have run now, 59/60 s, just short of the event at 1 s.
  step(58);
  EXPECT_EQ(recv->log.size(), 1u);
  step();  // 1 s
  EXPECT_EQ(recv->log, (std::vector<std::string>{"Begin@1", "ClosingFlag@60"}));
  step(60);  // a clip that does not loop fires them once
  EXPECT_EQ(recv->log.size(), 2u);

  recv->log.clear();
  // The frame count is 1 + 58 + 1 + 60 = 120 here, and the expected log below counts on from that.
  anim->play("Spin");
  // The event at 0.25 s is 15 frames into each pass, so it comes first at 120 + 15 = 135 and then
  // every 30 frames, the length of the 0.5 s loop.
  step(120);  // four passes of the loop
  EXPECT_EQ(recv->log, (std::vector<std::string>{"Half@135", "Half@165", "Half@195", "Half@225"}));
}

TEST_F(AnimatorFixture, RestartingTheCurrentStateResetsItsTimeAndItsStartEvents) {
  recv->accepts = {"Begin"};
  AnimationClip c = moveX("circle", 1);
  c.events = {{0, "Begin"}};
  anim->controller = AnimatorController::Builder().state("Circle", c).build();
  step(45);
  EXPECT_EQ(recv->log, (std::vector<std::string>{"Begin@1"}));
  EXPECT_NEAR(x(), 75, 0.01);
  // Unlike play() with the name of the running state, which lets it go on, this sets the time back
  // to 0. The event at 0 becomes due again, and frame 46 is the one that fires it.
  anim->restartCurrent();
  EXPECT_EQ(anim->normalizedTime(), 0);
  step();
  EXPECT_EQ(recv->log, (std::vector<std::string>{"Begin@1", "Begin@46"}));
  // One frame after the restart the clip stands at 1/60 s, so x is 100/60, about 1.67, instead of
  // going on from 75.
  EXPECT_NEAR(x(), 100.0f / 60, 0.01);  // the pose starts again too
}

TEST_F(AnimatorFixture, AnEventNoComponentTakesIsReported) {
  AnimationClip c = clip("c", 1);
  c.events = {{0.5f, "NobodyListens"}};
  anim->controller = AnimatorController::Builder().state("S", c).build();
  testing::internal::CaptureStderr();
  // The receiver accepts nothing in this test, so the event is offered and turned down. The clip
  // does not loop and passes 0.5 s once, which makes exactly one line, naming both the event and
  // the object.
  step(60);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("\"NobodyListens\" on Dialog"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST_F(AnimatorFixture, BooleanParametersStartTheWinningOrLosingSpin) {
  struct Case {
    const char* parameter;
    const char* state;
  } cases[] = {{"SlotWin", "Win"}, {"SlotLosing", "Lose"}};
  // Both transitions are built in both rounds and only one parameter is set, so a round also shows
  // that the other parameter's transition stays shut.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.parameter);
    Object* o = rt.createObject("SlotGameImage");
    auto* a = o->addComponent<Animator>();
    a->controller = AnimatorController::Builder()
                        .state("Idle", clip("idle", 1, true))
                        .state("Win", moveX("win", 2))
                        .state("Lose", moveX("lose", 2))
                        .boolParameter("SlotWin")
                        .boolParameter("SlotLosing")
                        .transition("Idle", "Win")
                        .when("SlotWin")
                        .transition("Idle", "Lose")
                        .when("SlotLosing")
                        .build();
    step(10);
    EXPECT_EQ(a->currentStateName(), "Idle");
    EXPECT_FALSE(a->getBool(c.parameter));
    a->setBool(c.parameter, true);
    EXPECT_TRUE(a->getBool(c.parameter));
    EXPECT_EQ(a->currentStateName(), "Idle");  // transitions are taken at the frame's turn
    // The frame that takes the transition enters the new state without advancing it, which is why
    // the time is still 0 afterwards.
    step();
    EXPECT_EQ(a->currentStateName(), c.state);
    EXPECT_EQ(a->normalizedTime(), 0);
    // 60 frames are 1 s of a 2 s clip: normalized time 0.5 and x at 50.
    step(60);
    EXPECT_NEAR(a->normalizedTime(), 0.5f, 1e-4);
    EXPECT_NEAR(o->localPosition().x, 50, 0.01);
  }
}

TEST_F(AnimatorFixture, AtMostOneTransitionPerFrameAndAnyStateFirst) {
  anim->controller = AnimatorController::Builder()
                         .state("A", clip("a", 1))
                         .state("B", clip("b", 1))
                         .state("C", clip("c", 1))
                         .state("Alarm", clip("alarm", 1))
                         .boolParameter("Go")
                         .boolParameter("Alarm")
                         .transition("A", "B")
                         .when("Go")
                         .transition("B", "C")
                         .when("Go")
                         .anyStateTransition("Alarm")
                         .when("Alarm")
                         .build();
  // Go satisfies both A -> B and B -> C. Following the chain within one frame would land in C at
  // once, so the single steps below must find B first.
  anim->setBool("Go", true);
  step();
  EXPECT_EQ(anim->currentStateName(), "B");
  step();
  EXPECT_EQ(anim->currentStateName(), "C");
  // Go is still true, so in the next frame A -> B and the any-state transition are both open and
  // compete.
  anim->play("A");
  anim->setBool("Alarm", true);
  step();
  EXPECT_EQ(anim->currentStateName(), "Alarm");  // wins over A -> B
  // The Alarm parameter stays true for these frames. Entering the state again would put its time
  // back to 0, whereas it has to count up to 5/60.
  step(5);
  EXPECT_EQ(anim->currentStateName(), "Alarm");  // not entered again while it holds
  EXPECT_NEAR(anim->normalizedTime(), 5.0f / 60, 1e-4);
}

// Both transitions out of ProfileIn wait for the end of the clip. When it comes, the one to Never
// is still held back by Off, which nobody sets, and the unconditional one to Shown is taken.
TEST_F(AnimatorFixture, ExitTimeTransitionWaitsForTheEndOfTheClip) {
  recv->accepts = {"ClosingFlag"};
  AnimationClip in = moveX("in", 1);
  in.events = {{1, "ClosingFlag"}};
  anim->controller = AnimatorController::Builder()
                         .state("ProfileIn", in)
                         .state("Shown", clip("shown", 1, true))
                         .state("Never", clip("never", 1))
                         .boolParameter("Off")
                         .transition("ProfileIn", "Never")
                         .atEnd()
                         .when("Off")  // exit time and a false condition: never taken
                         .transition("ProfileIn", "Shown")
                         .atEnd()
                         .build();
  // 59/60 s: neither the exit time nor the end event is due yet. The next frame brings both.
  step(59);
  EXPECT_EQ(anim->currentStateName(), "ProfileIn");
  EXPECT_TRUE(recv->log.empty());
  step();
  EXPECT_EQ(anim->currentStateName(), "Shown");
  // The end event of the entry animation came in the same frame, before the move.
  EXPECT_EQ(recv->log, (std::vector<std::string>{"ClosingFlag@60"}));
}

TEST_F(AnimatorFixture, AStateLeftAtItsEndShowsItsLastPose) {
  // A press animation that ends away from where it started; the rest state has no tracks, so
  // the last pose must stay on screen.
  anim->controller = AnimatorController::Builder()
                         .state("Rest")
                         .state("Press", moveX("press", 0.5f))
                         .transition("Press", "Rest")
                         .atEnd()
                         .build();
  step();
  // No transition leads into Press, and Rest is the default because it is declared first, so the
  // state has to be asked for by name.
  anim->play("Press");
  step(31);  // the frame that runs past the end takes the transition
  // Rest has no clip and never writes x, so 100 can only come from Press applying its last key in
  // the frame in which it was left.
  EXPECT_EQ(anim->currentStateName(), "Rest");
  EXPECT_FLOAT_EQ(x(), 100) << "the state was left before its last key was applied";
}

TEST_F(AnimatorFixture, ADisabledAnimatorNeitherAdvancesNorApplies) {
  anim->controller = AnimatorController::Builder().state("Move", moveX("move", 1)).build();
  step(15);
  EXPECT_NEAR(x(), 25, 0.01);
  anim->setEnabled(false);
  // A marker outside the clip's range of 0 to 100: a single write by the disabled animator would
  // replace it.
  obj->setLocalPosition({-5, 0, 0});
  step(30);
  EXPECT_EQ(x(), -5);
  EXPECT_NEAR(anim->normalizedTime(), 0.25f, 1e-4);
  anim->restartCurrent();  // a restart while switched off plays once it is switched on
  step(30);
  EXPECT_EQ(x(), -5);
  anim->setEnabled(true);
  // The first frame after switching on starts from the restart, so x is 100/60. Had the restart
  // been lost, the clip would go on from 15 frames to 16 and x would be about 26.67.
  step();
  EXPECT_NEAR(x(), 100.0f / 60, 0.01);
  EXPECT_EQ(anim->currentStateName(), "Move");
}

TEST_F(AnimatorFixture, TracksInterpolateBetweenKeysAndHoldAfterTheLast) {
  // Track paths are relative to the animator's object: "" is obj itself, "Wing" its child and
  // "Wing/Left" the grandchild.
  Object* wing = obj->createChild("Wing");
  Object* left = wing->createChild("Left");
  auto* leftImage = left->addComponent<Image>();
  Object* spark = obj->createChild("Spark");
  auto* img = obj->addComponent<Image>();
  AnimationClip c = clip("flap", 1);
  c.anchoredPosition.push_back({"", {{0, {0, 0}}, {0.5f, {100, 200}}}});
  c.localScale.push_back({"Wing", {{0, {1, 1, 1}}, {1, {3, 3, 1}}}});
  c.localRotationZ.push_back({"Wing/Left", {{0.5f, 0}, {1, 90}}});  // holds 0 before its key
  c.alpha.push_back({"Wing/Left", {{0, 1}, {1, 0}}});
  c.color.push_back({"", {{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 1}}}});
  // Sprite and active tracks have no values in between: they keep the last key passed and switch
  // when the next one is reached, while the numeric tracks above blend.
  c.sprite.push_back({"", {{0, "Sprites/a"}, {0.5f, "Sprites/b"}}});
  c.active.push_back({"Spark", {{0, false}, {0.75f, true}}});
  // There is no such child. The track is reported once and skipped, and the other tracks of the
  // clip must still be applied.
  c.localPosition.push_back({"Missing/Path", {{0, {1, 1, 1}}}});
  anim->controller = AnimatorController::Builder().state("Flap", c).build();

  testing::internal::CaptureStderr();
  // At 0.25 s the anchored position is halfway to its key at 0.5 s, giving (50, 100), while tracks
  // that end at 1 s are a quarter through: scale 1 + 2 * 0.25 = 1.5 and alpha 0.75.
  step(15);  // 0.25 s
  EXPECT_NEAR(obj->anchoredPosition().x, 50, 0.01);
  EXPECT_NEAR(obj->anchoredPosition().y, 100, 0.01);
  EXPECT_NEAR(wing->localScale().x, 1.5f, 1e-4);
  EXPECT_EQ(left->localRotation().z, 0);
  EXPECT_NEAR(leftImage->color.a, 0.75f, 1e-4);
  EXPECT_NEAR(img->color.r, 0.75f, 1e-4);
  EXPECT_NEAR(img->color.b, 0.25f, 1e-4);
  EXPECT_EQ(img->sprite, "Sprites/a");
  EXPECT_FALSE(spark->activeSelf());

  // 36 frames in all. The rotation runs between its keys at 0.5 and 1 s, so at 0.6 s it has done a
  // fifth of 90 degrees, which is 18.
  step(21);                                              // 0.6 s
  EXPECT_EQ(obj->anchoredPosition(), (Vec2{100, 200}));  // held after its last key
  EXPECT_NEAR(left->localRotation().z, 18, 1e-3);
  EXPECT_EQ(img->sprite, "Sprites/b");
  EXPECT_FALSE(spark->activeSelf());

  step(12);  // 0.8 s
  EXPECT_TRUE(spark->activeSelf());
  // Well past the end of a clip that does not loop. The held values are compared exactly because
  // they must be the last keys themselves.
  step(60);
  EXPECT_EQ(wing->localScale(), (Vec3{3, 3, 1}));
  EXPECT_EQ(left->localRotation().z, 90);
  EXPECT_EQ(leftImage->color.a, 0);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("\"Missing/Path\""), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;  // once, not every frame
}

TEST_F(AnimatorFixture, ShownAgainItStartsFromItsDefaultState) {
  // The roulette: nothing sets its parameter back, yet each showing starts idle.
  Object* slot = rt.createObject("SlotGame");
  // The animator sits on the child and the test switches the parent, so the reset has to work for
  // an object hidden through its parent as well.
  Object* image = slot->createChild("SlotGameImage");
  auto* a = image->addComponent<Animator>();
  a->controller = AnimatorController::Builder()
                      .state("Idle", clip("idle", 1, true))
                      .state("Win", clip("win", 3))
                      .boolParameter("SlotWin")
                      .transition("Idle", "Win")
                      .when("SlotWin")
                      .build();
  a->setBool("SlotWin", true);
  step(10);
  EXPECT_EQ(a->currentStateName(), "Win");
  slot->setActive(false);
  step(10);
  // Showing the object resets the state and the parameter within this call, before a frame runs.
  // The ten frames further down show that the old SlotWin does not lead back into Win.
  slot->setActive(true);
  EXPECT_EQ(a->currentStateName(), "Idle");
  EXPECT_FALSE(a->getBool("SlotWin"));
  step(10);
  EXPECT_EQ(a->currentStateName(), "Idle");

  // Switching the component off and on keeps where it was.
  a->setBool("SlotWin", true);
  step();
  // Only the component goes off and on here; the object stays active, so state and parameters
  // survive.
  a->setEnabled(false);
  a->setEnabled(true);
  EXPECT_EQ(a->currentStateName(), "Win");
  EXPECT_TRUE(a->getBool("SlotWin"));
}

// A parent shown again plays a state on its child's animator from its own onEnable, which
// runs before the child's: the fresh start comes first and the state asked for stays.
class PlaysOnEnable : public ComponentT<PlaysOnEnable> {
 public:
  Ref<Animator> target;
  // The target is assigned after the component has been added, so an enable that comes before that
  // finds it empty and must do nothing.
  void onEnable() override {
    if (target) target->play("Enjoy");
  }
};

TEST_F(AnimatorFixture, AStatePlayedByAParentShownAgainIsKept) {
  Object* customer = rt.createObject("Customer");
  auto* parent = customer->addComponent<PlaysOnEnable>();
  Object* figure = customer->createChild("Figure");
  auto* a = figure->addComponent<Animator>();
  a->controller = AnimatorController::Builder()
                      .state("Sad", clip("sad", 1, true))
                      .state("Enjoy", clip("enjoy", 1, true))
                      .build();
  parent->target = a;
  step(2);
  // Enjoy is already current when the customer is hidden, so the play() from onEnable names the
  // state that was running. If that counted as "already playing, go on", the child's fresh start
  // would then fall back to Sad.
  a->play("Enjoy");
  step();
  customer->setActive(false);
  step();
  customer->setActive(true);
  EXPECT_EQ(a->currentStateName(), "Enjoy");
  // A few more frames would catch a reset that is put off until the child's own update.
  step(3);
  EXPECT_EQ(a->currentStateName(), "Enjoy") << "not reset to the default state afterwards";
}

TEST_F(AnimatorFixture, ACloneStartsFromItsDefaultState) {
  anim->controller = AnimatorController::Builder()
                         .state("Idle", moveX("idle", 1, true))
                         .state("Enjoy", moveX("enjoy", 1))
                         .build();
  anim->play("Enjoy");
  step(30);
  Object* holder = rt.createObject("Holder");
  // The copy is taken in the middle of Enjoy. It points to the same controller, but its current
  // state and time are its own and begin at the default.
  Object* copy = rt.instantiate(*obj, holder);
  auto* other = copy->getComponent<Animator>();
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->controller, anim->controller);
  EXPECT_EQ(other->currentStateName(), "Idle");
  // Copy and source advance side by side: 15/60 = 0.25 for the one, (30 + 15)/60 = 0.75 for the
  // other.
  step(15);
  EXPECT_NEAR(other->normalizedTime(), 0.25f, 1e-4);  // driven on its own
  EXPECT_NEAR(anim->normalizedTime(), 0.75f, 1e-4);
}

TEST(AnimatorControllerBuilder, BadDescriptionsAreReportedAndDropped) {
  testing::internal::CaptureStderr();
  AnimationClip c = clip("c", 1);
  // The event lies 1 s past the end of its clip. It is reported and pulled back to 1 s, not thrown
  // away, so it can still fire.
  c.events = {{2, "Late"}};
  // Only the faulty parts go: the second A, the unknown default (index 0 is used instead), the
  // transition to Ghost, and the one with an unknown condition. That last one is dropped whole,
  // since keeping it without its condition would leave it always open.
  auto ctrl = AnimatorController::Builder()
                  .state("A", c)
                  .state("A")
                  .state("B")
                  .boolParameter("P")
                  .defaultState("Nowhere")
                  .transition("A", "Ghost")
                  .transition("A", "B")
                  .when("Unknown")
                  .transition("B", "A")
                  .when("P")
                  .build();
  std::string err = testing::internal::GetCapturedStderr();
  for (const char* word :
       {"\"Late\"", "\"A\" declared twice", "\"Nowhere\"", "Ghost", "\"Unknown\""})
    EXPECT_NE(err.find(word), std::string::npos) << word << "\n" << err;
  ASSERT_EQ(ctrl->states().size(), 2u);
  EXPECT_EQ(ctrl->defaultState(), 0);
  // B -> A is the one sound transition. Its `from` is 1 because states are numbered in order of
  // declaration, with the repeated A taking no number.
  ASSERT_EQ(ctrl->transitions().size(), 1u);
  EXPECT_EQ(ctrl->transitions()[0].from, 1);
  EXPECT_EQ(ctrl->states()[0].clip->events[0].time, 1);  // moved to the end of the clip
}

}  // namespace
