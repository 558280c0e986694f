/*
 * Reads and writes the [window] table that keeps the window's size and fullscreen flag between
 * runs. loadWindowSettings reads the file and leaves checking to parseWindowSettings, which
 * accepts the table as a whole or falls back to the defaults with one warning. saveWindowSettings
 * writes the same three keys, so the two must change together.
 */
#include "app/WindowSettings.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include <toml++/toml.h>

namespace app {

namespace {

// The same bounds as --window: beyond them a size is a typo, not a screen.
constexpr int kMaxSide = 16384;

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
  // Other top-level keys and tables are ignored without a warning; only what is inside [window] is
  // checked.
  const toml::node_view window = root["window"];
  if (!window) return defaults;
  if (!window.is_table()) return bad("[window] must be a table");
  // Keys left out keep their defaults, so width = 800 alone gives 800 by 960. A bad key drops the
  // good ones too, since bad() returns the defaults and not s.
  WindowSettings s = defaults;
  for (auto&& [key, value] : *window.as_table()) {
    if (key == "width" || key == "height") {
      auto v = value.value_exact<int64_t>();
      // Checked as 64 bits before narrowing: 4294967297 cast to int first would commonly become 1
      // and pass.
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
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return {};
  std::ifstream in(file, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A failed open sets failbit without eofbit, which this catches. An empty file passes and parses
  // to the defaults.
  if (!in && !in.eof()) {
    warnings << "warning: " << file.string() << ": cannot read it; using the default window\n";
    return {};
  }
  return parseWindowSettings(text, file.string(), warnings);
}

bool saveWindowSettings(const std::filesystem::path& file, const WindowSettings& s,
                        std::string& why) {
  // Kept beside the target so that the rename stays within one file system.
  const std::filesystem::path tmp = file.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    // A key added here must also be known to parseWindowSettings, or the next start rejects the
    // whole table.
    out << "# The window as it was last left; the game rewrites this file on exit.\n"
        << "[window]\n"
        << "width = " << s.width << "\n"
        << "height = " << s.height << "\n"
        << "fullscreen = " << (s.fullscreen ? "true" : "false") << "\n";
    // Output is buffered, so a full disk may only show once it is flushed; the check has to
    // follow.
    out.flush();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(tmp, ignored);
      why = "cannot write " + file.string();
      return false;
    }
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
