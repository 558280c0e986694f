#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// The one record type of every table and of the player's own state. The field names and their
// order are the save format; "skll" is spelled so on purpose.
// NOLINTBEGIN(readability-identifier-naming): the members are the save format.
struct MasterData {
  struct Param {
    std::string name;
    std::int32_t id = 0;
    bool opening = false;
    bool new_opening = false;
    std::int32_t level_now = 0;
    std::int32_t level_limit = 0;
    std::int32_t exp_now = 0;
    std::int32_t exp_limit = 0;
    std::int32_t money = 0;
    float money_magnification = 0;
    std::int32_t stamina_now = 0;
    std::int32_t stamina_limit = 0;
    std::int32_t stamina_magnification = 0;
    std::int32_t cost = 0;
    std::int32_t skill_now = 0;
    std::int32_t skill_limit = 0;
    std::string explain;
    std::string profession;
    std::int32_t attribute = 0;
    std::int32_t number1 = 0;
    std::int32_t number2 = 0;
    float number3 = 0;
    std::int32_t number4 = 0;
    std::int32_t skll_id1 = 0;
    std::int32_t skll_id2 = 0;

    bool operator==(const Param&) const = default;
  };
  std::vector<Param> param;
};
// NOLINTEND(readability-identifier-naming)

// Longer stored or authored strings are cut to this many bytes (at a character boundary) as
// they are read: no text the game shows comes near it, and a huge one would be rewritten by
// every save.
inline constexpr std::size_t kMaxTextBytes = 4096;

// The save format: one compact JSON object with exactly the 25 members in declaration order,
// floats in their shortest round-trip text, strings as UTF-8.
std::string toJson(const MasterData::Param& p);

// Lenient save-format reader: members matched by name, unknown members ignored, missing ones
// default. nullopt (and a short reason in *error) when the text is not a JSON object or a known
// member has the wrong type or does not fit its field.
std::optional<MasterData::Param> paramFromJson(std::string_view text, std::string* error = nullptr);

// The same reader on a parsed value, shared with the authored-table loader, which passes
// rejectUnknown so that a misspelt member is an error instead of a silent default.
std::optional<MasterData::Param> paramFromJsonValue(const nlohmann::ordered_json& value,
                                                    bool rejectUnknown, std::string* error);
