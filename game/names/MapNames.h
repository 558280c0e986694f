#pragma once
// Names of the map screen's ("map") objects that something finds again (SlideController, the
// automation scripts); decorative objects keep literal names in scenes/MapScene.cpp.

namespace names::map {

// The map itself, dragged sideways; SlideController sits on it.
inline constexpr const char* kMap = "Map";
// Below the map: the castle picture, the pointer at the current stage (one child per stage
// id 2..10) and the points of the stages reached (the same order).
inline constexpr const char* kDevilCastle = "DevilCastle";
inline constexpr const char* kPlayerPointer = "PlayerPointer";
inline constexpr const char* kMapPoint = "MapPoint";
// The scroll hints at the screen's edges, found by name on the first frame.
inline constexpr const char* kLeftArrow = "LeftArrow";
inline constexpr const char* kRightArrow = "RightArrow";

}  // namespace names::map
