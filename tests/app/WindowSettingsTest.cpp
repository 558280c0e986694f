// settings.toml: the window's size and fullscreen flag between runs.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/WindowSettings.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

TEST(WindowSettingsTest, GoodFilesAreReadAndBadOnesFallBackToTheDefaultsWithOneLine) {
  struct Case {
    std::string text;
    app::WindowSettings expected;
    bool warns;
  };
  // Rows compare against the whole default object. The row that sets just the height shows two of
  // its values: width 540 and fullscreen false.
  const app::WindowSettings defaults;
  // One bad value drops the whole file, unlike --config, where the rest survives: with width 720
  // and height 99999 the good width is lost too. A missing key is no mistake and keeps its
  // default, but a misspelt one such as "widht" is. The last row feeds bytes that are not valid
  // UTF-8.
  const std::vector<Case> cases = {
      {"", defaults, false},
      {"[window]\nwidth = 720\nheight = 1280\nfullscreen = true\n", {720, 1280, true}, false},
      {"[window]\nheight = 1000\n", {540, 1000, false}, false},
      {"# only a comment\n", defaults, false},
      {"[window]\nwidth = \"wide\"\n", defaults, true},
      {"[window]\nwidth = 0\n", defaults, true},
      {"[window]\nwidth = 720\nheight = 99999\n", defaults, true},
      {"[window]\nfullscreen = 1\n", defaults, true},
      {"[window]\nwidht = 720\n", defaults, true},
      {"window = 3\n", defaults, true},
      {"[window\nwidth = 720\n", defaults, true},
      {"\x01\xff garbage", defaults, true},
  };
  for (const Case& c : cases) {
    std::ostringstream warnings;
    // The name serves just the messages here, since the text is passed in directly.
    const app::WindowSettings got = app::parseWindowSettings(c.text, "s.toml", warnings);
    EXPECT_EQ(got, c.expected) << c.text;
    const std::string w = warnings.str();
    if (c.warns) {
      EXPECT_TRUE(w.starts_with("warning: s.toml: ")) << c.text << " -> " << w;
      EXPECT_TRUE(w.ends_with("; using the default window\n")) << w;
      // Together with the checks on the beginning and the end, a single newline means exactly one
      // warning line.
      EXPECT_EQ(std::count(w.begin(), w.end(), '\n'), 1) << w;
    } else {
      EXPECT_EQ(w, "") << c.text;
    }
  }
}

TEST(WindowSettingsTest, WhatIsSavedIsReadBackAndAFailedSaveSaysWhere) {
  const testsupport::TempDir tmp;
  const fs::path dir = tmp.path();
  const fs::path file = dir / "settings.toml";
  // Shared by both loads below and checked once after them, so neither a missing file nor the
  // saved one may warn.
  std::ostringstream warnings;
  EXPECT_EQ(app::loadWindowSettings(file, warnings), app::WindowSettings{}) << "no file yet";

  std::string why;
  ASSERT_TRUE(app::saveWindowSettings(file, {800, 1200, true}, why)) << why;
  EXPECT_EQ(app::loadWindowSettings(file, warnings), (app::WindowSettings{800, 1200, true}));
  EXPECT_EQ(warnings.str(), "");
  // A successful save must leave no temporary file beside the target.
  EXPECT_FALSE(fs::exists(dir / "settings.toml.tmp"));

  // The parent folder does not exist and saving does not create it, so the save fails and the
  // reason must carry the path.
  const fs::path nowhere = dir / "missing" / "settings.toml";
  EXPECT_FALSE(app::saveWindowSettings(nowhere, {800, 1200, true}, why));
  EXPECT_NE(why.find(nowhere.string()), std::string::npos) << why;
}

}  // namespace

namespace {

// A settings.toml that is no small file (a folder, a FIFO, a huge file) warns once and opens
// the default window; the file the game writes is the player's alone.
TEST(WindowSettingsTest, OnlyASmallRegularFileIsReadAndTheWrittenOneIsPrivate) {
  const testsupport::TempDir tmp;
  const fs::path dir = tmp.path();
  const fs::path folder = dir / "folder.toml";
  const fs::path fifo = dir / "fifo.toml";
  const fs::path huge = dir / "huge.toml";
  fs::create_directory(folder);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The file starts with valid settings. A loader that read just the beginning would return width
  // 720 and fail the comparison with the defaults.
  std::ofstream(huge) << "[window]\nwidth = 720\n" << std::string(1024 * 1024, '#');
  for (const fs::path& file : {folder, fifo, huge}) {
    std::ostringstream warnings;
    EXPECT_EQ(app::loadWindowSettings(file, warnings), app::WindowSettings{}) << file;
    const std::string w = warnings.str();
    EXPECT_TRUE(w.starts_with("warning: " + file.string() + ": cannot read it (")) << w;
    EXPECT_EQ(std::count(w.begin(), w.end(), '\n'), 1) << w;
  }
  // With a umask of 0 nothing is taken away from the mode the save asks for, so the permissions
  // below are its own choice. The umask belongs to the whole process, so the old one is put back
  // before the ASSERT, which may leave the test early.
  const mode_t old = ::umask(0);
  std::string why;
  const bool saved = app::saveWindowSettings(dir / "settings.toml", {720, 1280, false}, why);
  ::umask(old);
  ASSERT_TRUE(saved) << why;
  // This is mode 0600. Masking with perms::all keeps the nine read, write and execute bits and
  // ignores the special ones.
  EXPECT_EQ(fs::status(dir / "settings.toml").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
