// One title-screen frame drawn by the software renderer at 540 × 960, against a bare SDL2 loop
// copying the same number of textured quads of the same sizes.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

#include "bench/BareQuads.h"
#include "bench/TitleWorld.h"
#include "engine/backend/sdl/Fonts.h"
#include "engine/backend/sdl/Libraries.h"
#include "engine/backend/sdl/Offscreen.h"
#include "engine/backend/sdl/Renderer.h"
#include "engine/core/Runtime.h"
#include "engine/res/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 540, kHeight = 960;

fs::path gameFont() {
  std::string error;
  return eng::sdl::findGameFont(error).value_or(fs::path());
}

void bmTitleFrameSoftwareRenderer(benchmark::State& state) {
  eng::sdl::Libraries libs(0);
  bench::TitleWorld world;
  eng::sdl::OffscreenTarget target(kWidth, kHeight);
  eng::sdl::Renderer renderer(target.renderer(), &world.resources, gameFont(), std::cerr);
  renderer.draw(*world.rt);  // sprites and text pictures loaded once, as on a running screen
  for (auto _ : state) {
    renderer.draw(*world.rt);
    SDL_RenderFlush(target.renderer());
  }
  state.counters["quads"] = double(eng::collectDrawList(*world.rt).size());
}
BENCHMARK(bmTitleFrameSoftwareRenderer)->Unit(benchmark::kMillisecond);

// What any SDL2 program pays for the same picture (bench/BareQuads.h). Argument 1: sprites
// scaled with linear filtering, as the game draws them; 0: SDL's default (nearest pixel),
// cheaper and coarser.
void bmBareSdlSameQuads(benchmark::State& state) {
  eng::sdl::Libraries libs(0);
  bench::TitleWorld world;
  eng::sdl::OffscreenTarget target(kWidth, kHeight);
  const bench::BareQuads quads(target.renderer(), kWidth, kHeight, *world.rt, world.resources,
                               gameFont(), state.range(0) == 1);
  for (auto _ : state) quads.draw();
  state.counters["quads"] = double(quads.size());
}
BENCHMARK(bmBareSdlSameQuads)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
