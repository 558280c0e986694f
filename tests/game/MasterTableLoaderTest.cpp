/*
 * Tests the way from master table files to checked tables. parseMasterTable turns the JSON array
 * of one file into rows, checkMasterInvariants tests the rules that tie rows and tables together,
 * and loadMasterTables does both for seven files below a resource root. Problems arrive as
 * MasterDataError, which errorOf turns into text so that whole messages can be compared. The
 * invariant tests break one thing at a time in the tables of validTables, the file tests do so on
 * disk, and the last test runs the real assets.
 */
#include "game/data/MasterTableLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>

#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using Param = MasterData::Param;

// Runs f and returns the message of the MasterDataError it throws, or "(no error)" when it returns
// normally, so success can be compared the same way. Exceptions of other types pass through and
// fail the test.
std::string errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const MasterDataError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(MasterTableParseTest, RowsListOnlyTheMembersTheyUse) {
  const MasterData t = parseMasterTable(
      R"([{"name":"リリス","id":1,"opening":true,"number3":11.5,"money_magnification":2},{}])",
      "assets/master/Succubus.json");
  ASSERT_EQ(t.param.size(), 2u);
  EXPECT_EQ(t.param[0].name, "リリス");
  EXPECT_EQ(t.param[0].id, 1);
  EXPECT_TRUE(t.param[0].opening);
  EXPECT_EQ(t.param[0].number3, 11.5f);
  EXPECT_EQ(t.param[0].money_magnification, 2.0f);
  EXPECT_EQ(t.param[0].level_limit, 0);
  EXPECT_EQ(t.param[1], Param{});
  // An empty array is fine for the parser; whether a table may be empty is decided later by
  // checkMasterInvariants.
  EXPECT_TRUE(parseMasterTable(" [ ] ", "x.json").param.empty());
}

TEST(MasterTableParseTest, BrokenTablesNameFileRowAndProblem) {
  struct Case {
    std::string_view json;
    std::string_view message;
  };
  // Rows count from 0, so the misspelt member of the fourth row is reported in row 3. Unlike
  // paramFromJson, which skips unknown members, the table parser refuses them, so a typing error
  // cannot quietly leave a default value. 4294967296 is 2^32, which would become 0 if it were
  // merely cut to 32 bits.
  const Case cases[] = {
      {R"([{"id":1},{"id":2},{"id":3},{"nmae":"x"}])",
       R"(assets/master/Succubus.json: row 3: unknown member "nmae")"},
      {R"([{"cost":"3"}])",
       R"(assets/master/Succubus.json: row 0: member "cost" must be an integer)"},
      {R"([{"cost":3.5}])",
       R"(assets/master/Succubus.json: row 0: member "cost" must be an integer)"},
      {R"([{"level_limit":4294967296}])",
       R"(assets/master/Succubus.json: row 0: member "level_limit" is out of the 32-bit integer range)"},
      {R"([{"opening":"yes"}])",
       R"(assets/master/Succubus.json: row 0: member "opening" must be true or false)"},
      {R"([{"name":null}])",
       R"(assets/master/Succubus.json: row 0: member "name" must be a string)"},
      {R"([{"number3":"11"}])",
       R"(assets/master/Succubus.json: row 0: member "number3" must be a number)"},
      // The first problem in the order the author wrote the members.
      {R"([{"zzz":1,"aaa":2}])", R"(assets/master/Succubus.json: row 0: unknown member "zzz")"},
      {R"([{"cost":"x","nmae":1}])",
       R"(assets/master/Succubus.json: row 0: member "cost" must be an integer)"},
      {R"([{"id":1},3])", "assets/master/Succubus.json: row 1: not a JSON object"},
      {R"([{"id":1},[]])", "assets/master/Succubus.json: row 1: not a JSON object"},
      // Beyond the double range the parser itself refuses; the row is still named.
      {R"([{"id":1},{"id":2,"money":1e400}])",
       "assets/master/Succubus.json: row 1: number overflow parsing '1e400'"},
      {R"([{"id":1},{"skill":[{"x":-1e999}]}])",
       "assets/master/Succubus.json: row 1: number overflow parsing '-1e999'"},
      {"1e400", "assets/master/Succubus.json: number overflow parsing '1e400'"},
      {R"({"id":1})", "assets/master/Succubus.json: not a JSON array of records"},
      {R"("rows")", "assets/master/Succubus.json: not a JSON array of records"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(errorOf([&] { parseMasterTable(c.json, "assets/master/Succubus.json"); }), c.message)
        << c.json;
  }
}

TEST(MasterTableParseTest, BrokenJsonNamesTheByteOnOneLine) {
  const std::string_view broken[] = {
      "[{\"id\":1},",
      "[{\"name\":\"line\nbreak\"}]",  // a raw line break inside a string
      "",
      "[{\"id\":1}] [",
  };
  for (std::string_view json : broken) {
    const std::string msg = errorOf([&] { parseMasterTable(json, "assets/master/Story.json"); });
    EXPECT_THAT(msg, StartsWith("assets/master/Story.json: invalid JSON at byte ")) << json;
    // The parser's message may quote the offending text, and a raw line break in it must not split
    // the message.
    EXPECT_EQ(msg.find('\n'), std::string::npos) << msg;
    EXPECT_THAT(msg, Not(HasSubstr("json.exception"))) << msg;
  }
  // The text is 10 bytes long, so running out of input is reported at byte 11.
  EXPECT_EQ(errorOf([] { parseMasterTable("[{\"id\":1},", "S.json"); }),
            "S.json: invalid JSON at byte 11: syntax error while parsing value - unexpected end "
            "of input; expected '[', '{', or a literal");
}

// Fields not set here stay at their defaults, and the invariants accept some of those zeros: a
// skll_id1 of 0 needs no Skill row, and a Bonus number1 of 0 needs no succubus.
Param row(std::int32_t id, bool opening = false) {
  Param p;
  p.id = id;
  p.opening = opening;
  return p;
}

// The smallest tables that keep every promise: two succubi with recollections 11/12 and 13/14,
// the first also joining through bonus 2 (arrival story 111).
MasterTables validTables() {
  MasterTables t;
  Param player;
  // The checks demand -1 here; the default of 0 is refused.
  player.stamina_magnification = -1;
  player.money = 100;
  t.player.param = {player};

  Param s1 = row(1);
  // Equal to the number of LvDesign rows below, so this is the highest limit that still passes; 4
  // would need a fourth row.
  s1.level_limit = 3;
  s1.skll_id1 = 1;
  s1.skll_id2 = 2;
  // Names story 11 and, by adding one, story 12; both must be in the Story table.
  s1.number3 = 11;
  Param s2 = row(2);
  s2.level_limit = 2;
  s2.number3 = 13;
  t.succubus.param = {s1, s2};
  t.skill.param = {row(1), row(2)};
  t.brave.param = {row(1, true), row(2)};
  // Their ids are all 0 and still pass: what counts for this table is how many rows it has.
  t.lvDesign.param = {row(0), row(0), row(0)};

  // Story 1 has two lines, in rows 0 and 1, so each of the stories 2 to 10 sits in the row that
  // equals its id. The row numbers in the expected messages rely on this.
  t.story.param = {row(1, true), row(1, true)};
  for (int id = 2; id <= 10; ++id) t.story.param.push_back(row(id));
  // Story 11 also has two lines. These six rows bring the table to 17, so a row appended by a test
  // becomes row 17.
  for (int id : {11, 11, 12, 13, 14, 111}) t.story.param.push_back(row(id));

  Param b1 = row(1);
  Param b2 = row(2);
  // Succubus 1 joins here, which calls for story 111; for succubus 2 the checks ask for 113.
  b2.number1 = 1;
  // The last Bonus row has to be open, whatever the rows before it are.
  Param b3 = row(3, true);
  t.bonus.param = {b1, b2, b3};
  return t;
}

// Index of the first Story row of story id.
std::size_t storyRow(const MasterTables& t, int id) {
  const auto& rows = t.story.param;
  // Gives the number of rows when the id is absent, which is not a valid index, so callers must
  // ask for a story that exists.
  return std::find_if(rows.begin(), rows.end(), [id](const Param& p) { return p.id == id; }) -
         rows.begin();
}

void eraseStory(MasterTables& t, int id) {
  // Removes every line of the story, so one with several lines disappears completely.
  std::erase_if(t.story.param, [id](const Param& p) { return p.id == id; });
}

TEST(MasterInvariantsTest, ValidTablesPass) {
  EXPECT_EQ(errorOf([] { checkMasterInvariants(validTables()); }), "(no error)");

  // number3 names stories by its whole part: 13.7 means 13 and 14.
  MasterTables t = validTables();
  t.succubus.param[1].number3 = 13.7f;
  EXPECT_EQ(errorOf([&] { checkMasterInvariants(t); }), "(no error)");
}

TEST(MasterInvariantsTest, EachBrokenPromiseNamesFileAndRow) {
  struct Case {
    std::string_view what;
    std::function<void(MasterTables&)> breakIt;
    std::string message;
  };
  // Row numbers refer to the table after the change. Erasing story 5 moves story 6 up into row 5,
  // and inserting a line of story 1 at index 3 puts it behind story 2. Cutting the table at story
  // 10 leaves rows 0 to 9, so the gap is reported as row 10. A number3 of 14.9 means stories 14
  // and 15, and 15 does not exist. 1e20 exceeds every integer id and must be refused before it is
  // converted.
  const Case cases[] = {
      {"empty Player", [](MasterTables& t) { t.player.param.clear(); },
       "assets/master/Player.json: the table has no rows"},
      {"empty Brave", [](MasterTables& t) { t.brave.param.clear(); },
       "assets/master/Brave.json: the table has no rows"},
      {"empty Bonus", [](MasterTables& t) { t.bonus.param.clear(); },
       "assets/master/Bonus.json: the table has no rows"},
      {"tutorial step", [](MasterTables& t) { t.player.param[0].stamina_magnification = 0; },
       "assets/master/Player.json: row 0: stamina_magnification must be -1 (no tutorial step "
       "reached), is 0"},
      {"succubus gap", [](MasterTables& t) { t.succubus.param[1].id = 3; },
       "assets/master/Succubus.json: row 1: id must be 2, is 3"},
      {"skill from 0", [](MasterTables& t) { t.skill.param[0].id = 0; },
       "assets/master/Skill.json: row 0: id must be 1, is 0"},
      {"brave repeated", [](MasterTables& t) { t.brave.param[1].id = 1; },
       "assets/master/Brave.json: row 1: id must be 2, is 1"},
      {"unknown skill", [](MasterTables& t) { t.succubus.param[0].skll_id2 = 3; },
       "assets/master/Succubus.json: row 0: skll_id2 3 is not a skill id of "
       "assets/master/Skill.json"},
      {"negative skill", [](MasterTables& t) { t.succubus.param[1].skll_id1 = -1; },
       "assets/master/Succubus.json: row 1: skll_id1 -1 is not a skill id of "
       "assets/master/Skill.json"},
      {"story split",
       [](MasterTables& t) { t.story.param.insert(t.story.param.begin() + 3, row(1, true)); },
       "assets/master/Story.json: row 3: story 1 continues here after other stories; its lines "
       "must be consecutive"},
      {"late story split", [](MasterTables& t) { t.story.param.push_back(row(12)); },
       "assets/master/Story.json: row 17: story 12 continues here after other stories; its "
       "lines must be consecutive"},
      {"stage missing", [](MasterTables& t) { eraseStory(t, 5); },
       "assets/master/Story.json: row 5: stage story 5 expected here, found story 6 (stage "
       "stories 1 to 10 come first, in order)"},
      {"stages swapped",
       [](MasterTables& t) {
         // Both indices are worked out before the swap, so the lookups see the original order.
         std::swap(t.story.param[storyRow(t, 3)], t.story.param[storyRow(t, 4)]);
       },
       "assets/master/Story.json: row 3: stage story 3 expected here, found story 4 (stage "
       "stories 1 to 10 come first, in order)"},
      {"other story first",
       [](MasterTables& t) { t.story.param.insert(t.story.param.begin(), row(111)); },
       "assets/master/Story.json: row 0: stage story 1 expected here, found story 111 (stage "
       "stories 1 to 10 come first, in order)"},
      {"last stage missing", [](MasterTables& t) { t.story.param.resize(storyRow(t, 10)); },
       "assets/master/Story.json: row 10: stage story 10 is missing (stage stories 1 to 10 come "
       "first, in order)"},
      {"opening closed", [](MasterTables& t) { t.story.param[1].opening = false; },
       "assets/master/Story.json: row 1: the lines of story 1 must be open (opening true)"},
      {"stage open", [](MasterTables& t) { t.story.param[storyRow(t, 3)].opening = true; },
       "assets/master/Story.json: row 3: story 3 must start closed (opening false)"},
      {"level curve short", [](MasterTables& t) { t.succubus.param[1].level_limit = 4; },
       "assets/master/Succubus.json: row 1: level_limit 4 needs a row for every level up to it in "
       "assets/master/LvDesign.json, which has 3"},
      {"first recollection", [](MasterTables& t) { eraseStory(t, 13); },
       "assets/master/Succubus.json: row 1: story 13 (number3) is missing from "
       "assets/master/Story.json"},
      {"second recollection", [](MasterTables& t) { t.succubus.param[1].number3 = 14.9f; },
       "assets/master/Succubus.json: row 1: story 15 (number3 + 1) is missing from "
       "assets/master/Story.json"},
      {"number3 beyond any id", [](MasterTables& t) { t.succubus.param[0].number3 = 1e20f; },
       "assets/master/Succubus.json: row 0: number3 1e+20 is not a story id"},
      {"bonus order", [](MasterTables& t) { t.bonus.param[1].id = 1; },
       "assets/master/Bonus.json: row 1: id 1 must be greater than the previous row's 1"},
      {"bonus unknown succubus", [](MasterTables& t) { t.bonus.param[0].number1 = 3; },
       "assets/master/Bonus.json: row 0: number1 3 is not a succubus id of "
       "assets/master/Succubus.json"},
      {"bonus negative succubus", [](MasterTables& t) { t.bonus.param[0].number1 = -1; },
       "assets/master/Bonus.json: row 0: number1 -1 is not a succubus id of "
       "assets/master/Succubus.json"},
      {"bonus arrival story", [](MasterTables& t) { t.bonus.param[0].number1 = 2; },
       "assets/master/Bonus.json: row 0: succubus 2 joins here but her arrival story 113 is "
       "missing from assets/master/Story.json"},
      {"bonus arrival story removed", [](MasterTables& t) { eraseStory(t, 111); },
       "assets/master/Bonus.json: row 1: succubus 1 joins here but her arrival story 111 is "
       "missing from assets/master/Story.json"},
      {"last bonus unclaimed", [](MasterTables& t) { t.bonus.param[2].opening = false; },
       "assets/master/Bonus.json: row 2: the last row must be claimed (opening true)"},
  };
  for (const Case& c : cases) {
    // Fresh tables for each case, so one change cannot hide or cause the failure of another.
    MasterTables t = validTables();
    c.breakIt(t);
    EXPECT_EQ(errorOf([&] { checkMasterInvariants(t); }), c.message) << c.what;
  }
}

// Gives each test a directory with seven small files that load without error. A test then
// overwrites or removes a file and knows that any error comes from that change.
class MasterTableFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An ofstream does not create missing directories, and write() would not report the failed
    // open.
    fs::create_directories(root_ / "master");
    write("Player", R"([{"name":"プレイヤー","money":100,"stamina_magnification":-1}])");
    // Level limit 2 matches the two LvDesign rows. The 11.5 is cut to 11, so both succubi use
    // stories 11 and 12; sharing them is allowed.
    write("Succubus",
          R"([{"id":1,"level_limit":2,"skll_id1":1,"number3":11},{"id":2,"number3":11.5}])");
    write("Brave", R"([{"id":1,"opening":true}])");
    std::string story = R"([{"id":1,"opening":true,"explain":"いらっしゃいませ"})";
    // Adds stories 2 to 12, closed by default as the rules for the later stages require. With
    // story 1 and story 111 that makes 13 rows.
    for (int id = 2; id <= 12; ++id) story += ",{\"id\":" + std::to_string(id) + "}";
    story += R"(,{"id":111}])";
    write("Story", story);
    write("Skill", R"([{"id":1,"name":"魅了"}])");
    write("LvDesign", R"([{"number1":10},{"number1":20}])");
    write("Bonus", R"([{"id":1,"number1":1},{"id":2,"opening":true}])");
  }

  void write(std::string_view table, std::string_view json) {
    // The temporary stream closes at the end of the statement, so the content is on disk before a
    // test loads it. Opening it also truncates the file, so a second write replaces the first.
    std::ofstream(root_ / "master" / (std::string(table) + ".json")) << json;
  }

  testsupport::TempDir tmp_;
  // Must stay below tmp_: members are initialised in the order of their declaration, and this one
  // reads the path from it.
  fs::path root_ = tmp_.path();
};

TEST_F(MasterTableFilesTest, LoadsTheSevenTablesInOrder) {
  const MasterTables t = loadMasterTables(eng::Resources(root_));
  // at() throws on a table that is too short, where operator[] would read past its end.
  EXPECT_EQ(t.player.param.at(0).name, "プレイヤー");
  EXPECT_EQ(t.player.param.at(0).money, 100);
  EXPECT_EQ(t.succubus.param.size(), 2u);
  EXPECT_EQ(t.succubus.param.at(1).number3, 11.5f);
  EXPECT_EQ(t.brave.param.size(), 1u);
  EXPECT_EQ(t.story.param.size(), 13u);
  EXPECT_EQ(t.story.param.at(0).explain, "いらっしゃいませ");
  EXPECT_EQ(t.story.param.at(12).id, 111);
  EXPECT_EQ(t.skill.param.at(0).name, "魅了");
  EXPECT_EQ(t.lvDesign.param.at(1).number1, 20);
  EXPECT_EQ(t.bonus.param.at(1).id, 2);
}

TEST_F(MasterTableFilesTest, ProblemsNameTheFile) {
  // One Resources object serves all three loads, so the test also relies on changed files being
  // read again.
  const eng::Resources res(root_);
  write("Brave", R"([{"id":1,"cots":3}])");
  EXPECT_EQ(errorOf([&] { loadMasterTables(res); }),
            R"(assets/master/Brave.json: row 0: unknown member "cots")");
  // Well-formed JSON with a wrong id: the error shows that loading also runs the invariant checks.
  write("Brave", R"([{"id":2}])");
  EXPECT_EQ(errorOf([&] { loadMasterTables(res); }),
            "assets/master/Brave.json: row 0: id must be 1, is 2");
  // Brave is made valid again, so that the missing Bonus file is the problem that gets reported.
  write("Brave", R"([{"id":1}])");
  fs::remove(root_ / "master" / "Bonus.json");
  EXPECT_EQ(errorOf([&] { loadMasterTables(res); }),
            "assets/master/Bonus.json: missing resource: master/Bonus");
}

// The tables the game ships with.
TEST(MasterTablesShippedTest, LoadAndKeepEveryPromise) {
  const fs::path assets = fs::path(SUCCUBUS_SOURCE_DIR) / "assets";
  const char* names[] = {"Player", "Succubus", "Brave", "Story", "Skill", "LvDesign", "Bonus"};
  for (const char* name : names) {
    // Checked before loading, so a missing file is named directly and stops the test here.
    ASSERT_TRUE(fs::is_regular_file(assets / "master" / (std::string(name) + ".json")))
        << "assets/master/" << name << ".json is missing";
  }
  // Declared outside the macro, because the loop below needs the tables after the load has been
  // checked.
  MasterTables t;
  ASSERT_NO_THROW(t = loadMasterTables(eng::Resources(assets)));

  // Everything authored survives the save format unchanged: it is what the first run stores.
  for (const MasterData* table :
       {&t.player, &t.succubus, &t.brave, &t.story, &t.skill, &t.lvDesign, &t.bonus}) {
    for (const Param& p : table->param) {
      std::string error;
      // A failed read gives an empty optional, which never equals a row. An authored text longer
      // than kMaxTextBytes would fail here too, since reading cuts it.
      EXPECT_EQ(paramFromJson(toJson(p), &error), p) << toJson(p) << ": " << error;
    }
  }
}

}  // namespace
