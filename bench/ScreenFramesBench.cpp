// Drawing the game's animated screens frame by frame, in process, on SDL's software renderer at
// 540 × 960: the title, an idle story line, a new succubus joining (her
// rays turning behind her), the first floor and the rewarded video (from the
// ad-bonus dialog's button to its end card). A script brings the game to the screen, then each
// of its frames is drawn and timed: the mean and the slowest frame, with the share of frames
// drawn at all. Wall times on a machine shared with other work have spikes of its making; the
// drawing thread's CPU time has not.
//
// Argument 0 draws every frame whole (what a screenshot does); 1 draws only what changed since
// the last frame, as the window does.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#define SUCCUBUS_ASSET_DIR SUCCUBUS_ASSET_ROOT
#include "engine/backend/headless/ScriptRunner.h"
#include "engine/backend/sdl/Fonts.h"
#include "engine/backend/sdl/Libraries.h"
#include "engine/backend/sdl/Offscreen.h"
#include "engine/backend/sdl/Renderer.h"
#include "tests/support/GameWorld.h"
#include "tests/support/ScreenScripts.h"

namespace {

double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, std::size_t(p * double(v.size())))];
}

void screenFrames(benchmark::State& state, std::string reach, int frames) {
  const bool changesOnly = state.range(0) == 1;
  eng::sdl::Libraries libs(0);
  std::string error;
  const auto font = eng::sdl::findGameFont(error);
  std::vector<double> wall, cpu;
  long drawn = 0;
  for (auto _ : state) {
    StartupSettings settings;
    settings.toPutStaminaAdEveryTime = true;  // the first service opens the ad-bonus dialog
    testsupport::GameWorld game(settings);
    game.w.random.reseed(1);  // where the guests sit, as the scripts expect
    game.startGame();
    eng::sdl::OffscreenTarget target(540, 960);
    eng::sdl::Renderer renderer(target.renderer(), &game.res, font.value_or(""), std::cerr);
    std::ostringstream out, err;
    eng::ScriptRunner runner(game.w.rt, game.w.clock, game.prefs.get(), out, err);
    bool timing = false;
    std::vector<SDL_Rect> changed;
    runner.setFrameHook([&] {
      const auto start = std::chrono::steady_clock::now();
      const double cpuStart = threadCpuMs();
      bool drew = true;
      if (changesOnly)
        drew = renderer.drawChanges(game.w.rt, changed);
      else
        renderer.draw(game.w.rt);
      SDL_RenderFlush(target.renderer());
      if (timing) {
        wall.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        cpu.push_back(threadCpuMs() - cpuStart);
        drawn += drew;
      }
      return true;
    });
    if (runner.run(eng::Script::parse(reach, "reach.txt")) != 0) {
      state.SkipWithError(("the script failed: " + err.str()).c_str());
      return;
    }
    timing = true;
    runner.run(eng::Script::parse("frames " + std::to_string(frames) + "\n", "frames.txt"));
  }
  double sum = 0;
  for (double ms : wall) sum += ms;
  state.counters["mean_ms"] = wall.empty() ? 0 : sum / double(wall.size());
  state.counters["p99_ms"] = percentile(wall, 0.99);
  state.counters["slowest_ms"] = percentile(wall, 1);
  // CPU time of the drawing thread: what the frame costs without the machine's other work
  // (the wait for a picture being read is not in it).
  state.counters["slowest_cpu_ms"] = percentile(cpu, 1);
  state.counters["drawn_pct"] = wall.empty() ? 0 : 100.0 * double(drawn) / double(wall.size());
}

BENCHMARK_CAPTURE(screenFrames, title, testsupport::kTitleScript, 300)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(2);
BENCHMARK_CAPTURE(screenFrames, story_line_idle, testsupport::kStoryScript, 300)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(2);
BENCHMARK_CAPTURE(screenFrames, new_succubus_rays, testsupport::kNewSuccubusScript, 60)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(2);
BENCHMARK_CAPTURE(screenFrames, floor_idle, testsupport::kFloorScript, 300)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(2);
BENCHMARK_CAPTURE(screenFrames, rewarded_video, testsupport::kVideoScript, 360)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
