// The stand-in story scene: a tap ends the story as a real one ends — a stage story from the
// shop floor opens the next stage with who joins on it and saves; other stories unlock nothing.
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/PrefsStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "game/data/CommonFunction.h"
#include "game/data/UserData.h"
#include "tests/support/GameWorld.h"

using namespace eng;

namespace {

struct StoryStandInTest : ::testing::Test, testsupport::GameWorld {
  void SetUp() override {
    // An empty floor: the test looks only at what the story's end does.
    w.rt.registerScene("main_game", [](Scene& s) { s.createRoot("MainCanvas"); });
    startGame();
  }
  void playStory(int id, const std::string& from, bool doNotMove) {
    CommonFunction* common = CommonFunction::Instance();
    common->AdventureId = id;
    common->whereFromAdventureWithIs = from;
    common->DoNotMove = doNotMove;
    w.rt.loadSceneAsync("adventure");
    w.step(2);
  }
  void tap() {
    auto& es = w.rt.service<EventSystem>();
    es.pointerDown({540, 960});
    w.step();
    es.pointerUp({540, 960});
    w.step(3);
  }
  static bool opened(const std::vector<MasterData::Param>& rows, int number1) {
    for (const auto& r : rows)
      if (r.number1 == number1 && !r.opening) return false;
    return true;
  }
};

TEST_F(StoryStandInTest, ShowsTheStoryAndReleasesTheNextStageFromTheFloor) {
  UserData* data = UserData::Instance();
  playStory(2, "main_game", false);
  // Stage 1 (id 2) is the current one once the opening has been played.
  for (auto& r : data->Story)
    if (r.id <= 2) r.opening = true;

  Object* title = w.rt.find("StoryTitle");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->getComponent<Label>()->text, "はじめての売り上げ");

  tap();
  EXPECT_TRUE(opened(data->Succubus, 2));
  EXPECT_TRUE(opened(data->Brave, 2));
  bool next = false;
  for (auto& r : data->Story) {
    if (r.id == 3) next = r.opening;
    if (r.id <= 2) {
      EXPECT_TRUE(r.new_opening) << "stage " << r.id;
    }
  }
  EXPECT_TRUE(next) << "stage id 3 opens";
  EXPECT_NE(w.rt.sceneByName("main_game"), nullptr) << "back on the floor";
  EXPECT_EQ(w.rt.sceneByName("adventure"), nullptr);

  // Saved: the first line of stage id 3 is stored opened, and so is the joined succubus.
  std::size_t row = 0;
  while (data->Story[row].id != 3) ++row;
  const auto story = prefs->getString(std::to_string(row) + "STORY");
  ASSERT_TRUE(story.has_value());
  EXPECT_NE(story->find("\"opening\":true"), std::string::npos) << *story;
  const auto sylphy = prefs->getString("2SUCCUBUS");  // シルフィ joins on stage id 2
  ASSERT_TRUE(sylphy.has_value());
  EXPECT_NE(sylphy->find("\"opening\":true"), std::string::npos) << *sylphy;
}

TEST_F(StoryStandInTest, StoriesFromElsewhereUnlockNothing) {
  struct Case {
    const char* from;
    bool doNotMove;
  };
  for (Case c : {Case{"picture_book", false}, Case{"main_game", true}}) {
    SCOPED_TRACE(c.from);
    UserData* data = UserData::Instance();
    playStory(1, c.from, c.doNotMove);
    tap();
    for (auto& r : data->Story) {
      if (r.id == 2) {
        EXPECT_FALSE(r.opening);
      }
    }
    EXPECT_FALSE(opened(data->Succubus, 1));
  }
}

}  // namespace
