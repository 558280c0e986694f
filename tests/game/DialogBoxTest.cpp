// The message and confirmation boxes: the templates the start-up scene leaves behind, cloned
// over the real title screen the way the screens use them, and pressed with the pointer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/res/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "game/data/CommonFunction.h"
#include "game/widgets/ConfirmBox.h"
#include "game/widgets/MessageBox.h"
#include "scenes/Scenes.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/GameWorld.h"

using namespace eng;
using ::testing::Contains;

namespace {

// The fixture starts the game, waits for the title screen and clones message or confirmation boxes
// onto its canvas. The hidden templates live in CommonFunction::dialogBox, with MessageBox at
// index 0 and ConfirmBox at 1. A test calls open(), sets texts and callback, and then steps a
// frame, because the box takes over its texts on its first frame. Presses go through the
// EventSystem as pointer down and up, so they hit whatever lies on top, as a finger would.
struct DialogBoxTest : ::testing::Test, testsupport::GameWorld {
  Object* screen = nullptr;

  void SetUp() override {
    startGame();
    ASSERT_NE(w.rt.sceneByName("title"), nullptr) << "the start-up scene is gone";
    w.step(70);  // past the title's loading picture
    screen = w.rt.find("TitleCanvas");
    ASSERT_NE(screen, nullptr);
  }

  // What every caller does: clone, attach without keeping the world position, scale 1.
  Object* open(int which) {
    const auto& templates = CommonFunction::instance()->dialogBox;
    EXPECT_EQ(templates.size(), 2u);
    Object* t = templates.at(which).get();
    EXPECT_NE(t, nullptr) << "template " << which << " did not survive the start-up scene";
    Object* clone = w.rt.instantiate(*t);
    clone->setParent(screen, false);
    clone->setLocalScale({1, 1, 1});
    return clone;
  }
  void tapOn(Object* o) {
    Vec2 lo, hi;
    o->worldRect(lo, hi);
    // Aims at the centre of the object's world rectangle, so a covered button would not get the
    // tap.
    tapAt((lo + hi) * 0.5f);
  }
  void tapAt(Vec2 p) {
    auto& es = w.rt.service<EventSystem>();
    es.pointerDown(p);
    // Press and release fall in separate frames, and one more frame runs after the release, so
    // checks following a tap see its effects, including a box that was destroyed.
    w.step();
    es.pointerUp(p);
    w.step();
  }
  std::string textAt(Object* dialog, const char* path) {
    Object* o = dialog->find(path);
    // A wrong path turns into a readable mismatch in the comparison.
    return o ? o->getComponent<Label>()->text : "(missing)";
  }
};

TEST_F(DialogBoxTest, TemplatesOutliveTheStartupSceneAndStayOutOfSight) {
  const auto& templates = CommonFunction::instance()->dialogBox;
  ASSERT_EQ(templates.size(), 2u);
  ASSERT_TRUE(templates[0]);
  ASSERT_TRUE(templates[1]);
  EXPECT_NE(templates[0]->getComponent<MessageBox>(), nullptr);
  EXPECT_NE(templates[1]->getComponent<ConfirmBox>(), nullptr);
  for (const auto& t : templates) {
    EXPECT_FALSE(t->activeInHierarchy()) << "a template is never shown";
    for (const char* path : {"ImageDialog/Text", "ImageDialog/TiletText"})
      EXPECT_NE(t->find(path), nullptr) << path;
  }
  // A search through the whole runtime must not reach into the templates, although find() on a
  // template itself does. Otherwise a lookup by name could return a hidden template's part in
  // place of the open clone's.
  EXPECT_EQ(w.rt.find("ImageDialog"), nullptr) << "nothing of a template is found by name";
  // Later screens still have them.
  w.rt.loadSceneAsync("main_game");
  // Changing scene destroys the old scene's objects, and the templates must not be among them.
  w.step(2);
  EXPECT_TRUE(CommonFunction::instance()->dialogBox[0]);
  EXPECT_TRUE(CommonFunction::instance()->dialogBox[1]);
}

TEST_F(DialogBoxTest, TextsShowOnTheFirstFrameAndUnsetOnesKeepTheLayout) {
  struct Case {
    const char* name;
    int which;
    // nullopt means the caller sets nothing and the text from the layout stays.
    std::optional<std::string> title, main;
  };
  const Case cases[] = {
      {"message, main only", 0, std::nullopt, "音量を調整しました"},
      {"message, both", 0, "おしらせ！", "保存しました"},
      {"confirm, main only", 1, std::nullopt, "スキップしますか？"},
      {"confirm, both", 1, "レベルアップ", "強化しますか？"},
      {"confirm, neither", 1, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object* t = CommonFunction::instance()->dialogBox[c.which].get();
    // Read from the template before the clone is made, as the expected value for texts left unset.
    const std::string laidTitle = textAt(t, "ImageDialog/TiletText");
    const std::string laidMain = textAt(t, "ImageDialog/Text");
    ASSERT_FALSE(laidTitle.empty()) << "the layout gives every dialog a title";

    Object* d = open(c.which);
    if (c.which == 0) {
      d->getComponent<MessageBox>()->textTitle = c.title;
      d->getComponent<MessageBox>()->textMain = c.main;
    } else {
      d->getComponent<ConfirmBox>()->textTitle = c.title;
      d->getComponent<ConfirmBox>()->textMain = c.main;
      d->getComponent<ConfirmBox>()->endCallback = [](bool) {};
    }
    w.step();
    EXPECT_EQ(textAt(d, "ImageDialog/TiletText"), c.title.value_or(laidTitle));
    EXPECT_EQ(textAt(d, "ImageDialog/Text"), c.main.value_or(laidMain));
    // Texts belong to the clone. If they reached the template, every later box would start with
    // them.
    EXPECT_EQ(textAt(t, "ImageDialog/Text"), laidMain) << "the template is left alone";
    // Removed before the next case, so that boxes do not pile up on the shared title screen.
    d->destroy();
    w.step();
  }
}

TEST_F(DialogBoxTest, TextsSetAfterTheFirstFrameAreNotShown) {
  Object* d = open(0);
  auto* box = d->getComponent<MessageBox>();
  box->textMain = "はじめ";
  w.step();
  // The first frame has already copied the text into the label, so changing the field now has no
  // effect, even after further frames.
  box->textMain = "あと";
  w.step(3);
  EXPECT_EQ(textAt(d, "ImageDialog/Text"), "はじめ");
}

TEST_F(DialogBoxTest, MessageBoxClosesItselfAndSwallowsTapsMeanwhile) {
  Object* d = open(0);
  d->getComponent<MessageBox>()->textMain = "音量を調整しました";
  w.step();
  // Tracks the object and turns false once it is destroyed, which a plain pointer could not show.
  ObjectRef ref = d;

  // A tap beside the panel hits the dim backdrop, not the title's start area below it.
  tapAt({540, 150});
  EXPECT_TRUE(ref);
  EXPECT_NE(w.rt.sceneByName("title"), nullptr);
  // This sound would mean that the tap had gone through to the title and started the game.
  EXPECT_THAT(playingClips(), ::testing::Not(Contains("Audio/SE/DECISION_SE")));

  Object* close = d->find("ImageDialog/CloseButton");
  ASSERT_NE(close, nullptr);
  tapOn(close);
  EXPECT_FALSE(ref) << "closed";
  EXPECT_THAT(playingClips(), Contains("Audio/SE/CLOSE_SE"));
}

TEST_F(DialogBoxTest, ConfirmationAnswersOncePerPressAndWaitsForItsCaller) {
  Object* d = open(1);
  ObjectRef ref = d;
  std::vector<bool> answers;
  // Captured by reference, so flipping it later changes what the callback already installed does.
  bool destroyOnYes = false;
  d->getComponent<ConfirmBox>()->textMain = "強化しますか？";
  d->getComponent<ConfirmBox>()->endCallback = [&](bool accepted) {
    answers.push_back(accepted);
    // The box is destroyed from inside its own press handling, so that code has to cope with its
    // object being destroyed during the callback.
    if (accepted && destroyOnYes) ref->destroy();
  };
  w.step();

  Object* close = d->find("ImageDialog/CloseButton");
  Object* decide = d->find("ImageDialog/DecisionButton");
  ASSERT_NE(close, nullptr);
  ASSERT_NE(decide, nullptr);

  tapOn(close);
  // Each press adds exactly one answer, false for close and true for decide, and the box can be
  // pressed again because it stays open.
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_TRUE(ref) << "the box never closes itself";
  EXPECT_THAT(playingClips(), Contains("Audio/SE/CLOSE_SE"));

  tapOn(decide);
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
  EXPECT_TRUE(ref);
  EXPECT_THAT(playingClips(), Contains("Audio/SE/OK_SE"));

  destroyOnYes = true;
  tapOn(decide);
  EXPECT_EQ(answers, (std::vector<bool>{false, true, true}));
  EXPECT_FALSE(ref) << "the caller's callback closed it";
}

// endCallback is left unset here. Both buttons must tolerate that, and the box stays open since
// closing it is the callback's job.
TEST_F(DialogBoxTest, ConfirmationWithoutCallbackIgnoresPresses) {
  Object* d = open(1);
  ObjectRef ref = d;
  w.step();
  tapOn(d->find("ImageDialog/CloseButton"));
  tapOn(d->find("ImageDialog/DecisionButton"));
  EXPECT_TRUE(ref);
}

}  // namespace
