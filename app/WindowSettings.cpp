/*
 * Loads and saves the window's size and fullscreen flag as a small TOML file. loadWindowSettings
 * reads the text and passes it to parseWindowSettings, which takes the [window] table as a whole:
 * one bad entry and the caller gets plain defaults. saveWindowSettings writes the same keys to a
 * temporary file and renames it over the target, so a failed write leaves the previous settings in
 * place.
 */
#include "app/WindowSettings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <sstream>
#include <system_error>

#include <toml++/toml.h>

#include "engine/res/FileRead.h"

namespace app {

namespace {

// The same bounds as --window: beyond them a size is a typo, not a screen.
constexpr int kMaxSide = 16384;
// The file the game writes is a few lines.
constexpr std::size_t kMaxSettingsBytes = 64 * 1024;

std::string oneLine(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  return out;
}

}  // namespace

WindowSettings parseWindowSettings(std::string_view text, const std::string& fileLabel,
                                   std::ostream& warnings) {
  const WindowSettings defaults;
  // Returns the defaults, not the half-filled s: width = 800 with height = 0 gives 540 x 960, not
  // 800 x 960.
  const auto bad = [&](const std::string& what) {
    warnings << "warning: " << fileLabel << ": " << oneLine(what) << "; using the default window\n";
    return defaults;
  };
  toml::table root;
  try {
    root = toml::parse(text, fileLabel);
  } catch (const toml::parse_error& e) {
    return bad(std::string(e.description()) + " (line " + std::to_string(e.source().begin.line) +
               ")");
  }
  const toml::node_view window = root["window"];
  // A file without [window] is not an error, and other top-level keys are not looked at.
  if (!window) return defaults;
  if (!window.is_table()) return bad("[window] must be a table");
  WindowSettings s = defaults;
  for (auto&& [key, value] : *window.as_table()) {
    if (key == "width" || key == "height") {
      // The range is checked in 64 bits before the cast to int: 4294967836 would otherwise narrow
      // to 540. value_exact also turns away 800.0.
      auto v = value.value_exact<int64_t>();
      if (!v || *v < 1 || *v > kMaxSide)
        return bad(std::string(key.str()) + " must be a whole number from 1 to " +
                   std::to_string(kMaxSide));
      (key == "width" ? s.width : s.height) = int(*v);
    } else if (key == "fullscreen") {
      auto v = value.value_exact<bool>();
      if (!v) return bad("fullscreen must be true or false");
      s.fullscreen = *v;
    } else {
      return bad("unknown key \"" + std::string(key.str()) + "\"");
    }
  }
  return s;
}

WindowSettings loadWindowSettings(const std::filesystem::path& file, std::ostream& warnings) {
  // symlink_status does not follow a link, so a dangling link counts as present and goes on to the
  // read.
  std::error_code ec;
  // No file yet: the first start.
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return {};
  std::string why;
  const std::optional<std::string> text = eng::readRegularFile(file, kMaxSettingsBytes, why);
  if (!text) {
    warnings << "warning: " << file.string() << ": cannot read it (" << why
             << "); using the default window\n";
    return {};
  }
  return parseWindowSettings(*text, file.string(), warnings);
}

bool saveWindowSettings(const std::filesystem::path& file, const WindowSettings& s,
                        std::string& why) {
  // Same directory as the target, because a rename cannot cross file systems.
  const std::filesystem::path tmp = file.string() + ".tmp";
  std::ostringstream text;
  text << "# The window as it was last left; the game rewrites this file on exit.\n"
       << "[window]\n"
       << "width = " << s.width << "\n"
       << "height = " << s.height << "\n"
       << "fullscreen = " << (s.fullscreen ? "true" : "false") << "\n";
  const std::string body = text.str();
  // Beside the save and as private as it: 0600 whatever the umask.
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  // The mode given to open applies only when it creates the file, so fchmod also resets a leftover
  // .tmp. A short write counts as failure.
  bool written = fd >= 0 && ::fchmod(fd, 0600) == 0 &&
                 ::write(fd, body.data(), body.size()) == static_cast<ssize_t>(body.size());
  // Closed even after a failed write, so the descriptor does not leak; an error reported only at
  // close also cancels the rename.
  if (fd >= 0 && ::close(fd) != 0) written = false;
  if (!written) {
    std::error_code ignored;
    std::filesystem::remove(tmp, ignored);
    why = "cannot write " + file.string();
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(tmp, file, ec);
  if (ec) {
    std::filesystem::remove(tmp, ec);
    why = "cannot write " + file.string() + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace app
