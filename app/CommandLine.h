#pragma once
// The command line of succubus-cafe.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace app {

struct WindowSize {
  int width = 0;
  int height = 0;
  friend bool operator==(WindowSize, WindowSize) = default;
};

struct Options {
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> configFile;
  std::optional<std::filesystem::path> scriptFile;
  std::optional<std::uint64_t> seed;
  bool headless = false;
  // The game plays itself to the last stage (not with a script).
  bool autoplay = false;
  // The autoplay buys no level-ups (to compare the balance with and without them).
  bool noLevelling = false;
  // The window (remembered in settings.toml when not given); headless, the screenshot size.
  std::optional<WindowSize> window;
  bool fullscreen = false;
  bool mute = false;
  bool help = false;
};

// A bad argument; what() is one line naming the problem (the caller adds the usage line).
class UsageError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// Parses the arguments after the program name. Throws UsageError.
Options parseCommandLine(std::span<const std::string> args);
Options parseCommandLine(int argc, char** argv);

// "usage: succubus-cafe [--data-dir DIR] …" (one line).
std::string usageLine();
// The usage line and one line per option, for --help.
std::string helpText();

}  // namespace app
