#pragma once
// Names of the title screen's objects that something finds again (the autoplay, the automation
// scripts); decorative objects keep literal names in scenes/TitleScene.cpp, and the cover and
// the splash are in StartupNames.h. The tests spell the paths out on purpose.

namespace names::title {

// The screen's root, and the tap area over all of it that starts the game.
inline constexpr const char* kTitleCanvas = "TitleCanvas";
inline constexpr const char* kTapArea = "TapArea";

}  // namespace names::title
