// The enhancement screen with twelve succubi: opening it from the side menu, headless and drawn
// by SDL's software renderer at 540 × 960, and memory over ten round trips from the floor to the
// screen and back.
//
// Opening: each iteration enters the floor of stage 9 afresh (untimed) with all twelve succubi
// joined and the side menu open, then times from the press on the enhancement icon to the end of
// the first frame that shows the grid (its twelve icons laid out): the menu's 0.7 s fade on the
// floor, the load, the screen's first frame. Reported: the wall time of all those frames, the
// slowest single frame (the one a player could see stutter), and the game seconds a player
// waits (fade included).
//
// Round trips: one floor whose tables all have a guest, ten times icon → screen → back → floor
// (2 s on the screen, 1.5 s back on the floor each), without a level-up. Reported: resident memory
// and live objects after the first trip and after the tenth.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iostream>
#include <vector>

#define SUCCUBUS_ASSET_DIR SUCCUBUS_ASSET_ROOT
#include "bench/SoftwareScreen.h"
#include "engine/backend/sdl/Renderer.h"
#include "game/screens/EnhancementCtrl.h"
#include "game/screens/SuccubusIconData.h"
#include "tests/support/ShopWorld.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Floor : testsupport::ShopWorld {
  Floor() {
    std::vector<int> all;
    for (int id = 1; id <= 12; ++id) all.push_back(id);
    enter({.stage = 9, .money = 500000, .target = 100000000, .succubi = all});
    frames();
  }
  void openMenu() {
    tap("MainCanvas/SideMenu/Tab");
    seconds(0.5);
  }
  void pressIcon() { tap("MainCanvas/SideMenu/SideIcon/EnhanceIcon"); }
  // The screen is up and its grid laid out (the layout runs in the frame after the icons are
  // made).
  bool gridShown() {
    eng::Object* root = at("MenuCanvas_enhancement");
    auto* ctrl = root ? root->getComponent<EnhancementCtrl>() : nullptr;
    if (!ctrl || ctrl->icons().size() != 12) return false;
    eng::Object* last = ctrl->icons().back()->object();
    return last->anchoredPosition().y < 0;  // the second row: placed
  }
  void back() {
    tap("MenuCanvas_enhancement/BackButton");
    seconds(1.5);
  }
};

// One frame, drawn or not.
using Frame = std::function<void(Floor&)>;

void timeOpening(benchmark::State& state, const Frame& frame) {
  double slowest = 0, waited = 0;
  for (auto _ : state) {
    Floor floor;
    floor.openMenu();
    frame(floor);  // the floor's pictures are loaded before the press
    const long long from = floor.w.rt.time().frameCount;
    const auto t0 = Clock::now();
    floor.pressIcon();
    frame(floor);
    double worst = 0;
    while (!floor.gridShown()) {
      const auto f0 = Clock::now();
      frame(floor);
      worst = std::max(worst, std::chrono::duration<double>(Clock::now() - f0).count());
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
    slowest = worst;
    waited = double(floor.w.rt.time().frameCount - from) / 60;
  }
  state.counters["slowest_frame_ms"] = slowest * 1000;
  state.counters["game_s_waited"] = waited;
}

void bmOpenHeadless(benchmark::State& state) {
  timeOpening(state, [](Floor& f) { f.frames(); });
}
BENCHMARK(bmOpenHeadless)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void bmOpenSoftwareRender(benchmark::State& state) {
  bench::SoftwareScreen screen;
  // A fresh renderer for each floor: the screen's pictures are read from disk as in a new run.
  std::unique_ptr<eng::sdl::Renderer> renderer;
  long long lastFrame = 1LL << 60;
  timeOpening(state, [&](Floor& f) {
    // A new floor starts its frames again from the start.
    if (f.w.rt.time().frameCount < lastFrame)
      renderer = std::make_unique<eng::sdl::Renderer>(screen.target.renderer(), &screen.resources,
                                                      screen.font, std::cerr);
    lastFrame = f.w.rt.time().frameCount;
    f.frames();
    renderer->draw(f.w.rt);
    SDL_RenderFlush(screen.target.renderer());
  });
}
BENCHMARK(bmOpenSoftwareRender)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

long residentKib() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

std::size_t objectCount(const eng::Object& o) {
  std::size_t n = 1;
  for (const eng::Object* c : o.children()) n += objectCount(*c);
  return n;
}

std::size_t liveObjects(eng::Runtime& rt) {
  std::size_t n = 0;
  for (eng::Object* r : rt.persistentScene().rootObjects()) n += objectCount(*r);
  for (eng::Scene* s : rt.loadedScenes())
    for (eng::Object* r : s->rootObjects()) n += objectCount(*r);
  return n;
}

void roundTrips(benchmark::State& state, const Frame& frame) {
  long firstKib = 0, lastKib = 0;
  std::size_t firstObjects = 0, lastObjects = 0;
  for (auto _ : state) {
    Floor floor;
    // Guests at every table first: the floor takes no more, so what grows is the trips'.
    floor.seconds(60);
    for (int trip = 1; trip <= 10; ++trip) {
      floor.openMenu();
      floor.pressIcon();
      for (int i = 0; i < 120; ++i) frame(floor);
      floor.tap("MenuCanvas_enhancement/BackButton");
      for (int i = 0; i < 90; ++i) frame(floor);
      if (trip == 1) firstKib = residentKib(), firstObjects = liveObjects(floor.w.rt);
    }
    lastKib = residentKib();
    lastObjects = liveObjects(floor.w.rt);
  }
  state.counters["rss_kib_after_1"] = double(firstKib);
  state.counters["rss_kib_after_10"] = double(lastKib);
  state.counters["objects_after_1"] = double(firstObjects);
  state.counters["objects_after_10"] = double(lastObjects);
}

void bmRoundTripsHeadless(benchmark::State& state) {
  roundTrips(state, [](Floor& f) { f.frames(); });
}
BENCHMARK(bmRoundTripsHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);

void bmRoundTripsSoftwareRender(benchmark::State& state) {
  bench::SoftwareScreen screen;
  eng::sdl::Renderer renderer(screen.target.renderer(), &screen.resources, screen.font, std::cerr);
  roundTrips(state, [&](Floor& f) {
    f.frames();
    renderer.draw(f.w.rt);
    SDL_RenderFlush(screen.target.renderer());
  });
}
BENCHMARK(bmRoundTripsSoftwareRender)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
