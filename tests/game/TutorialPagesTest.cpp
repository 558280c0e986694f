// The tutorial dialog's page lists: every tutorial has pages, and every page is a sprite the build
// draws at the size of the dialog's page window.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "scenes/TutorialPages.h"
#include "tests/support/Png.h"

namespace {

struct TutorialCase {
  const char* name;
  const std::vector<std::string>* pages;
};

const TutorialCase kTutorials[] = {
    {"kTutorialImage1", &scenes::kTutorialImage1}, {"kTutorialImage2", &scenes::kTutorialImage2},
    {"kTutorialImage3", &scenes::kTutorialImage3}, {"kTutorialImage4", &scenes::kTutorialImage4},
    {"kTutorialImage7", &scenes::kTutorialImage7}, {"kTutorialImage8", &scenes::kTutorialImage8},
};

constexpr int kPageWidth = 900;
constexpr int kPageHeight = 1200;

std::filesystem::path fileFor(const std::string& key) {
  return std::filesystem::path(SUCCUBUS_ASSET_DIR) / (key + ".png");
}

TEST(TutorialPages, EveryTutorialHasPagesAndNoPageTwice) {
  for (const TutorialCase& t : kTutorials) {
    SCOPED_TRACE(t.name);
    EXPECT_FALSE(t.pages->empty());
    // A page listed twice would show the same picture on two turns of the dialog.
    const std::set<std::string> distinct(t.pages->begin(), t.pages->end());
    EXPECT_EQ(distinct.size(), t.pages->size());
  }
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
