// The sprites the build draws: each key the screens use is in the asset folder, at the size its
// object is laid out with, and see-through exactly where it is meant to overlay other art.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include "tests/support/Png.h"

namespace {

enum class Cover { Opaque, Overlay };

// One fixed row of the table below. The key is a path without its extension, which fileFor adds,
// and a plain pointer to a literal lets the whole table be constexpr.
struct SpriteCase {
  const char* key;
  int width, height;
  Cover cover;
};

// The layouts draw each sprite at this size (1 reference unit = 1 px).
constexpr SpriteCase kSprites[] = {
    {"Sprites/Title/Background", 1080, 1920, Cover::Opaque},
    {"Sprites/Title/Logo", 960, 480, Cover::Overlay},
    {"Sprites/Title/Loading", 1080, 1920, Cover::Opaque},
    {"Sprites/UI/ButtonLarge", 600, 170, Cover::Overlay},
    {"Sprites/UI/ButtonSmall", 360, 130, Cover::Overlay},
    {"Sprites/UI/ButtonClose", 110, 110, Cover::Overlay},
    {"Sprites/UI/DialogPanel", 920, 680, Cover::Overlay},
    {"Sprites/UI/CoverLogo", 320, 320, Cover::Overlay},
    {"Sprites/UI/AppIcon", 256, 256, Cover::Overlay},
    {"Sprites/UI/Sparkle", 96, 96, Cover::Overlay},
    {"Sprites/Shop/FloorPlaceholder", 1080, 1920, Cover::Opaque},
};

std::filesystem::path fileFor(const std::string& key) {
  return std::filesystem::path(SUCCUBUS_ASSET_DIR) / (key + ".png");
}

TEST(ArtAssets, EverySpriteIsDrawnAtItsLayoutSize) {
  for (const SpriteCase& c : kSprites) {
    SCOPED_TRACE(c.key);
    const auto png = testsupport::loadPng(fileFor(c.key));
    ASSERT_TRUE(png) << "missing or unreadable: " << fileFor(c.key);
    EXPECT_EQ(png->width, c.width);
    EXPECT_EQ(png->height, c.height);
  }
}

TEST(ArtAssets, BackgroundsAreOpaqueAndOverlaysHaveClearCornersAndASolidMiddle) {
  const auto solid = [](testsupport::Rgba p) { return p.a == 255; };
  const auto clear = [](testsupport::Rgba p) { return p.a == 0; };
  for (const SpriteCase& c : kSprites) {
    SCOPED_TRACE(c.key);
    const auto png = testsupport::loadPng(fileFor(c.key));
    ASSERT_TRUE(png);
    const int w = png->width, h = png->height;
    if (c.cover == Cover::Opaque) {
      // A see-through pixel in a full-screen picture would show whatever was drawn before it.
      EXPECT_EQ(png->count(0, 0, w, h, solid), w * h);
    } else {
      // The rounded or round shapes leave their corners empty, so nothing boxy shows behind.
      for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}}) {
        EXPECT_TRUE(clear(png->at(x, y))) << "corner " << x << "," << y;
      }
      // ...and they are not blank: the middle of each is drawn.
      const int cx = w / 2, cy = h / 2, r = std::max(2, std::min(w, h) / 20);
      EXPECT_GT(png->count(cx - r, cy - r, cx + r, cy + r, solid), 0);
    }
  }
}

}  // namespace
