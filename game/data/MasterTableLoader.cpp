#include "game/data/MasterTableLoader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// The stage stories, opening to the last stage; the progress code finds the current stage as
// the last open one, so they come first and in this order.
constexpr int kFirstStage = 1;
// Since the stages start at 1, this is also their number, and the checks below compare it with a
// count of stages seen.
constexpr int kLastStage = 10;

std::string label(std::string_view table) {
  return "assets/master/" + std::string(table) + ".json";
}

// Rows are counted from zero, so "row 0" is the first record of the array.
[[noreturn]] void fail(std::string_view table, std::size_t row, const std::string& problem) {
  throw MasterDataError(label(table) + ": row " + std::to_string(row) + ": " + problem);
}

// Parser messages may quote the offending input; keep the error on one line.
std::string oneLine(std::string s) {
  // The parameter is unsigned because with a signed char the bytes of non-ASCII UTF-8 text would
  // be negative and be blanked as control characters.
  std::replace_if(
      s.begin(), s.end(), [](unsigned char c) { return c < 0x20; }, ' ');
  return s;
}

// nlohmann's what() reads "[json.exception.parse_error.101] parse error at line 1, column 5:
// syntax error ..." or "[json.exception.out_of_range.406] number overflow ..."; the byte offset
// is given separately, so keep only the reason.
std::string parseReason(const std::string& what) {
  std::size_t at = what.find(": ");
  if (at != std::string::npos) return oneLine(what.substr(at + 2));
  at = what.find("] ");
  return oneLine(at == std::string::npos ? what : what.substr(at + 2));
}

// Walks the text until the parser gives up and counts the top-level array's elements on the
// way, so that a refusal the parser gives no position for (a number beyond the double range)
// can still name its row.
class RowFinder : public nlohmann::json_sax<Json> {
 public:
  // The index of the element the parser stopped in; nullopt outside the top-level array.
  std::optional<std::size_t> row() const {
    return depth_ >= 1 && rows_ > 0 ? std::optional(rows_ - 1) : std::nullopt;
  }

  bool null() override { return value(); }
  bool boolean(bool) override { return value(); }
  bool number_integer(number_integer_t) override { return value(); }
  bool number_unsigned(number_unsigned_t) override { return value(); }
  bool number_float(number_float_t, const string_t&) override { return value(); }
  bool string(string_t&) override { return value(); }
  bool binary(binary_t&) override { return value(); }
  bool start_object(std::size_t) override { return open(); }
  bool key(string_t&) override { return true; }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  bool value() {
    if (depth_ == 1) ++rows_;
    return true;
  }
  bool open() {
    value();
    ++depth_;
    return true;
  }
  bool close() {
    --depth_;
    return true;
  }
  int depth_ = 0;
  std::size_t rows_ = 0;
};

// The story id a succubus names through number3 (a float holding a whole number), plus offset;
// nullopt when its whole part is no int32 id.
std::optional<std::int64_t> storyOf(float number3, int offset) {
  const double whole = std::trunc(static_cast<double>(number3));
  // Written as a negated range test so that NaN, for which both comparisons are false, is refused
  // as well. A number3 of 12.9 passes as 12, and the offset is added in 64 bits so it cannot
  // overflow at the int32 limit.
  if (!(whole >= std::numeric_limits<std::int32_t>::min() &&
        whole <= std::numeric_limits<std::int32_t>::max())) {
    return std::nullopt;
  }
  return static_cast<std::int64_t>(whole) + offset;
}

std::string floatText(float f) {
  char buf[32];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, f).ptr);
}

}  // namespace

MasterData parseMasterTable(std::string_view jsonText, const std::string& fileLabel) {
  Json doc;
  try {
    doc = Json::parse(jsonText);
  } catch (const Json::parse_error& e) {
    throw MasterDataError(fileLabel + ": invalid JSON at byte " + std::to_string(e.byte) + ": " +
                          parseReason(e.what()));
  } catch (const Json::exception& e) {
    // A number beyond the double range (1e400): the parser names no position, so find the row.
    RowFinder finder;
    Json::sax_parse(jsonText, &finder);
    const std::optional<std::size_t> row = finder.row();
    throw MasterDataError(fileLabel + (row ? ": row " + std::to_string(*row) : std::string()) +
                          ": " + parseReason(e.what()));
  }
  if (!doc.is_array()) throw MasterDataError(fileLabel + ": not a JSON array of records");
  MasterData table;
  table.param.reserve(doc.size());
  for (std::size_t row = 0; row < doc.size(); ++row) {
    std::string problem;
    std::optional<MasterData::Param> record = paramFromJsonValue(doc[row], true, &problem);
    if (!record) {
      throw MasterDataError(fileLabel + ": row " + std::to_string(row) + ": " + problem);
    }
    table.param.push_back(std::move(*record));
  }
  return table;
}

MasterTables loadMasterTables(const eng::Resources& res) {
  const auto load = [&res](std::string_view name) {
    std::string text;
    try {
      text = res.readText("master/" + std::string(name), {".json"});
    } catch (const eng::ResourceError& e) {
      throw MasterDataError(label(name) + ": " + e.what());
    }
    return parseMasterTable(text, label(name));
  };
  MasterTables t;
  t.player = load("Player");
  t.succubus = load("Succubus");
  t.brave = load("Brave");
  t.story = load("Story");
  t.skill = load("Skill");
  t.lvDesign = load("LvDesign");
  t.bonus = load("Bonus");
  checkMasterInvariants(t);
  return t;
}

void checkMasterInvariants(const MasterTables& t) {
  const std::pair<const char*, const MasterData*> all[] = {
      {"Player", &t.player}, {"Succubus", &t.succubus}, {"Brave", &t.brave}, {"Story", &t.story},
      {"Skill", &t.skill},   {"LvDesign", &t.lvDesign}, {"Bonus", &t.bonus}};
  for (const auto& [name, table] : all) {
    if (table->param.empty()) throw MasterDataError(label(name) + ": the table has no rows");
  }
  const auto& player = t.player.param;
  const auto& succubi = t.succubus.param;
  const auto& braves = t.brave.param;
  const auto& story = t.story.param;
  const auto& skills = t.skill.param;
  const auto& bonus = t.bonus.param;

  if (player[0].stamina_magnification != -1) {
    fail("Player", 0,
         "stamina_magnification must be -1 (no tutorial step reached), is " +
             std::to_string(player[0].stamina_magnification));
  }

  // Positional tables: the screens index them by id − 1.
  const auto numbered = [](std::string_view name, const std::vector<MasterData::Param>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].id != static_cast<std::int32_t>(i + 1)) {
        fail(name, i, "id must be " + std::to_string(i + 1) + ", is " + std::to_string(rows[i].id));
      }
    }
  };
  numbered("Succubus", succubi);
  numbered("Skill", skills);
  numbered("Brave", braves);

  // Story: each story's lines together, the stage stories first and in order.
  std::set<std::int64_t> storyIds;
  int stagesSeen = 0;
  for (std::size_t i = 0; i < story.size(); ++i) {
    const int id = story[i].id;
    const bool startsStory = i == 0 || story[i - 1].id != id;
    if (startsStory) {
      if (!storyIds.insert(id).second) {
        fail("Story", i,
             "story " + std::to_string(id) +
                 " continues here after other stories; its lines must be consecutive");
      }
      if (stagesSeen < kLastStage) {
        const int expected = kFirstStage + stagesSeen;
        if (id != expected) {
          fail("Story", i,
               "stage story " + std::to_string(expected) + " expected here, found story " +
                   std::to_string(id) + " (stage stories 1 to 10 come first, in order)");
        }
        ++stagesSeen;
      }
    }
    const bool shouldOpen = id == kFirstStage;
    if (story[i].opening != shouldOpen) {
      fail("Story", i,
           shouldOpen ? "the lines of story 1 must be open (opening true)"
                      : "story " + std::to_string(id) + " must start closed (opening false)");
    }
  }
  if (stagesSeen < kLastStage) {
    fail("Story", story.size(),
         "stage story " + std::to_string(kFirstStage + stagesSeen) +
             " is missing (stage stories 1 to 10 come first, in order)");
  }
  const auto storyExists = [&storyIds](std::int64_t id) { return storyIds.count(id) > 0; };

  const auto isSkill = [&skills](std::int32_t id) {
    return id >= 1 && id <= static_cast<std::int32_t>(skills.size());
  };
  std::int32_t highestLevel = 0;
  std::size_t highestRow = 0;
  for (std::size_t i = 0; i < succubi.size(); ++i) {
    const MasterData::Param& s = succubi[i];
    for (const auto& [member, id] : {std::pair{"skll_id1", s.skll_id1}, {"skll_id2", s.skll_id2}}) {
      if (id != 0 && !isSkill(id)) {
        fail("Succubus", i,
             std::string(member) + " " + std::to_string(id) + " is not a skill id of " +
                 label("Skill"));
      }
    }
    if (!storyOf(s.number3, 0)) {
      fail("Succubus", i, "number3 " + floatText(s.number3) + " is not a story id");
    }
    for (const auto& [what, offset] : {std::pair{"number3", 0}, {"number3 + 1", 1}}) {
      const std::int64_t sid = *storyOf(s.number3, offset);
      if (!storyExists(sid)) {
        fail("Succubus", i,
             "story " + std::to_string(sid) + " (" + what + ") is missing from " + label("Story"));
      }
    }
    if (s.level_limit > highestLevel) {
      highestLevel = s.level_limit;
      highestRow = i;
    }
  }
  if (static_cast<std::size_t>(highestLevel) > t.lvDesign.param.size()) {
    fail("Succubus", highestRow,
         "level_limit " + std::to_string(highestLevel) +
             " needs a row for every level up to it in " + label("LvDesign") + ", which has " +
             std::to_string(t.lvDesign.param.size()));
  }

  for (std::size_t i = 0; i < bonus.size(); ++i) {
    const MasterData::Param& b = bonus[i];
    if (i > 0 && b.id <= bonus[i - 1].id) {
      fail("Bonus", i,
           "id " + std::to_string(b.id) + " must be greater than the previous row's " +
               std::to_string(bonus[i - 1].id));
    }
    if (b.number1 == 0) continue;
    if (b.number1 < 0 || b.number1 > static_cast<std::int32_t>(succubi.size())) {
      fail(
          "Bonus", i,
          "number1 " + std::to_string(b.number1) + " is not a succubus id of " + label("Succubus"));
    }
    // Her number3 was checked to be a story id above.
    const std::int64_t arrival = *storyOf(succubi[b.number1 - 1].number3, 100);
    if (!storyExists(arrival)) {
      fail("Bonus", i,
           "succubus " + std::to_string(b.number1) + " joins here but her arrival story " +
               std::to_string(arrival) + " is missing from " + label("Story"));
    }
  }
  if (!bonus.back().opening) {
    // The dialog shows the row after the next unclaimed one; a claimed last row guarantees it.
    fail("Bonus", bonus.size() - 1, "the last row must be claimed (opening true)");
  }
}
