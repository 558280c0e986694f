#pragma once
// Names of the options screen's ("option") objects that something finds again (OptionCtrl,
// the automation scripts); decorative objects keep literal names in scenes/OptionScene.cpp.

namespace names::option {

// The object carrying OptionCtrl; the confirmation box is cloned under it.
inline constexpr const char* kOptionCtrl = "OptionCtrl";
// The three volume rows and, below each, its slider and value label.
inline constexpr const char* kBgmRow = "Bgm";
inline constexpr const char* kSeRow = "Se";
inline constexpr const char* kVoiceRow = "Voise";
inline constexpr const char* kSlider = "Slider";
inline constexpr const char* kValueText = "ImageVolume/Text";
// A row's test button (music and effects only).
inline constexpr const char* kTestButton = "TestButton";
// The buttons below the rows.
inline constexpr const char* kDecideButton = "DecideButton";
inline constexpr const char* kCreditButton = "CreditButton";
// The credits panel and, below it, its close button and the scrolled text.
inline constexpr const char* kCredit = "Credit";
inline constexpr const char* kCreditClose = "CloseButton";
inline constexpr const char* kCreditScroll = "CreditScroll";

}  // namespace names::option
