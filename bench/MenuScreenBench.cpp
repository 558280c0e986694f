// Opening a menu screen from the shop floor: from the tap on its side-menu icon to the first
// frame that draws the screen (the side menu's 0.7 s fade included, as the player waits for it).
// Headless (update only), and with every frame drawn by the SDL renderer of a 540 × 960 window
// (under xvfb-run the display's; without DISPLAY SDL's offscreen video driver, a real window
// and renderer with no screen).
//
// Each iteration starts a fresh game on the last stage's floor (untimed, its pictures drawn
// once), opens the side menu and then times the tap to the screen's first frame: every picture
// of the screen is loaded in that time, as on the first visit of a run.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#define SUCCUBUS_ASSET_DIR SUCCUBUS_ASSET_ROOT
#include "engine/backend/sdl/Fonts.h"
#include "engine/backend/sdl/Libraries.h"
#include "engine/backend/sdl/Renderer.h"
#include "tests/support/ShopWorld.h"

namespace {

struct Screen {
  const char* scene;
  const char* icon;
};
constexpr Screen kScreens[] = {
    {"map", "MapIcon"}, {"option", "OptionIcon"}, {"unit_organization", "UnitIcon"}};

// The floor of the last stage with every succubus joined, its side menu open.
struct Floor : testsupport::ShopWorld {
  Floor() {
    enter({.stage = 10,
           .stamina = 99,
           .staminaLimit = 99,
           .tutorial = 8,
           .braves = std::vector<int>{},
           .succubi = std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}});
    tap("MainCanvas/SideMenu/Tab");
    seconds(0.5);
  }
};

// A 540 × 960 window and its renderer, with the game's font.
struct Window {
  std::optional<eng::sdl::Libraries> libs;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::filesystem::path font;
  eng::Resources resources{SUCCUBUS_ASSET_ROOT};

  Window() {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    libs.emplace(SDL_INIT_VIDEO);
    window =
        SDL_CreateWindow("bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540, 960, 0);
    if (window) renderer = SDL_CreateRenderer(window, -1, 0);
    std::string error;
    font = eng::sdl::findGameFont(error).value_or(std::filesystem::path());
  }
  ~Window() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
  std::string rendererName() const {
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "none";
  }
};

struct Opening {
  double total = 0;      // seconds from the tap to the end of the screen's first frame
  double lastFrame = 0;  // seconds of that frame alone: the screen built, loaded and drawn
  int frames = 0;
};

// Times the tap to the first frame in which the screen's scene is loaded and active; `frame`
// steps (and draws) one frame.
template <class Frame>
Opening tapToFirstFrame(Floor& floor, const Screen& screen, Frame frame) {
  using Clock = std::chrono::steady_clock;
  eng::Object* icon = floor.at(std::string("MainCanvas/SideMenu/SideIcon/") + screen.icon);
  Opening o;
  const auto t0 = Clock::now();
  floor.tap(icon);
  for (o.frames = 1; o.frames < 600; ++o.frames) {
    const auto f0 = Clock::now();
    frame(floor);
    o.lastFrame = std::chrono::duration<double>(Clock::now() - f0).count();
    eng::Scene* s = floor.w.rt.sceneByName(screen.scene);
    if (s && floor.w.rt.activeScene() == s) break;
  }
  o.total = std::chrono::duration<double>(Clock::now() - t0).count();
  return o;
}

void report(benchmark::State& state, const Opening& o, double lastFrames) {
  state.counters["frames"] = o.frames;
  state.counters["first_frame_ms"] = lastFrames * 1000 / double(state.iterations());
}

void bmOpenHeadless(benchmark::State& state) {
  const Screen& screen = kScreens[state.range(0)];
  state.SetLabel(screen.scene);
  Opening o;
  double lastFrames = 0;
  for (auto _ : state) {
    Floor floor;
    o = tapToFirstFrame(floor, screen, [](Floor& f) { f.w.step(); });
    state.SetIterationTime(o.total);
    lastFrames += o.lastFrame;
  }
  report(state, o, lastFrames);
}
BENCHMARK(bmOpenHeadless)
    ->DenseRange(0, 2)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

void bmOpenInAWindow(benchmark::State& state) {
  const Screen& screen = kScreens[state.range(0)];
  Window win;
  if (!win.renderer) {
    state.SkipWithError("no window renderer");
    return;
  }
  state.SetLabel(std::string(screen.scene) + ", " + win.rendererName());
  Opening o;
  double lastFrames = 0;
  for (auto _ : state) {
    // A fresh renderer: nothing of the screen is loaded yet, the floor's pictures are.
    eng::sdl::Renderer renderer(win.renderer, &win.resources, win.font, std::cerr);
    Floor floor;
    renderer.draw(floor.w.rt);
    auto frame = [&](Floor& f) {
      f.w.step();
      renderer.draw(f.w.rt);
      SDL_RenderPresent(win.renderer);
    };
    o = tapToFirstFrame(floor, screen, frame);
    state.SetIterationTime(o.total);
    lastFrames += o.lastFrame;
  }
  report(state, o, lastFrames);
}
BENCHMARK(bmOpenInAWindow)
    ->DenseRange(0, 2)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
