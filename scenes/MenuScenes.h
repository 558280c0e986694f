#pragma once
// What every screen the side menu opens over the shop floor shares: its layer, its root and its
// back button.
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

}  // namespace scenes
