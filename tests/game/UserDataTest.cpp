// The game-state store: first run, later runs, single-table saves, bad saved rows, background time.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/prefs/PrefsStore.h"
#include "game/data/MasterData.h"
#include "game/data/RecordPrefs.h"
#include "game/data/UserData.h"

using namespace eng;

namespace {

MasterData::Param row(int id, std::string name) {
  MasterData::Param p;
  p.id = id;
  p.name = std::move(name);
  return p;
}

std::shared_ptr<const MasterData> table(int rows, const std::string& prefix) {
  auto t = std::make_shared<MasterData>();
  for (int i = 0; i < rows; ++i) t->param.push_back(row(i + 1, prefix + std::to_string(i + 1)));
  return t;
}

struct UserDataFixture : ::testing::Test {
  FakeClock clock;
  Random random{1};
  std::unique_ptr<PrefsStore> prefs = PrefsStore::openMemory();
  std::unique_ptr<Runtime> rt;

  // A fresh runtime with one store on it, as at every start of the game.
  UserData* start(int succubi = 12, const std::string& succubusPrefix = "s") {
    rt = std::make_unique<Runtime>(clock, random);
    rt->setPrefs(prefs.get());
    UserData* store = nullptr;
    rt->registerScene("s", [&](Scene& s) {
      store = s.createRoot("UserDataManager")->addComponent<UserData>();
      auto player = std::make_shared<MasterData>();
      MasterData::Param p = row(0, "player");
      p.stamina_magnification = -1;
      p.money_magnification = 1.2f;
      player->param.push_back(p);
      store->masterDataPlayer = player;
      store->masterDataSuccubus = table(succubi, succubusPrefix);
      store->masterDataBrave = table(3, "b");
      store->masterDataStory = table(4, "st");
      store->masterDataSkill = table(2, "sk");
      store->masterDataLvDesign = table(5, "lv");
      store->masterDataBonus = table(2, "bo");
    });
    rt->loadSceneAsync("s");
    clock.advance(1.0 / 60);
    rt->step(1.0f / 60);
    store->startUpUserData();
    return store;
  }
};

TEST_F(UserDataFixture, FirstRunWritesEveryTableUnderRowKeys) {
  UserData* u = start();
  EXPECT_EQ(UserData::instance(), u);
  auto player = prefs->getString("0PLAYER");
  ASSERT_TRUE(player);
  EXPECT_EQ(*player, toJson(u->player[0]));
  EXPECT_NE(player->find("\"money_magnification\":1.2,"), std::string::npos);
  for (int i = 0; i < 12; ++i) EXPECT_TRUE(prefs->getString(std::to_string(i) + "SUCCUBUS")) << i;
  EXPECT_FALSE(prefs->getString("12SUCCUBUS"));
  for (const char* key : {"2BRAVE", "3STORY", "1SKILL", "4LVDESIGN", "1BONUS"})
    EXPECT_TRUE(prefs->getString(key)) << key;
  EXPECT_EQ(u->succubus.size(), 12u);
  EXPECT_EQ(u->succubus[2].id, 3) << "succubus 3 sits at row index 2";
}

TEST_F(UserDataFixture, LaterRunReadsEverythingFromTheStore) {
  UserData* u = start();
  u->player[0].money = 4321;
  u->succubus[5].level_now = 9;
  u->setSave();
  // The authored texts change in an update; the save keeps what the player had.
  u = start(12, "renamed");
  EXPECT_EQ(u->player[0].money, 4321);
  EXPECT_EQ(u->succubus[5].level_now, 9);
  EXPECT_EQ(u->succubus[0].name, "s1");
  EXPECT_EQ(u->succubus.size(), 12u);
}

TEST_F(UserDataFixture, SingleTableSaveWritesOnlyThatTable) {
  UserData* u = start();
  u->brave[1].new_opening = true;
  u->player[0].money = 777;
  u->succubus[0].level_now = 3;
  u->setSaveBrave();
  EXPECT_TRUE(RecordPrefs::getObject(*prefs, "1BRAVE")->new_opening);
  EXPECT_EQ(RecordPrefs::getObject(*prefs, "0PLAYER")->money, 0);
  EXPECT_EQ(RecordPrefs::getObject(*prefs, "0SUCCUBUS")->level_now, 0);
  u->setSavePlayer();
  EXPECT_EQ(RecordPrefs::getObject(*prefs, "0PLAYER")->money, 777);
  u->setSaveSuccubus();
  EXPECT_EQ(RecordPrefs::getObject(*prefs, "0SUCCUBUS")->level_now, 3);
  u->bonus[1].opening = true;
  u->setBonus();
  EXPECT_TRUE(RecordPrefs::getObject(*prefs, "1BONUS")->opening);
  u->story[2].new_opening = true;
  u->setSaveStory();
  EXPECT_TRUE(RecordPrefs::getObject(*prefs, "2STORY")->new_opening);
}

TEST_F(UserDataFixture, UnreadableRowTakesTheAuthoredRowAndKeepsTheRest) {
  UserData* u = start();
  u->succubus[0].level_now = 5;
  u->succubus[2].level_now = 7;
  u->setSaveSuccubus();
  prefs->setString("1SUCCUBUS", "{not json");
  testing::internal::CaptureStderr();
  u = start();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(u->succubus[1].name, "s2") << "the authored row";
  EXPECT_EQ(u->succubus[0].level_now, 5);
  EXPECT_EQ(u->succubus[2].level_now, 7);
  EXPECT_NE(err.find("1SUCCUBUS"), std::string::npos);
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_EQ(*prefs->getString("1SUCCUBUS"), "{not json") << "loading writes nothing";
}

TEST_F(UserDataFixture, UnreadableFirstPlayerRowDoesNotStartAfresh) {
  UserData* u = start();
  u->player[0].money = 50;
  u->setSavePlayer();
  u->succubus[4].level_now = 8;
  u->setSaveSuccubus();
  prefs->setString("0PLAYER", "[]");
  testing::internal::CaptureStderr();
  u = start();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(u->succubus[4].level_now, 8) << "the rest of the save survives";
  EXPECT_EQ(u->player[0].stamina_magnification, -1)
      << "the player row comes from the authored table";
  EXPECT_EQ(*prefs->getString("0PLAYER"), "[]");
}

TEST_F(UserDataFixture, AuthoredRowsBeyondTheSaveComeFromTheAuthoredTable) {
  UserData* u = start(10);
  u->succubus[9].level_now = 4;
  u->setSaveSuccubus();
  u = start(12);  // an update added two succubi
  ASSERT_EQ(u->succubus.size(), 12u);
  EXPECT_EQ(u->succubus[9].level_now, 4);
  EXPECT_EQ(u->succubus[11].name, "s12");
  EXPECT_EQ(u->succubus[11].id, 12);
  EXPECT_FALSE(prefs->getString("11SUCCUBUS")) << "nothing is written until the game saves";
}

TEST_F(UserDataFixture, StoredRowsBeyondTheAuthoredTableStayUntouched) {
  UserData* u = start(12);
  u = start(10);
  EXPECT_EQ(u->succubus.size(), 10u);
  u->setSaveSuccubus();
  EXPECT_TRUE(prefs->getString("11SUCCUBUS"));
}

TEST_F(UserDataFixture, BackgroundTimeCountsWholeSeconds) {
  UserData* u = start();
  EXPECT_EQ(u->timeInGround, 0);
  clock.advance(10.9 - clock.realtimeSinceStartup());
  rt->setApplicationPaused(true);
  clock.advance(136.2 - 10.9);
  rt->setApplicationPaused(false);
  EXPECT_EQ(u->timeInGround, 126);
  clock.advance(5);
  rt->step(1.0f / 60);
  EXPECT_EQ(u->timeInGround, 126) << "kept until the next return";
}

}  // namespace
