#pragma once
// The 540 × 960 offscreen picture the render benchmarks draw into, with the game's pictures and
// font: SDL's software renderer, as a window on a machine without a GPU draws.
#include <filesystem>
#include <string>

#include "engine/backend/sdl/Fonts.h"
#include "engine/backend/sdl/Libraries.h"
#include "engine/backend/sdl/Offscreen.h"
#include "engine/res/Resources.h"

namespace bench {

struct SoftwareScreen {
  eng::sdl::Libraries libs{0};
  eng::sdl::OffscreenTarget target{540, 960};
  std::filesystem::path font;
  eng::Resources resources{SUCCUBUS_ASSET_ROOT};
  SoftwareScreen() {
    std::string error;
    font = eng::sdl::findGameFont(error).value_or(std::filesystem::path());
  }
};

}  // namespace bench
