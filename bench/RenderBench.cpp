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
#include "engine/backend/sdl/Fonts.h"
#include "engine/backend/sdl/Libraries.h"
#include "engine/backend/sdl/Offscreen.h"
#include "engine/backend/sdl/Renderer.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/res/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "scenes/Scenes.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 540, kHeight = 960;

// The game as the app starts it, stepped past the title's loading cover.
struct TitleWorld {
  fs::path dir;
  std::unique_ptr<eng::PrefsStore> prefs;
  eng::Resources resources{SUCCUBUS_ASSET_ROOT};
  eng::FakeClock clock;
  eng::Random random{1};
  std::unique_ptr<eng::Runtime> rt;

  TitleWorld() {
    std::string pattern = (fs::temp_directory_path() / "succubus-bench-XXXXXX").string();
    dir = ::mkdtemp(pattern.data()) ? fs::path(pattern) : fs::temp_directory_path();
    prefs = eng::PrefsStore::openFile(dir / "prefs.sqlite3");
    rt = std::make_unique<eng::Runtime>(clock, random);
    rt->setPrefs(prefs.get());
    rt->setResources(&resources);
    scenes::registerAll(*rt, StartupSettings{});
    rt->loadSceneAsync(scenes::kStartupScene);
    for (int i = 0; i < 180; ++i) {
      clock.advance(1.0 / 60);
      rt->step(1.0f / 60);
    }
  }
  ~TitleWorld() {
    rt.reset();
    prefs.reset();
    fs::remove_all(dir);
  }
};

fs::path gameFont() {
  std::string error;
  return eng::sdl::findGameFont(error).value_or(fs::path());
}

void bmTitleFrameSoftwareRenderer(benchmark::State& state) {
  eng::sdl::Libraries libs(0);
  TitleWorld world;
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
  TitleWorld world;
  eng::sdl::OffscreenTarget target(kWidth, kHeight);
  const bench::BareQuads quads(target.renderer(), kWidth, kHeight, *world.rt, world.resources,
                               gameFont(), state.range(0) == 1);
  for (auto _ : state) quads.draw();
  state.counters["quads"] = double(quads.size());
}
BENCHMARK(bmBareSdlSameQuads)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
