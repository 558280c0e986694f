#pragma once
// The window's size and fullscreen flag, remembered in settings.toml beside the save:
//
//   [window]
//   width = 540
//   height = 960
//   fullscreen = false
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

namespace app {

struct WindowSettings {
  int width = 540;
  int height = 960;
  bool fullscreen = false;
  friend bool operator==(const WindowSettings&, const WindowSettings&) = default;
};

inline constexpr const char* kWindowSettingsFile = "settings.toml";

// A missing file gives the defaults quietly; a file that cannot be read or holds a bad value
// gives one warning line naming it, and the defaults.
WindowSettings loadWindowSettings(const std::filesystem::path& file, std::ostream& warnings);
WindowSettings parseWindowSettings(std::string_view toml, const std::string& fileLabel,
                                   std::ostream& warnings);
// Written whole or not at all (a temporary file renamed over the old one). False with why.
bool saveWindowSettings(const std::filesystem::path& file, const WindowSettings& settings,
                        std::string& why);

}  // namespace app
