// The font's path is remembered beside the save, so that a start finds it without fontconfig.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/backend/sdl/Fonts.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

std::string firstLine(const fs::path& file) {
  std::string line;
  std::ifstream in(file);
  std::getline(in, line);
  return line;
}

}  // namespace

TEST(FontPathTest, ARememberedFontStillThereIsTakenAnythingElseIsSearchedAndRemembered) {
  std::string error;
  const auto installed = eng::sdl::findFontFile(eng::sdl::kFontFamily);
  ASSERT_TRUE(installed) << "the game's font must be installed for the SDL tests";
  testsupport::TempDir tmp;
  const fs::path kept = tmp.path() / "kept.ttf";
  std::ofstream(kept) << "a font file";
  const struct {
    const char* what;
    std::string contents;  // of the remembered file; "-" for no file at all
    fs::path expected;
  } cases[] = {
      {"a file still there, taken as it is", kept.string() + "\n", kept},
      {"no file yet", "-", *installed},
      {"a font since removed", (tmp.path() / "gone.ttf").string() + "\n", *installed},
      {"a relative path", "kept.ttf\n", *installed},
      {"an empty file", "", *installed},
      {"a folder", tmp.path().string() + "\n", *installed},
  };
  for (const auto& c : cases) {
    const fs::path remembered = tmp.path() / "font-path.txt";
    fs::remove(remembered);
    if (c.contents != "-") std::ofstream(remembered) << c.contents;
    const auto found = eng::sdl::findGameFont(error, remembered);
    ASSERT_TRUE(found) << c.what;
    EXPECT_EQ(*found, c.expected) << c.what;
    EXPECT_EQ(firstLine(remembered), c.expected.string()) << c.what << ": remembered for next time";
  }
  // Where nothing can be written, the font is still found.
  const auto found = eng::sdl::findGameFont(error, tmp.path() / "no-such-folder" / "font-path.txt");
  ASSERT_TRUE(found);
  EXPECT_EQ(*found, *installed);
}
