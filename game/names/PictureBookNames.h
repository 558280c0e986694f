#pragma once
// Names of the picture book's ("picture_book") objects that something finds again
// (PictureBookCtrl, FlashbackIcon, CharProfile, the automation scripts); decorative objects keep
// literal names in scenes/PictureBookScene.cpp.

namespace names::picture_book {

// Below the screen's root (names::menu::kCanvasPrefix + the scene name), the object that
// carries PictureBookCtrl and the whole screen.
inline constexpr const char* kPictureBook = "PictureBook";

// The choice of the three lists and the list panel; found by name at wake.
inline constexpr const char* kChoice = "Choice";
inline constexpr const char* kPictureBookList = "PictureBookList";
inline constexpr const char* kDetailTitle = "Background/Title";
// The icon template, its clones' parent and the clones' name.
inline constexpr const char* kImageIcon = "ImageIcon";
inline constexpr const char* kRetrospectiveList = "RetrospectiveList";
inline constexpr const char* kImageIconClone = "ImageIcon(Clone)";

// The profile panels and their back buttons, found by name when a profile closes.
inline constexpr const char* kCharProfile = "CharProfile";
inline constexpr const char* kProfileBackButton = "ProfileBackButton";
inline constexpr const char* kBraveProfile = "BraveProfile";
inline constexpr const char* kProfileBackButtonBrave = "ProfileBackButtonBrave";
// Only the succubus panel has these; found by name when a panel opens.
inline constexpr const char* kRecollectionButton1 = "RecollectionButton1";
inline constexpr const char* kRecollectionButton2 = "RecollectionButton2";
inline constexpr const char* kCgButton = "CGButton";

// Controls the scripts tap.
inline constexpr const char* kBackButton = "BackButton";
inline constexpr const char* kSuccubusButton = "SuccubusButton";
inline constexpr const char* kStoryButton = "StoryButton";
inline constexpr const char* kBraveButton = "BraveButton";
inline constexpr const char* kCloseDetailButton = "CloseDetailButton";
inline constexpr const char* kPageFrontButton = "PageFrontButton";
inline constexpr const char* kPageBackButton = "PageBackButton";
inline constexpr const char* kPictureViewer = "PictureViewer";

}  // namespace names::picture_book
