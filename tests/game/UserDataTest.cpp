// The game-state store: first run, later runs, single-table saves, bad saved rows, background time.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/prefs/PrefsStore.h"
#include "game/data/MasterData.h"
#include "game/data/RecordPrefs.h"
#include "game/data/UserData.h"
#include "tests/support/DiskFull.h"
#include "tests/support/TempDir.h"

using namespace eng;

namespace {

// Runs the UserData component through repeated starts of the game against one PrefsStore and
// checks what is loaded, what is written and what survives damage. start() stands for one launch:
// it builds a runtime, hands the component small authored tables and calls startUpUserData(),
// which fills the live tables from those or from the saved rows. Tests then change the live rows,
// save, and read the rows back through prefs or through another start(). The later tests use a
// file store, where writes can be made to fail, to check that unsaved changes wait in memory for
// the next save that works.
MasterData::Param row(int id, std::string name) {
  MasterData::Param p;
  p.id = id;
  p.name = std::move(name);
  return p;
}

// Ids run from 1 while rows are indexed from 0, so id n sits at index n - 1 and is named with the
// prefix and n.
std::shared_ptr<const MasterData> table(int rows, const std::string& prefix) {
  auto t = std::make_shared<MasterData>();
  for (int i = 0; i < rows; ++i) t->param.push_back(row(i + 1, prefix + std::to_string(i + 1)));
  return t;
}

struct UserDataFixture : ::testing::Test {
  FakeClock clock;
  Random random{1};
  std::unique_ptr<PrefsStore> prefs = PrefsStore::openMemory();
  // Declared last so that it is destroyed first: the runtime refers to the clock, the random
  // source and the store above.
  std::unique_ptr<Runtime> rt;

  // A fresh runtime with one store on it, as at every start of the game.
  UserData* start(int succubi = 12, const std::string& succubusPrefix = "s") {
    rt = std::make_unique<Runtime>(clock, random);
    rt->setPrefs(prefs.get());
    // Filled in by the scene lambda, which captures these locals by reference. The scene therefore
    // has to be loaded before start() returns, and the step below sees to that.
    UserData* store = nullptr;
    rt->registerScene("s", [&](Scene& s) {
      store = s.createRoot("UserDataManager")->addComponent<UserData>();
      auto player = std::make_shared<MasterData>();
      MasterData::Param p = row(0, "player");
      // A value no default row has, so later tests can tell by it that the Player row came from
      // the authored table.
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
    // Called by hand because this scene has no start-up component. It has to come after the step,
    // since the store and its tables do not exist before the scene is built.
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
  // Looks for the short form 1.2 in the text, not the longer digits a float shows when it is
  // widened to double.
  EXPECT_NE(player->find("\"money_magnification\":1.2,"), std::string::npos);
  for (int i = 0; i < 12; ++i) EXPECT_TRUE(prefs->getString(std::to_string(i) + "SUCCUBUS")) << i;
  EXPECT_FALSE(prefs->getString("12SUCCUBUS"));
  // These are the last rows of the other tables: three braves end at 2BRAVE, four stories at
  // 3STORY, five level rows at 4LVDESIGN.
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
  // The second start was given "renamed1" as the authored name, so "s1" proves that the whole row
  // came from the save.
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
  // The zeros are what the first run wrote: the new money and level are still in memory only,
  // waiting for their own table's save.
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
  // A row in the middle is damaged, so the rows on both sides can show that loading neither stops
  // at it nor shifts the ones after it.
  prefs->setString("1SUCCUBUS", "{not json");
  testing::internal::CaptureStderr();
  u = start();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(u->succubus[1].name, "s2") << "the authored row";
  EXPECT_EQ(u->succubus[0].level_now, 5);
  EXPECT_EQ(u->succubus[2].level_now, 7);
  EXPECT_NE(err.find("1SUCCUBUS"), std::string::npos);
  // Each warning takes one line, so counting line ends counts warnings. Several tests below do the
  // same.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_EQ(*prefs->getString("1SUCCUBUS"), "{not json") << "loading writes nothing";
}

TEST_F(UserDataFixture, UnreadableFirstPlayerRowDoesNotStartAfresh) {
  UserData* u = start();
  u->player[0].money = 50;
  u->setSavePlayer();
  u->succubus[4].level_now = 8;
  u->setSaveSuccubus();
  // Valid JSON but not an object, so it parses and still cannot serve as a row.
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
  // The two added rows have indexes 10 and 11. They live in memory after the load, and the store
  // still ends at 9SUCCUBUS.
  EXPECT_FALSE(prefs->getString("11SUCCUBUS")) << "nothing is written until the game saves";
}

TEST_F(UserDataFixture, StoredRowsBeyondTheAuthoredTableStayUntouched) {
  UserData* u = start(12);
  u = start(10);
  EXPECT_EQ(u->succubus.size(), 10u);
  // This save covers indexes 0 to 9, the rows now in memory. Keys 10 and 11 from the first start
  // are neither rewritten nor removed, so a later, longer table could read them again.
  u->setSaveSuccubus();
  EXPECT_TRUE(prefs->getString("11SUCCUBUS"));
}

TEST_F(UserDataFixture, BackgroundTimeCountsWholeSeconds) {
  UserData* u = start();
  EXPECT_EQ(u->timeInGround, 0);
  // Brings the clock to exactly 10.9 s, whatever start() has already used up.
  clock.advance(10.9 - clock.realtimeSinceStartup());
  rt->setApplicationPaused(true);
  clock.advance(136.2 - 10.9);
  rt->setApplicationPaused(false);
  // The real gap is 125.3 s, yet the result is 126: both moments are cut to whole seconds before
  // subtracting, 136 - 10.
  EXPECT_EQ(u->timeInGround, 126);
  clock.advance(5);
  rt->step(1.0f / 60);
  EXPECT_EQ(u->timeInGround, 126) << "kept until the next return";
}

// Only an empty store is a new game. Whatever has become of the first Player row, a store with
// rows is loaded: the rest of the save survives and nothing is written over it.
TEST_F(UserDataFixture, AnyStoredRowMeansTheSaveIsLoaded) {
  struct Case {
    const char* what;
    // A plain function pointer, which the lambdas below convert to because they capture nothing.
    // Null selects the case where the Player row was never written.
    void (*spoil)(PrefsStore&);
    bool warns;
  };
  const Case cases[] = {
      {"empty text", [](PrefsStore& p) { p.setString("0PLAYER", ""); }, true},
      {"an integer", [](PrefsStore& p) { p.setInt("0PLAYER", 5); }, true},
      {"a number beyond the double range",
       [](PrefsStore& p) { p.setString("0PLAYER", R"({"money":1e400})"); }, true},
      {"missing", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prefs = PrefsStore::openMemory();
    if (c.spoil) {
      UserData* u = start();
      u->succubus[4].level_now = 8;
      u->setSaveSuccubus();
      c.spoil(*prefs);
    } else {
      // A save of which only the succubi were ever written.
      prefs->setString("4SUCCUBUS", R"({"id":5,"level_now":8})");
    }
    // Taken after the damage is done, so any row that loading adds would change the count.
    const auto stored = prefs->size();
    testing::internal::CaptureStderr();
    UserData* u = start();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(u->succubus[4].level_now, 8) << "the rest of the save survives";
    EXPECT_EQ(u->player[0].stamina_magnification, -1) << "the authored Player row";
    EXPECT_EQ(prefs->size(), stored) << "nothing is written";
    // A missing row is replaced by the authored one silently; a row that is there but cannot be
    // read gets one warning.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), c.warns ? 1 : 0) << err;
    if (c.warns) {
      EXPECT_NE(err.find("0PLAYER"), std::string::npos) << err;
    }
  }
}

// Stored numbers come in clamped to ranges in which no sum, id - 1 or payment can overflow;
// one warning names each.
TEST_F(UserDataFixture, OutOfRangeStoredNumbersAreClampedAsTheyAreRead) {
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  // Writes a complete save first, so that the rows set below replace good ones and the rest of the
  // store loads without warnings.
  start();
  struct Case {
    const char* key;
    std::string row;
    // A pointer to member lets one table of cases check a different field in each row.
    std::int32_t MasterData::Param::*field;
    std::int32_t expected;
  };
  // The limit depends on the table as well as the field: money stops at 2,000,000,000 for the
  // player but at a million either way for a brave. The ids, stamina limit and other whole numbers
  // here stop at a billion.
  const Case ints[] = {
      {"0PLAYER", R"({"money":2147483647})", &MasterData::Param::money, 2'000'000'000},
      {"1BRAVE", R"({"money":2147483647})", &MasterData::Param::money, 1'000'000},
      {"2BRAVE", R"({"money":-2147483648})", &MasterData::Param::money, -1'000'000},
      {"3SUCCUBUS", R"({"id":-2147483648})", &MasterData::Param::id, -1'000'000'000},
      {"4SUCCUBUS", R"({"stamina_limit":2147483647})", &MasterData::Param::stamina_limit,
       1'000'000'000},
      {"0BONUS", R"({"attribute":2147483647})", &MasterData::Param::attribute, 1'000'000'000},
      {"1LVDESIGN", R"({"number1":-2147483648})", &MasterData::Param::number1, -1'000'000'000},
      {"5SUCCUBUS", R"({"skll_id1":2147483647})", &MasterData::Param::skll_id1, 1'000'000'000},
  };
  for (const Case& c : ints) prefs->setString(c.key, c.row);
  // Both numbers fit in a float, so they parse without trouble and it is the range check that
  // brings them down to 100 and -1e9.
  prefs->setString("6SUCCUBUS", R"({"money_magnification":3e38,"number3":-3e38})");
  prefs->setString("7SUCCUBUS", R"({"money_magnification":1.5,"number3":51,"level_now":12})");
  testing::internal::CaptureStderr();
  UserData* u = start();
  const std::string err = testing::internal::GetCapturedStderr();
  const auto rowOf = [u](std::string_view key) -> MasterData::Param& {
    // std::stoul reads the leading digits and stops at the first letter, so "4SUCCUBUS" gives
    // index 4.
    const std::size_t n = std::stoul(std::string(key));
    if (key.ends_with("PLAYER")) return u->player[n];
    if (key.ends_with("BRAVE")) return u->brave[n];
    if (key.ends_with("BONUS")) return u->bonus[n];
    if (key.ends_with("LVDESIGN")) return u->lvDesign[n];
    return u->succubus[n];
  };
  for (const Case& c : ints) {
    EXPECT_EQ(rowOf(c.key).*c.field, c.expected) << c.key << " " << c.row;
    EXPECT_NE(err.find(std::string("saved record ") + c.key), std::string::npos) << c.key;
    EXPECT_NE(rowOf(c.key).*c.field, kMax);
    EXPECT_NE(rowOf(c.key).*c.field, kMin);
  }
  EXPECT_EQ(u->succubus[6].money_magnification, 100.f);
  EXPECT_EQ(u->succubus[6].number3, -1e9f);
  EXPECT_EQ(u->succubus[7].money_magnification, 1.5f) << "values in range are kept";
  EXPECT_EQ(u->succubus[7].number3, 51.f);
  EXPECT_EQ(u->succubus[7].level_now, 12);
  // Eight whole-number cases and the two floats of row 6 make ten warnings; row 7 is in range and
  // adds none.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 10) << err;
}

// A disk that fills mid-game costs no save and stops nothing: the state stays in memory, the
// store says it is failing, and the next save that can be written writes every table left
// unwritten, in one transaction.
TEST_F(UserDataFixture, AFullDiskKeepsTheGameAndTheNextSaveCatchesUp) {
  testsupport::TempDir dir;
  const auto file = dir.path() / "prefs.sqlite3";
  prefs = PrefsStore::openFile(file);
  UserData* u = start();
  u->player[0].money = 100;
  u->setSavePlayer();
  std::string err;
  {
    // Writes fail for as long as this object lives, so the closing brace is where the disk has
    // room again.
    testsupport::DiskFull full;
    testing::internal::CaptureStderr();
    u->player[0].money = 250;
    EXPECT_NO_THROW(u->setSavePlayer());
    EXPECT_TRUE(u->saveFailing());
    u->succubus[1].level_now = 6;
    EXPECT_NO_THROW(u->setSaveSuccubus());
    err = testing::internal::GetCapturedStderr();
  }
  // Two saves failed but one line was printed: the second failure, coming while the store is
  // already failing, stays silent.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "said once: " << err;
  EXPECT_NE(err.find("free some space"), std::string::npos) << err;
  // The store still has 100 while memory holds 250, and room on the disk alone changes nothing:
  // the store counts as failing until a save succeeds.
  EXPECT_EQ(RecordPrefs::getObject(*prefs, "0PLAYER")->money, 100) << "the last save is intact";
  EXPECT_TRUE(u->saveFailing());

  u->brave[0].new_opening = true;
  testing::internal::CaptureStderr();
  // Only the braves are asked for, but the Player and Succubus tables left over from the failed
  // saves go out with them.
  u->setSaveBrave();
  err = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(u->saveFailing());
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  // Opened again so that the values are read from the file and not from anything the old store
  // object might hold.
  prefs = PrefsStore::openFile(file);
  EXPECT_EQ(RecordPrefs::getObject(*prefs, "0PLAYER")->money, 250);
  EXPECT_EQ(RecordPrefs::getObject(*prefs, "1SUCCUBUS")->level_now, 6);
  EXPECT_TRUE(RecordPrefs::getObject(*prefs, "0BRAVE")->new_opening);
}

// The very first start on a full disk plays on unsaved; the folder it leaves is an empty store,
// so the next start with room is a new game that saves, not a folder that can never start.
TEST_F(UserDataFixture, AFirstStartOnAFullDiskLeavesAFolderThatStartsLater) {
  testsupport::TempDir dir;
  const auto file = dir.path() / "prefs.sqlite3";
  prefs = PrefsStore::openFile(file);
  {
    testsupport::DiskFull full;
    testing::internal::CaptureStderr();
    UserData* u = start();
    testing::internal::GetCapturedStderr();
    // The first run tries to write all its tables at once and fails, but the component still ends
    // up with usable tables.
    EXPECT_TRUE(u->saveFailing());
    EXPECT_EQ(u->succubus.size(), 12u) << "the authored tables, in memory";
  }
  prefs = PrefsStore::openFile(file);
  // Zero rows is what makes the next start a new game. A single leftover row would make it load a
  // save instead.
  EXPECT_EQ(prefs->size(), 0u);
  UserData* u = start();
  EXPECT_FALSE(u->saveFailing());
  EXPECT_TRUE(prefs->getString("11SUCCUBUS"));
}

// The moment the app leaves is saved like the tables: a full disk keeps it in memory and the
// next save that succeeds writes it.
TEST_F(UserDataFixture, TheLeaveMomentOnAFullDiskIsWrittenWithTheNextSave) {
  testsupport::TempDir dir;
  prefs = PrefsStore::openFile(dir.path() / "prefs.sqlite3");
  UserData* u = start();
  testing::internal::CaptureStderr();
  {
    testsupport::DiskFull full;
    // Called directly on the component, without going through the runtime's pause, so the leave
    // moment is the only thing being saved here.
    EXPECT_NO_THROW(u->onApplicationPause(true));
    EXPECT_TRUE(u->saveFailing());
  }
  // value_or(0) accepts both a missing row and a stored zero as "no moment written".
  EXPECT_EQ(prefs->getInt(UserData::kLeaveTimeKey).value_or(0), 0);
  // A save of another table is enough: the leave moment is pending like an unwritten table and
  // goes out with it.
  u->setSavePlayer();
  testing::internal::GetCapturedStderr();
  EXPECT_FALSE(u->saveFailing());
  EXPECT_GT(prefs->getInt(UserData::kLeaveTimeKey).value_or(0), 0);
}

// What one event changes goes in one transaction: when the last table's write fails, the first
// ones stay as they were, and the next save writes all three.
TEST_F(UserDataFixture, SeveralTablesAreSavedTogetherOrNotAtAll) {
  testsupport::TempDir dir;
  const auto file = dir.path() / "prefs.sqlite3";
  prefs = PrefsStore::openFile(file);
  UserData* u = start();
  sqlite3* raw = nullptr;
  // A second connection to the same file. A trigger is part of the database, so one created here
  // also acts on the store's own writes.
  ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
  const auto exec = [raw](const char* sql) {
    EXPECT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  };
  // Refuses just the row 0BONUS. ABORT makes that one statement fail and leaves the transaction
  // open, so undoing the tables written before it is up to the store.
  exec(
      "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = '0BONUS' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  u->succubus[2].opening = true;
  u->player[0].stamina_limit = 30;
  u->bonus[0].opening = true;
  testing::internal::CaptureStderr();
  u->save({UserData::DataType::SUCCUBUS, UserData::DataType::PLAYER, UserData::DataType::BONUS});
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(u->saveFailing());
  // Both rows still have their first-run values, although these tables come before the refused one
  // in the list.
  EXPECT_FALSE(RecordPrefs::getObject(*prefs, "2SUCCUBUS")->opening);
  EXPECT_EQ(RecordPrefs::getObject(*prefs, "0PLAYER")->stamina_limit, 0);
  exec("DROP TRIGGER refuse");
  // The trigger has to go before the next save, or that would be refused too; closing the
  // connection leaves the store alone with the file.
  sqlite3_close(raw);
  testing::internal::CaptureStderr();
  // The Story table has not changed. Saving it merely gives the three waiting tables their next
  // chance to be written.
  u->setSaveStory();
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(RecordPrefs::getObject(*prefs, "2SUCCUBUS")->opening);
  EXPECT_EQ(RecordPrefs::getObject(*prefs, "0PLAYER")->stamina_limit, 30);
  EXPECT_TRUE(RecordPrefs::getObject(*prefs, "0BONUS")->opening);
}

}  // namespace
