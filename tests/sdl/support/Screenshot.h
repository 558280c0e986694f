#pragma once
// The frame as the player would see it at the default window size (540 × 960), drawn offscreen
// with the built art and the game font, as plain pixels.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/backend/sdl/Fonts.h"
#include "engine/backend/sdl/Libraries.h"
#include "engine/backend/sdl/Offscreen.h"
#include "engine/backend/sdl/Renderer.h"
#include "engine/core/Runtime.h"
#include "engine/res/Resources.h"
#include "tests/sdl/support/Png.h"

namespace testsupport {

struct Screenshot {
  eng::sdl::Libraries libs{0};
  eng::sdl::OffscreenTarget target{540, 960};
  std::ostringstream warnings;  // the renderer's, e.g. a missing sprite
  std::unique_ptr<eng::sdl::Renderer> renderer;

  explicit Screenshot(const eng::Resources& res) {
    std::string why;
    auto font = eng::sdl::findGameFont(why);
    if (!font) throw std::runtime_error(why);
    renderer = std::make_unique<eng::sdl::Renderer>(target.renderer(), &res, *font, warnings);
  }

  // Draws the frame; the PNG is kept in the test's temp folder for a look when a check fails.
  Pixels shoot(eng::Runtime& rt, const std::string& file) {
    renderer->draw(rt);
    std::string why;
    EXPECT_TRUE(eng::sdl::savePng(target.renderer(), ::testing::TempDir() + file, why)) << why;
    return Pixels::fromSurface(target.surface());
  }
};

}  // namespace testsupport
