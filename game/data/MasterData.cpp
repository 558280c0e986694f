#include "game/data/MasterData.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace {

// Every field with its save-format name, in declaration order; the writer and the reader both
// walk this one list, so they cannot disagree.
template <class P, class F>
void forEachField(P& p, F&& f) {
  f("name", p.name);
  f("id", p.id);
  f("opening", p.opening);
  f("new_opening", p.new_opening);
  f("level_now", p.level_now);
  f("level_limit", p.level_limit);
  f("exp_now", p.exp_now);
  f("exp_limit", p.exp_limit);
  f("money", p.money);
  f("money_magnification", p.money_magnification);
  f("stamina_now", p.stamina_now);
  f("stamina_limit", p.stamina_limit);
  f("stamina_magnification", p.stamina_magnification);
  f("cost", p.cost);
  f("skill_now", p.skill_now);
  f("skill_limit", p.skill_limit);
  f("explain", p.explain);
  f("profession", p.profession);
  f("attribute", p.attribute);
  f("number1", p.number1);
  f("number2", p.number2);
  f("number3", p.number3);
  f("number4", p.number4);
  f("skll_id1", p.skll_id1);
  f("skll_id2", p.skll_id2);
}

// The library's dump supplies the surrounding quotes and the escapes, so names with quotes or line
// breaks stay valid JSON.
void append(std::string& out, const std::string& s) {
  // A stray invalid byte must not make the whole save fail: it becomes U+FFFD.
  out += nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void append(std::string& out, bool b) {
  out += b ? "true" : "false";
}

void append(std::string& out, std::int32_t v) {
  char buf[16];
  // The longest value, -2147483648, takes 11 characters, so the buffer cannot run out; to_chars
  // writes no terminator, hence the end pointer.
  out.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

void append(std::string& out, float v) {
  // NaN and infinities have no JSON form; they never occur in play.
  if (!std::isfinite(v)) v = 0;
  char buf[32];
  // Formatting as float keeps the text short: 0.1f gives 0.1, while widening to double first would
  // give 0.10000000149011612.
  out.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

using Json = nlohmann::ordered_json;

// Each returns an empty string on success, else what is wrong with the member.
std::string assign(std::string& field, const Json& v) {
  if (!v.is_string()) return "must be a string";
  const auto& text = v.get_ref<const std::string&>();
  if (text.size() <= kMaxTextBytes) {
    field = text;
    return {};
  }
  // Cut at a character boundary: a continuation byte is 10xxxxxx.
  std::size_t end = kMaxTextBytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  field.assign(text, 0, end);
  return {};
}

std::string assign(bool& field, const Json& v) {
  if (!v.is_boolean()) return "must be true or false";
  field = v.get<bool>();
  return {};
}

std::string assign(std::int32_t& field, const Json& v) {
  constexpr auto kLo = std::numeric_limits<std::int32_t>::min();
  constexpr auto kHi = std::numeric_limits<std::int32_t>::max();
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(kHi)) return "is out of the 32-bit integer range";
    field = static_cast<std::int32_t>(u);
    return {};
  }
  if (v.is_number_integer()) {
    const auto i = v.get<std::int64_t>();
    if (i < kLo || i > kHi) return "is out of the 32-bit integer range";
    field = static_cast<std::int32_t>(i);
    return {};
  }
  return "must be an integer";
}

std::string assign(float& field, const Json& v) {
  if (!v.is_number()) return "must be a number";
  // Whole numbers are accepted too. With IEEE floats a value such as 1e39 turns into infinity here
  // and is refused by the next test.
  const auto f = static_cast<float>(v.get<double>());
  if (!std::isfinite(f)) return "is out of the float range";
  field = f;
  return {};
}

}  // namespace

std::string toJson(const MasterData::Param& p) {
  std::string out;
  out.reserve(320);
  out += '{';
  bool first = true;
  forEachField(p, [&](const char* name, const auto& value) {
    if (!first) out += ',';
    first = false;
    out += '"';
    out += name;
    out += "\":";
    append(out, value);
  });
  out += '}';
  return out;
}

std::optional<MasterData::Param> paramFromJsonValue(const Json& value, bool rejectUnknown,
                                                    std::string* error) {
  const auto failWith = [error](std::string why) -> std::optional<MasterData::Param> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (!value.is_object()) return failWith("not a JSON object");
  MasterData::Param p;
  for (const auto& item : value.items()) {
    // Named copies rather than a structured binding: the lambda below captures them.
    const std::string& key = item.key();
    const Json& member = item.value();
    bool known = false;
    std::string problem;
    forEachField(p, [&](const char* name, auto& field) {
      if (known || key != name) return;
      known = true;
      problem = assign(field, member);
    });
    if (!known && rejectUnknown) return failWith("unknown member \"" + key + "\"");
    if (!problem.empty()) return failWith("member \"" + key + "\" " + problem);
  }
  return p;
}

std::optional<MasterData::Param> paramFromJson(std::string_view text, std::string* error) {
  Json value;
  try {
    value = Json::parse(text);
  } catch (const Json::parse_error& e) {
    if (error) *error = "invalid JSON at byte " + std::to_string(e.byte);
    return std::nullopt;
  } catch (const Json::exception&) {
    // The parser's other refusal: a number beyond the double range (1e400).
    if (error) *error = "a number is out of range";
    return std::nullopt;
  }
  return paramFromJsonValue(value, false, error);
}
