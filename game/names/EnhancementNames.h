#pragma once
// Names of the enhancement screen's objects that code finds again: its components at creation,
// the autoplay and the automation scripts. Decorative objects keep literal names in
// scenes/EnhancementScene.cpp. The tests spell the paths out on purpose.

namespace names::enhancement {

// The screen's root carries EnhancementCtrl; never "MainCanvas" (the return to the floor
// switches on the "MainCtrl" of those).
inline constexpr const char* kRoot = "MenuCanvas_enhancement";
// The loading cover a recollection story starts behind; a root of the screen.
inline constexpr const char* kLoading = "Loading";

// Found by name by the controller at creation.
inline constexpr const char* kScrollView = "Scroll View";
inline constexpr const char* kHeadArrow = "HeadArrow";
inline constexpr const char* kBottomArrow = "BottomArrow";
inline constexpr const char* kMoneyTexts = "MoneyTexts";
inline constexpr const char* kPowerUpUi = "PowerUpUI";
// The grid the icons are cloned into, and the icon template.
inline constexpr const char* kContent = "Content";
inline constexpr const char* kSuccubusIcon = "SuccubusIcon";

// The shared detail panel and its parts, found by name by every icon.
inline constexpr const char* kChar = "Char";
inline constexpr const char* kCharImage = "CharImage";
inline constexpr const char* kCharText = "CharText";
inline constexpr const char* kCharStatusText = "CharStatus/Text";
inline constexpr const char* kStrengthenButtonMask = "StrengthenButtonMask";
inline constexpr const char* kNowStatus = "NowStatus";
// The four stats below "NowStatus", each with its label "point".
inline constexpr const char* kCommunication = "Communication";
inline constexpr const char* kProfit = "Profit";
inline constexpr const char* kSkill = "skill";
inline constexpr const char* kExperience = "Experience";
inline constexpr const char* kPoint = "point";

// The controls the scripts and the autoplay press.
inline constexpr const char* kStrengthenButton = "StrengthenButton";
inline constexpr const char* kBackButton = "BackButton";
inline constexpr const char* kPowerUpCloseButton = "CloseButton";
inline constexpr const char* kPowerSlide = "PowerSlide";
inline constexpr const char* kPowerSlideTab = "Tab";

// The slide panel's two animation states.
inline constexpr const char* kPowerSlideIn = "PowerSlide@In";
inline constexpr const char* kPowerSlideOut = "PowerSlide@Out";

}  // namespace names::enhancement
