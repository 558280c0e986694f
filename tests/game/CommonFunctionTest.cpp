// Shared queries and number formatting.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/prefs/PrefsStore.h"
#include "game/data/CommonFunction.h"
#include "game/data/UserData.h"

using namespace eng;

// The tests check number grouping on fixed pairs, then the opened-list queries on a small world
// built in memory. For the queries, the fixture fills master tables, lets UserData and
// CommonFunction start up from them, and compares the returned pointers with the store's own rows.
TEST(WithComma, GroupsDigitsByThrees) {
  struct Case {
    long long in;
    const char* out;
  } cases[] = {{0, "0"},
               {7, "7"},
               {999, "999"},
               {1000, "1,000"},
               {12345, "12,345"},
               {1234567, "1,234,567"},
               {-1500, "-1,500"},
               {-999, "-999"},
               {2147483647, "2,147,483,647"},
               {-2147483648LL, "-2,147,483,648"}};
  for (auto& c : cases) EXPECT_EQ(CommonFunction::withComma(c.in), c.out) << c.in;
}

struct OpenedListFixture : ::testing::Test {
  FakeClock clock;
  Random random{1};
  // Declared before rt, which keeps a raw pointer to it, so it is destroyed after rt.
  std::unique_ptr<PrefsStore> prefs = PrefsStore::openMemory();
  Runtime rt{clock, random};
  UserData* store = nullptr;
  CommonFunction* common = nullptr;

  void SetUp() override {
    rt.setPrefs(prefs.get());
    rt.registerScene("s", [&](Scene& s) {
      Object* root = s.createRoot("Startup");
      store = root->createChild("UserDataManager")->addComponent<UserData>();
      common = root->createChild("CommonFunction")->addComponent<CommonFunction>();
      auto stories = std::make_shared<MasterData>();
      // Ids 1 and 2 are opened, which makes five of the seven rows; the last opened row has id 2
      // and money 2 * 1000 = 2000.
      for (int id : {1, 1, 1, 2, 2, 3, 3}) {
        MasterData::Param p;
        p.id = id;
        p.opening = id <= 2;
        p.money = id * 1000;
        stories->param.push_back(p);
      }
      store->masterDataStory = stories;
      store->masterDataSuccubus = std::make_shared<MasterData>(MasterData{{{}, {}, {}}});
      store->masterDataPlayer = std::make_shared<MasterData>(MasterData{{{}}});
    });
    // store and common stay null until the scene builder has run, so loading and stepping come
    // before the start-up calls.
    rt.loadSceneAsync("s");
    rt.step(1.0f / 60);
    store->startUpUserData();
    common->startUpCommonFunction();
  }
};

TEST_F(OpenedListFixture, OpenedListsHoldTheLiveRecordsInRowOrder) {
  EXPECT_TRUE(common->openedSuccubusData().empty()) << "no succubus has joined";
  EXPECT_TRUE(common->openedAdventurePersonData().empty());

  auto stages = common->openedStageData();
  ASSERT_EQ(stages.size(), 5u);
  EXPECT_EQ(stages.back()->id, 2) << "the current stage";
  EXPECT_EQ(stages.back()->money, 2000) << "its gold target";
  EXPECT_EQ(stages.front(), &store->story[0]) << "the live record, not a copy";

  store->succubus[1].opening = true;
  auto succubi = common->openedSuccubusData();
  ASSERT_EQ(succubi.size(), 1u);
  // Writing through the returned pointer must change the store's row.
  succubi[0]->level_now = 4;
  EXPECT_EQ(store->succubus[1].level_now, 4);
}
