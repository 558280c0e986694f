// The typewriter effect on labels: reveal over game time, progress, jumping ahead.
#include <gtest/gtest.h>

#include "tests/support/EngineWorld.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Label.h"
#include "engine/ui/Typewriter.h"

using namespace eng;

namespace {

struct TypewriterTest : ::testing::Test, testsupport::EngineWorld {
  Label* label = nullptr;
  Typewriter* typer = nullptr;
  void SetUp() override {
    rt.registerScene("adventure", [](Scene& s) {
      Object* o = s.createRoot("ConversationText");
      o->addComponent<Label>();
      o->addComponent<Typewriter>();
    });
    rt.loadSceneAsync("adventure");
    step(1);
    label = rt.find("ConversationText")->getComponent<Label>();
    typer = rt.find("ConversationText")->getComponent<Typewriter>();
  }
};

TEST_F(TypewriterTest, RevealsCodePointsOfThePlainTextOverGameTime) {
  // Twelve characters once the tags are gone; at 30 per second one every two frames.
  label->text = "いらっしゃい<color=#ff0000>ませ</color>\nどうぞ";
  EXPECT_EQ(typer->progress(), 1);  // not played: the whole text shows
  EXPECT_EQ(label->visibleCharacters, -1);

  typer->play();
  EXPECT_EQ(typer->progress(), 0);
  EXPECT_EQ(label->visibleCharacters, 0);
  struct Step {
    int frames, visible;
    float progress;
  } steps[] = {{1, 0, 0.5f / 12}, {1, 1, 1.0f / 12}, {10, 6, 0.5f}, {11, 11, 11.5f / 12}};
  for (auto& s : steps) {
    step(s.frames);
    EXPECT_EQ(label->visibleCharacters, s.visible);
    EXPECT_NEAR(typer->progress(), s.progress, 1e-4);
  }
  step(1);
  EXPECT_EQ(typer->progress(), 1);
  EXPECT_EQ(label->visibleCharacters, -1);
  step(5);
  EXPECT_EQ(typer->progress(), 1);

  // Game time: a paused game types nothing.
  typer->play();
  rt.setTimeScale(0);
  step(30);
  EXPECT_EQ(typer->progress(), 0);
  rt.setTimeScale(2);
  step(3);  // 0.1 game seconds
  EXPECT_EQ(label->visibleCharacters, 3);
}

TEST_F(TypewriterTest, SetProgressJumpsAndOneRevealsEverything) {
  label->text = "次のレベルまで…";  // 8 characters
  typer->play();
  step(4);
  typer->setProgress(1);  // a tap during the reveal completes the line at once
  EXPECT_EQ(typer->progress(), 1);
  EXPECT_EQ(label->visibleCharacters, -1);
  step(3);
  EXPECT_EQ(label->visibleCharacters, -1);

  typer->play();
  typer->setProgress(0.5f);
  EXPECT_EQ(label->visibleCharacters, 4);
  step(2);  // goes on typing from there
  EXPECT_EQ(label->visibleCharacters, 5);
  typer->setProgress(-3);
  EXPECT_EQ(label->visibleCharacters, 0);
  EXPECT_EQ(typer->progress(), 0);
  typer->setProgress(7);
  EXPECT_EQ(typer->progress(), 1);
}

TEST_F(TypewriterTest, PlayRestartsWithTheCurrentTextAndEmptyTextIsDone) {
  label->text = "";
  typer->play();
  EXPECT_EQ(typer->progress(), 1);
  EXPECT_EQ(label->visibleCharacters, -1);

  label->text = "はい";
  typer->play();
  step(4);
  EXPECT_EQ(typer->progress(), 1);
  label->text = "つぎのセリフ";
  typer->play();
  EXPECT_EQ(typer->progress(), 0);
  EXPECT_EQ(label->visibleCharacters, 0);

  typer->charactersPerSecond = 0;  // a layout with no speed shows the text at once
  typer->play();
  EXPECT_EQ(typer->progress(), 1);
}

}  // namespace
