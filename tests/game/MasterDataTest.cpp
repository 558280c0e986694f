/*
 * Pins down the JSON text of one Param record and how that text is kept in the prefs store. The
 * JSON tests compare the exact output of toJson and feed text to paramFromJson, which gives an
 * empty optional and a reason when the text is not a record. The RecordPrefs tests send the same
 * text through an in-memory store, where a missing key has to stay distinguishable from an
 * unreadable value. Saves depend on this format, so a changed member name, order or number form
 * shows up here as a failure.
 */
#include "game/data/MasterData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "engine/prefs/PrefsStore.h"
#include "game/data/RecordPrefs.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Optional;
using Param = MasterData::Param;

// Written out by hand: this text is what existing saves hold.
constexpr std::string_view kFreshRecord =
    R"({"name":"","id":0,"opening":false,"new_opening":false,"level_now":0,"level_limit":0,)"
    R"("exp_now":0,"exp_limit":0,"money":0,"money_magnification":0,"stamina_now":0,)"
    R"("stamina_limit":0,"stamina_magnification":0,"cost":0,"skill_now":0,"skill_limit":0,)"
    R"("explain":"","profession":"","attribute":0,"number1":0,"number2":0,"number3":0,)"
    R"("number4":0,"skll_id1":0,"skll_id2":0})";

// Every field different from its default and from the others.
Param fullRecord() {
  Param p;
  // Quotes and backslashes have to be escaped in JSON, while the Japanese characters are expected
  // in the output as plain UTF-8.
  p.name = "リリス \"夜の\" 店長 \\ 見習い";
  p.id = 1;
  p.opening = true;
  p.new_opening = true;
  p.level_now = 3;
  p.level_limit = 30;
  p.exp_now = 4;
  p.exp_limit = 500;
  p.money = -6;
  p.money_magnification = 1.2f;
  p.stamina_now = 7;
  p.stamina_limit = 8;
  p.stamina_magnification = -1;
  p.cost = 9;
  p.skill_now = 10;
  p.skill_limit = 11;
  p.explain = "一行目\n二行目\t「ようこそ」\x01";
  p.profession = "受付/案内";
  p.attribute = 4;
  p.number1 = 2147483647;
  // The lowest 32-bit value is built by subtraction because 2147483648 by itself does not fit a
  // 32-bit int.
  p.number2 = -2147483647 - 1;
  p.number3 = 12.0f;
  p.number4 = 13;
  p.skll_id1 = 14;
  p.skll_id2 = 15;
  return p;
}

TEST(MasterDataJsonTest, FreshRecordText) {
  EXPECT_EQ(toJson(Param{}), kFreshRecord);
  EXPECT_THAT(paramFromJson(kFreshRecord), Optional(Param{}));
}

TEST(MasterDataJsonTest, FullRecordTextInDeclarationOrder) {
  EXPECT_EQ(toJson(fullRecord()),
            R"({"name":"リリス \"夜の\" 店長 \\ 見習い","id":1,"opening":true,"new_opening":true,)"
            R"("level_now":3,"level_limit":30,"exp_now":4,"exp_limit":500,"money":-6,)"
            R"("money_magnification":1.2,"stamina_now":7,"stamina_limit":8,)"
            R"("stamina_magnification":-1,"cost":9,"skill_now":10,"skill_limit":11,)"
            R"("explain":"一行目\n二行目\t「ようこそ」\u0001","profession":"受付/案内",)"
            R"("attribute":4,"number1":2147483647,"number2":-2147483648,"number3":12,)"
            R"("number4":13,"skll_id1":14,"skll_id2":15})");
}

TEST(MasterDataJsonTest, FloatsAreWrittenInTheirShortestForm) {
  struct Case {
    float value;
    std::string_view text;
  };
  // 1.2f widened to double would print as 1.2000000476837158; the shortest digits that still give
  // the same float are wanted instead. NaN and the infinities have no JSON form, so they are
  // written as 0.
  const Case cases[] = {
      {1.2f, "1.2"},
      {0.1f, "0.1"},
      {1.5f, "1.5"},
      {-1.0f, "-1"},
      {0.0f, "0"},
      {3.0f, "3"},
      {16777216.0f, "16777216"},
      {123456.79f, "123456.79"},
      {1e-7f, "1e-07"},
      {FLT_MAX, "3.4028235e+38"},
      {std::numeric_limits<float>::quiet_NaN(), "0"},
      {std::numeric_limits<float>::infinity(), "0"},
      {-std::numeric_limits<float>::infinity(), "0"},
  };
  for (const Case& c : cases) {
    Param p;
    p.money_magnification = c.value;
    p.number3 = c.value;
    const std::string json = toJson(p);
    // The comma closes the number: without it, an expected 1.2 would also match
    // 1.2000000476837158. Both float members are followed by another member, so the comma is
    // there.
    EXPECT_THAT(json, HasSubstr("\"money_magnification\":" + std::string(c.text) + ",")) << c.value;
    EXPECT_THAT(json, HasSubstr("\"number3\":" + std::string(c.text) + ",")) << c.value;

    // What is written reads back as the same float (non-finite ones as the 0 written).
    std::string error;
    const std::optional<Param> back = paramFromJson(json, &error);
    ASSERT_TRUE(back) << json << ": " << error;
    // NaN does not compare equal even to itself, so the non-finite cases need their own expected
    // value. The finite ones are compared exactly, with no tolerance.
    const float expected = std::isfinite(c.value) ? c.value : 0.0f;
    EXPECT_EQ(back->money_magnification, expected) << json;
    EXPECT_EQ(back->number3, expected) << json;
  }
}

TEST(MasterDataJsonTest, RoundTripKeepsEveryField) {
  const Param p = fullRecord();
  std::string error;
  EXPECT_THAT(paramFromJson(toJson(p), &error), Optional(p)) << error;

  Param tiny;
  // FLT_MIN is the smallest normal float, so a range check that refused or flattened tiny values
  // would show here.
  tiny.money_magnification = FLT_MIN;
  tiny.number3 = -0.3f;
  EXPECT_THAT(paramFromJson(toJson(tiny)), Optional(tiny));
}

TEST(MasterDataJsonTest, InvalidUtf8InAStringStillSaves) {
  Param p;
  // The byte 0xff cannot occur in valid UTF-8. It must be replaced, not make the save fail, so the
  // name read back differs from the one set here.
  p.name = "ok\xff";
  const std::string json = toJson(p);
  EXPECT_THAT(json, HasSubstr("\"name\":\"ok\xEF\xBF\xBD\""));  // U+FFFD
  EXPECT_THAT(paramFromJson(json), Optional(::testing::Field(&Param::name, "ok\xEF\xBF\xBD")));
}

TEST(MasterDataJsonTest, ReaderIsLenientAboutMembers) {
  struct Case {
    std::string_view text;
    Param expected;
  };
  Param id3;
  id3.id = 3;
  Param floats;
  floats.number3 = 2.0f;
  floats.money_magnification = -0.5f;
  Param extremes;
  extremes.money = 2147483647;
  extremes.cost = -2147483647 - 1;
  Param named;
  named.name = "サキュバス";
  named.opening = true;
  const Case cases[] = {
      {"{}", Param{}},
      {" { \"id\" : 3 } ", id3},
      {R"({"extra":1,"id":3,"nested":{"a":[1,"x"]},"Name":"case matters"})", id3},
      {R"({"number3":2,"money_magnification":-0.5})", floats},  // integers are fine for floats
      {R"({"money":2147483647,"cost":-2147483648})", extremes},
      {R"({"opening":true,"name":"\u30b5\u30ad\u30e5\u30d0\u30b9"})", named},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_THAT(paramFromJson(c.text, &error), Optional(c.expected)) << c.text << ": " << error;
  }
}

TEST(MasterDataJsonTest, ReaderRejectsWhatIsNotARecord) {
  struct Case {
    std::string_view text;
    std::string_view error;
  };
  // Positions count from 1: {"id": has 6 bytes, so its early end is reported at 7. In the trailing
  // text, "tr" could still begin true, and the "a" at byte 12 is the first that cannot fit. An
  // integer member refuses 2.0 although it is whole, and 1e39 fits a double but exceeds the
  // largest float, about 3.4e38.
  const Case cases[] = {
      {"", "invalid JSON at byte 1"},
      {"{\"id\":", "invalid JSON at byte 7"},  // the parser counts from 1
      {"{\"id\":1} trailing", "invalid JSON at byte 12"},
      {"[]", "not a JSON object"},
      {"\"text\"", "not a JSON object"},
      {"42", "not a JSON object"},
      {"null", "not a JSON object"},
      {R"({"id":"3"})", R"(member "id" must be an integer)"},
      {R"({"cost":1.5})", R"(member "cost" must be an integer)"},
      {R"({"cost":2.0})", R"(member "cost" must be an integer)"},
      {R"({"cost":true})", R"(member "cost" must be an integer)"},
      {R"({"id":2147483648})", R"(member "id" is out of the 32-bit integer range)"},
      {R"({"id":-2147483649})", R"(member "id" is out of the 32-bit integer range)"},
      {R"({"id":18446744073709551615})", R"(member "id" is out of the 32-bit integer range)"},
      {R"({"opening":1})", R"(member "opening" must be true or false)"},
      {R"({"new_opening":"true"})", R"(member "new_opening" must be true or false)"},
      {R"({"name":5})", R"(member "name" must be a string)"},
      {R"({"explain":null})", R"(member "explain" must be a string)"},
      {R"({"profession":["a"]})", R"(member "profession" must be a string)"},
      {R"({"number3":"1.2"})", R"(member "number3" must be a number)"},
      {R"({"money_magnification":null})", R"(member "money_magnification" must be a number)"},
      {R"({"number3":1e39})", R"(member "number3" is out of the float range)"},
      // Beyond the double range the JSON parser itself refuses.
      {R"({"money":1e400})", "a number is out of range"},
      {R"({"name":"x","number3":-1e400})", "a number is out of range"},
  };
  for (const Case& c : cases) {
    // Declared inside the loop, so a message left by one case cannot satisfy the next.
    std::string error;
    EXPECT_EQ(paramFromJson(c.text, &error), std::nullopt) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
  EXPECT_EQ(paramFromJson("[]"), std::nullopt);  // no error pointer is fine too
}

// A huge stored text would be rewritten by every save; it is cut as it is read, never inside
// a character.
TEST(MasterDataJsonTest, HugeTextsAreCutAtACharacterBoundary) {
  // The single leading byte shifts the three-byte characters, which therefore end at sizes 4, 7,
  // 10 and so on.
  std::string huge = "a";
  while (huge.size() < 10 * 1024 * 1024) huge += "サキュバス";
  const std::optional<Param> p =
      paramFromJson(R"({"name":")" + huge + R"(","explain":"short","money":5})");
  ASSERT_TRUE(p);
  EXPECT_LE(p->name.size(), kMaxTextBytes);
  // Backing up to a character boundary costs at most two bytes, so a shorter result means that too
  // much was cut.
  EXPECT_GT(p->name.size(), kMaxTextBytes - 3);
  EXPECT_EQ(p->name, huge.substr(0, p->name.size()));
  // "a" then three-byte characters: the cut falls after a whole one.
  EXPECT_EQ((p->name.size() - 1) % 3, 0u);
  // The members after the cut text must still be read whole.
  EXPECT_EQ(p->explain, "short");
  EXPECT_EQ(p->money, 5);
}

TEST(RecordPrefsTest, StoresTheSaveTextAndReadsItBack) {
  auto store = eng::PrefsStore::openMemory();
  const Param p = fullRecord();
  RecordPrefs::setObject(*store, "0PLAYER", p);
  // The stored string is exactly what toJson gives, with nothing wrapped around it.
  EXPECT_THAT(store->getString("0PLAYER"), Optional(toJson(p)));
  std::string error;
  EXPECT_THAT(RecordPrefs::getObject(*store, "0PLAYER", &error), Optional(p));
  EXPECT_EQ(error, "");

  RecordPrefs::setObject(*store, "0PLAYER", Param{});  // rewriting replaces
  EXPECT_THAT(store->getString("0PLAYER"), Optional(std::string(kFreshRecord)));
}

TEST(RecordPrefsTest, AbsentEmptyAndBrokenValues) {
  auto store = eng::PrefsStore::openMemory();
  store->setString("1PLAYER", "");
  store->setString("2PLAYER", "{\"id\":");
  store->setString("3PLAYER", "[1,2]");
  store->setString("4PLAYER", R"({"money":"lots"})");

  std::string error;
  // A missing key and a broken value both return nullopt; the error text is what separates them,
  // so callers have to look at it before treating the result as "no save".
  EXPECT_EQ(RecordPrefs::getObject(*store, "0PLAYER", &error), std::nullopt);
  EXPECT_EQ(error, "") << "absent is not an error";
  store->setInt("5PLAYER", 7);
  // The explicit length matters: built from a plain C string, the view would stop at the zero byte
  // and store an empty text, repeating the 1PLAYER case.
  store->setString("6PLAYER", std::string_view("\0", 1));

  const std::pair<std::string_view, std::string_view> broken[] = {
      // Present but no record text: unreadable rows like any other, never "no save".
      {"1PLAYER", "is empty"},          {"5PLAYER", "is not text"},
      {"6PLAYER", "invalid JSON"},      {"2PLAYER", "invalid JSON"},
      {"3PLAYER", "not a JSON object"}, {"4PLAYER", R"(member "money" must be an integer)"},
  };
  for (const auto& [key, reason] : broken) {
    // Cleared for each key, because the checks below would otherwise pass on text from the
    // previous one.
    error.clear();
    EXPECT_EQ(RecordPrefs::getObject(*store, key, &error), std::nullopt) << key;
    EXPECT_THAT(error, HasSubstr(std::string(key))) << key;
    EXPECT_THAT(error, HasSubstr(std::string(reason))) << key;
  }
}

}  // namespace
