/*
 * Both lookups scan one table, so names and enumerators convert either way by the same pairs.
 */
#include "game/data/SceneType.h"

#include <array>
#include <utility>

namespace {
// Keep the size equal to the rows: a spare element would be title with an empty name, making an
// empty string parse as title.
constexpr std::array<std::pair<SceneType, std::string_view>, 8> kNames{{
    {SceneType::title, "title"},
    {SceneType::main_game, "main_game"},
    {SceneType::map, "map"},
    {SceneType::option, "option"},
    {SceneType::enhancement, "enhancement"},
    {SceneType::adventure, "adventure"},
    {SceneType::picture_book, "picture_book"},
    {SceneType::unit_organization, "unit_organization"},
}};
}  // namespace

std::string_view sceneName(SceneType t) {
  for (auto& [type, name] : kNames)
    if (type == t) return name;
  return {};
}

std::optional<SceneType> sceneTypeFromName(std::string_view name) {
  for (auto& [type, n] : kNames)
    if (n == name) return type;
  return std::nullopt;
}
