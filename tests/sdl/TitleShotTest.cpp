// The title as the player sees it after the real start-up: its art, logo and text, and the
// splash and the black cover of the start.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <sstream>

#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "tests/sdl/support/Png.h"
#include "tests/sdl/support/Screenshot.h"
#include "tests/support/GameWorld.h"

using namespace eng;

namespace {

// The title drawn offscreen at the default window size with the built art and the game font.
struct TitleShotTest : ::testing::Test, testsupport::GameWorld {
  testsupport::Screenshot shot{res};
  std::ostringstream& warnings = shot.warnings;

  void SetUp() override { startGame(); }
  testsupport::Pixels shoot(const char* file) { return shot.shoot(w.rt, file); }
  // An object's rectangle in screen pixels: half the canvas scale, y from the top.
  void box(const char* path, int& x0, int& y0, int& x1, int& y1) {
    Object* o = w.rt.find(path);
    ASSERT_NE(o, nullptr) << path;
    Vec2 lo, hi;
    o->worldRect(lo, hi);
    x0 = int(lo.x / 2), x1 = int(hi.x / 2), y0 = int((1920 - hi.y) / 2),
    y1 = int((1920 - lo.y) / 2);
  }
};

int distinctColours(const testsupport::Pixels& p, int x0, int y0, int x1, int y1) {
  std::set<std::uint32_t> seen;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) seen.insert(p.argb[std::size_t(y * p.width + x)] & 0xffffff);
  return int(seen.size());
}

TEST_F(TitleShotTest, TitleShowsItsArtLogoAndText) {
  w.step(75);  // past the loading picture
  testsupport::Pixels p = shoot("title.png");
  ASSERT_EQ(p.width, 540);
  EXPECT_EQ(warnings.str().find("missing sprite"), std::string::npos) << warnings.str();

  EXPECT_GT(distinctColours(p, 0, 0, 540, 960), 2000) << "painted artwork, not flat colour";
  int x0, y0, x1, y1;
  box("TitleCanvas/Logo", x0, y0, x1, y1);
  EXPECT_GT(distinctColours(p, x0, y0, x1, y1), 800) << "the logo";
  EXPECT_EQ(p.count(200, 380, 340, 580,
                    [](testsupport::Rgba c) { return c.r < 8 && c.g < 8 && c.b < 8; }),
            0)
      << "the hidden cover lets the title through";

  // The version line is drawn as text: light letters with their dark outline, in its box only.
  box("TitleCanvas/Copyright", x0, y0, x1, y1);
  const int light = p.count(
      x0, y0, x1, y1, [](testsupport::Rgba c) { return c.r > 220 && c.g > 220 && c.b > 220; });
  const int outline = p.count(x0, y0, x1, y1, [](testsupport::Rgba c) {
    return c.r < 70 && c.g < 40 && c.b < 90 && c.b > c.g;
  });
  EXPECT_GT(light, 150);
  EXPECT_GT(outline, 150);
}

TEST_F(TitleShotTest, SplashThenBlackCoverOverEverything) {
  testsupport::Pixels splash = shoot("title_splash.png");
  int x0, y0, x1, y1;
  box("TitleCanvas/Logo", x0, y0, x1, y1);
  testsupport::Pixels later = (w.step(75), shoot("title_later.png"));
  int changed = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) changed += splash.at(x, y) == later.at(x, y) ? 0 : 1;
  EXPECT_GT(changed, (x1 - x0) * (y1 - y0) / 2) << "the splash hid the logo for the first second";

  auto& es = w.rt.service<EventSystem>();
  es.pointerDown({540, 300});
  w.step();
  es.pointerUp({540, 300});
  w.step(41);  // the fade is over, the load not yet asked for
  ASSERT_NE(w.rt.sceneByName("title"), nullptr);
  testsupport::Pixels black = shoot("title_black.png");
  // All black but the cover's logo and loading text.
  const int dark = black.count(0, 0, 540, 960,
                               [](testsupport::Rgba c) { return c.r < 4 && c.g < 4 && c.b < 4; });
  EXPECT_GT(dark, 540 * 960 * 8 / 10);
  box("LoadingCanvas/LoadRogo", x0, y0, x1, y1);
  EXPECT_GT(distinctColours(black, x0, y0, x1, y1), 100) << "the cover's logo shows";
}

}  // namespace
