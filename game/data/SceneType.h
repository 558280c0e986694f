#pragma once
// Scene names; the text of a member's name is the scene's name.
#include <optional>
#include <string_view>

enum class SceneType {
  title = 0,
  main_game = 1,
  map = 2,
  option = 3,
  enhancement = 4,
  adventure = 5,
  picture_book = 6,
  unit_organization = 7,
};

std::string_view sceneName(SceneType t);
std::optional<SceneType> sceneTypeFromName(std::string_view name);
