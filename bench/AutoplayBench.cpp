// A whole game played by the autoplay, headless on 0.1 s frames: from a fresh save (in memory)
// to the last stage, as `succubus-cafe --autoplay --headless` plays it. Reports the wall time of
// the run, its game time and frames, and the mean wall time of a frame.
//
// Each iteration starts the game afresh (untimed) and times the run itself. The seed is fixed,
// so every iteration plays the same game. The assets are the build's, or SUCCUBUS_ASSETS.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "app/App.h"
#include "app/Autoplay.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/res/Resources.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "scenes/Scenes.h"

namespace {

void bmAutoplayFreshSaveToLastStage(benchmark::State& state) {
  const eng::Resources resources(
      app::assetRoot([](const char* name) -> const char* { return std::getenv(name); }));
  double gameSeconds = 0, totalWall = 0;
  long long frames = 0, totalFrames = 0;
  for (auto _ : state) {
    // Declared before the runtime: components may still save while it tears down.
    auto prefs = eng::PrefsStore::openMemory();
    eng::FakeClock clock;
    eng::Random random(1);
    eng::Runtime rt(clock, random);
    rt.setPrefs(prefs.get());
    rt.setResources(&resources);
    scenes::registerAll(rt, {});
    // The app's first frame: the start-up scene loads.
    rt.loadSceneAsync(scenes::kStartupScene);
    clock.advance(1.0 / 60);
    rt.step(1.0f / 60);

    std::ostringstream out;
    const auto start = std::chrono::steady_clock::now();
    const app::AutoplayResult r = app::runAutoplay(rt, clock, out);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(wall);
    if (r.end != app::AutoplayResult::End::Reached) {
      state.SkipWithError(("the run did not reach the last stage: " + out.str()).c_str());
      return;
    }
    gameSeconds = r.gameSeconds;
    frames = r.frames;
    totalWall += wall;
    totalFrames += r.frames;
  }
  state.counters["game_hours"] = gameSeconds / 3600;
  state.counters["frames"] = double(frames);
  if (totalFrames > 0) state.counters["frame_us"] = totalWall / double(totalFrames) * 1e6;
}
BENCHMARK(bmAutoplayFreshSaveToLastStage)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
