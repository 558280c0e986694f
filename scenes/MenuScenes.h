#pragma once
// The menu screens the side menu opens over the shop floor, until each gets its own content:
// a backdrop, the screen's title, a "being prepared" note and a back button.
#include "engine/core/Scene.h"
#include "game/data/SceneType.h"

namespace scenes {

// The layer the menu screens draw on: above everything of the shop floor, below the cover.
inline constexpr int kMenuSortingOrder = 50;

// Builds the placeholder screen of `type` (unit_organization, map or option) in
// `s`.
void buildMenuPlaceholder(eng::Scene& s, SceneType type);

}  // namespace scenes
