#pragma once
// The menu screens the side menu opens over the shop floor, until each gets its own content:
// a backdrop, the screen's title, a "being prepared" note and a back button.
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/data/SceneType.h"

namespace scenes {

// The layer the menu screens draw on: above everything of the shop floor, below the cover.
inline constexpr int kMenuSortingOrder = 50;

// A menu screen's root: a canvas on the menus' layer named after the screen, never
// "MainCanvas", whose roots the return to the floor switches on.
eng::Object* menuRoot(eng::Scene& s, SceneType type);
// The screen's back button at the bottom left; the caller binds its action.
eng::Button* menuBackButton(eng::Object* root);

// Builds the placeholder screen of `type` (enhancement or picture_book) in `s`.
void buildMenuPlaceholder(eng::Scene& s, SceneType type);

}  // namespace scenes
