#pragma once
// Names of the shop floor's ("main_game") objects found by components outside the floor's own
// code (game/shop, game/service): the side menu, the return from a screen, the ad-bonus dialog.
// The floor's own lookups are not listed yet; objects that nothing finds keep literal names in
// the builder. The tests spell the paths out on purpose.

namespace names::main_game {

// The floor's root and its controller object, a direct child: the return from a screen switches
// on the "MainCtrl" of every root named "MainCanvas"; a global find of "MainCtrl" fails while
// another screen is open, which keeps the menu and the dialogs from acting then.
inline constexpr const char* kMainCanvas = "MainCanvas";
inline constexpr const char* kMainCtrl = "MainCtrl";

// The side menu's object, the container of its icons and its tab, found by name.
inline constexpr const char* kSideMenu = "SideMenu";
inline constexpr const char* kSideIcon = "SideIcon";
inline constexpr const char* kTab = "Tab";

}  // namespace names::main_game
