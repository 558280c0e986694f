// The authored stories, as the game loads them, against what the story screen can show: every
// picture, background and sound a line asks for is built, every story is one block of lines,
// and every story the game can start has lines.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/data/CommonFunction.h"
#include "game/data/UserData.h"
#include "game/screens/AdventureCtrl.h"
#include "tests/support/ShopWorld.h"

namespace {

namespace fs = std::filesystem;

// Walks the story rows of a freshly started game and checks that what they refer to exists:
// pictures, backgrounds, music, effects and the stories other tables point to. Rows name pictures
// and backgrounds by index, so the fixture opens the story scene once and copies the lists that
// its AdventureCtrl holds. built() then looks for the file behind a key, and where() names the
// failing row. Succubus and bonus rows are tied to stories by id, which the last test follows.
bool built(const std::string& key, const char* ext) {
  return fs::is_regular_file(fs::path(SUCCUBUS_ASSET_DIR) / (key + ext));
}

// Gives both numbers because a story spans many rows: the id alone would not tell which line
// failed.
std::string where(const MasterData::Param& row, std::size_t index) {
  return "Story row " + std::to_string(index) + " (story " + std::to_string(row.id) + ")";
}

struct StoryDataTest : ::testing::Test, testsupport::ShopWorld {
  std::vector<std::string> pictures, backgrounds;

  void SetUp() override {
    startGame();  // a fresh save: the live tables are the authored ones
    // The picture lists the story screen is laid out with.
    CommonFunction::instance()->adventureId = 1;
    w.rt.loadSceneAsync("adventure");
    w.step();
    auto* story = component<AdventureCtrl>();
    ASSERT_NE(story, nullptr);
    // Copied, so the tests do not depend on the scene's component staying alive.
    pictures = story->tachieForConversation;
    backgrounds = story->backgroundImage;
  }
  static const std::vector<MasterData::Param>& rows() { return UserData::instance()->story; }
  static std::map<int, int> lineCounts() {
    std::map<int, int> n;
    for (const auto& r : rows()) ++n[r.id];
    return n;
  }
};

TEST_F(StoryDataTest, EveryPictureALineShowsIsBuilt) {
  ASSERT_FALSE(rows().empty());
  for (std::size_t i = 0; i < rows().size(); ++i) {
    const MasterData::Param& r = rows()[i];
    // A row with neither number at 1 shows no standing picture, so its number1 is not checked and
    // may hold anything.
    if (r.number2 == 1 || r.number3 == 1) {
      const bool inside = r.number1 >= 0 && r.number1 < int(pictures.size());
      EXPECT_TRUE(inside) << where(r, i) << ": no standing picture " << r.number1;
      if (inside) {
        const std::string& key = pictures[std::size_t(r.number1)];
        // The list may contain empty entries; they are an error only when a row that shows a
        // picture points at one.
        EXPECT_FALSE(key.empty()) << where(r, i) << ": a speaking pose with nobody in it";
        if (!key.empty()) {
          EXPECT_TRUE(built(key, ".png")) << where(r, i) << ": " << key << " is not built";
        }
      }
    }
    if (r.attribute >= 0) {
      const bool inside = r.attribute < int(backgrounds.size());
      EXPECT_TRUE(inside) << where(r, i) << ": no background " << r.attribute;
      if (inside) {
        const std::string& key = backgrounds[std::size_t(r.attribute)];
        EXPECT_TRUE(built(key, ".png")) << where(r, i) << ": " << key << " is not built";
      }
    } else {
      // -1 is the one negative value accepted for a row that names no background.
      EXPECT_EQ(r.attribute, -1) << where(r, i);
    }
  }
}

TEST_F(StoryDataTest, EverySoundALinePlaysIsBuilt) {
  for (std::size_t i = 0; i < rows().size(); ++i) {
    const MasterData::Param& r = rows()[i];
    if (r.skll_id1 != -1) {
      // From 100 up the number picks a stage's music, so 101 gives STAGE101_BGM; below that 3
      // gives StoryBGM3.
      const std::string key = r.skll_id1 >= 100 ? "STAGE" + std::to_string(r.skll_id1) + "_BGM"
                                                : "StoryBGM" + std::to_string(r.skll_id1);
      EXPECT_TRUE(built("Audio/BGM/" + key, ".ogg")) << where(r, i) << ": music " << key;
    }
    if (r.skll_id2 != -1) {
      const std::string key = "StorySE" + std::to_string(r.skll_id2);
      EXPECT_TRUE(built("Audio/SE/" + key, ".ogg")) << where(r, i) << ": effect " << key;
    }
  }
}

TEST_F(StoryDataTest, EachStoryIsOneBlockOfLinesWithOneTitle) {
  std::set<int> finished;
  std::map<int, std::string> titles;
  for (std::size_t i = 0; i < rows().size(); ++i) {
    const MasterData::Param& r = rows()[i];
    // An id counts as finished once a different one follows it. With ids 1, 1, 2, 1 the third row
    // puts 1 in the set, and the fourth row fails.
    if (i > 0 && rows()[i - 1].id != r.id) finished.insert(rows()[i - 1].id);
    EXPECT_FALSE(finished.count(r.id)) << where(r, i) << ": the story's lines are split";
    EXPECT_FALSE(r.explain.empty()) << where(r, i) << ": an empty line";
    // emplace keeps the title of the story's first row, and the later rows are compared with it.
    auto [it, first] = titles.emplace(r.id, r.name);
    if (!first) {
      EXPECT_EQ(r.name, it->second) << where(r, i) << ": the title changes mid-story";
    }
  }
}

TEST_F(StoryDataTest, EveryStoryTheGameCanStartHasLines) {
  const std::map<int, int> n = lineCounts();
  // Looks up with find because the map is const; a story without rows counts as 0.
  auto count = [&](int id) {
    auto it = n.find(id);
    return it == n.end() ? 0 : it->second;
  };
  for (int id = 1; id <= 10; ++id) EXPECT_GE(count(id), 12) << "stage story " << id;

  std::map<int, const MasterData::Param*> succubi;
  for (const MasterData::Param& s : UserData::instance()->succubus) {
    succubi[s.id] = &s;
    // number3 is a float holding a story id. A value of 51 means recollections 51 and 52, and the
    // arrival story checked below is 151.
    const int first = int(std::lround(s.number3));
    EXPECT_GT(count(first), 0) << s.name << "'s first recollection, story " << first;
    EXPECT_GT(count(first + 1), 0) << s.name << "'s second recollection, story " << first + 1;
  }
  int arrivals = 0;
  for (const MasterData::Param& b : UserData::instance()->bonus) {
    // A bonus with number1 at 0 brings nobody and has no arrival story to check.
    if (b.number1 == 0) continue;
    auto it = succubi.find(b.number1);
    ASSERT_NE(it, succubi.end()) << "bonus " << b.id << " names succubus " << b.number1;
    const int arrival = int(std::lround(it->second->number3)) + 100;
    EXPECT_GT(count(arrival), 0) << it->second->name << "'s arrival, story " << arrival;
    ++arrivals;
  }
  // Keeps the loop from passing without having checked a single arrival.
  EXPECT_GT(arrivals, 0) << "the bonus table brings nobody";
}

}  // namespace
