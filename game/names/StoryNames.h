#pragma once
// Names of the story screen's ("adventure") objects that something finds again (AdventureCtrl,
// the autoplay, the automation scripts); decorative objects keep literal names in
// scenes/AdventureScene.cpp. The tests spell the paths out on purpose.

namespace names::story {

// The screen's root and, below it, the object that carries AdventureCtrl and the whole screen.
inline constexpr const char* kAdventureCanvas = "AdventureCanvas";
inline constexpr const char* kStoryCtrl = "StoryCtrl";

// Found by name by AdventureCtrl at wake, below its own object first.
inline constexpr const char* kAdventureName = "adventureName";
inline constexpr const char* kNameText = "NameText";
inline constexpr const char* kConversationText = "ConversationText";
inline constexpr const char* kPoseLeft = "PoseLeft";
inline constexpr const char* kPoseRight = "PoseRight";
inline constexpr const char* kNextArrow = "NextArrow";
inline constexpr const char* kBackGround = "BackGround";
inline constexpr const char* kEventBackGround = "EventBackGround";

// The controls the scripts tap: anywhere to read on, and the skip button.
inline constexpr const char* kTapArea = "TapArea";
inline constexpr const char* kSkipButton = "SkipButton";

}  // namespace names::story
