#pragma once
// Names of the menu screens' objects that something finds again (the automation scripts);
// their panel, texts and backdrop keep literal names in scenes/MenuScenes.cpp. The tests spell
// the paths out on purpose.

namespace names::menu {

// A menu screen's root is this prefix and its scene name ("MenuCanvas_option"): never
// "MainCanvas", whose roots the return to the floor switches on.
inline constexpr const char* kCanvasPrefix = "MenuCanvas_";
// The button back to the floor.
inline constexpr const char* kBackButton = "BackButton";

}  // namespace names::menu
