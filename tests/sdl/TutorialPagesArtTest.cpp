// The tutorial dialog's pages as built: every page is a sprite the build draws at the size of
// the dialog's page window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/sdl/support/Png.h"
#include "tests/support/TutorialCases.h"

namespace {

using testsupport::kTutorials;
using testsupport::TutorialCase;

constexpr int kPageWidth = 900;
constexpr int kPageHeight = 1200;

std::filesystem::path fileFor(const std::string& key) {
  return std::filesystem::path(SUCCUBUS_ASSET_DIR) / (key + ".png");
}

TEST(TutorialPages, EveryPageIsDrawnAtThePageWindowSizeAndFillsIt) {
  const auto seeThrough = [](testsupport::Rgba p) { return p.a != 255; };
  for (const TutorialCase& t : kTutorials) {
    for (const std::string& key : *t.pages) {
      SCOPED_TRACE(key);
      const auto png = testsupport::loadPng(fileFor(key));
      ASSERT_TRUE(png) << "missing or unreadable: " << fileFor(key);
      EXPECT_EQ(png->width, kPageWidth);
      EXPECT_EQ(png->height, kPageHeight);
      // A page is a full picture: a see-through pixel would show the dialog frame behind it.
      EXPECT_EQ(png->count(0, 0, png->width, png->height, seeThrough), 0);
    }
  }
}

}  // namespace
