// The picture book: from the side menu's tap to the book's first frame, headless and drawn in a
// window; and the memory of the window run with every full-screen picture seen, then after the
// player has gone back to the floor and the pictures have been let go.
//
// The game as a player at the last stage has it: every succubus joined and at level 20. The
// window is a real SDL window and renderer; without a display it uses SDL's offscreen driver.
// Run: ./build/bench-PictureBookBench (under xvfb-run for a window on a display).
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "bench/TitleWorld.h"
#include "engine/backend/sdl/Fonts.h"
#include "engine/backend/sdl/Libraries.h"
#include "engine/backend/sdl/Offscreen.h"
#include "engine/backend/sdl/Renderer.h"
#include "engine/backend/sdl/Window.h"
#include "engine/core/Runtime.h"
#include "engine/res/Resources.h"
#include "engine/ui/EventSystem.h"
#include "game/data/UserData.h"

namespace fs = std::filesystem;

namespace {

constexpr float kFrame = 1.0f / 60;
using Clock = std::chrono::steady_clock;
using Ms = std::chrono::duration<double, std::milli>;

// The resident set of this process now, in MiB.
double rssMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The title's world two frames in, with the save changed and the floor loaded.
struct BookWorld : bench::TitleWorld {
  std::function<void(eng::Runtime&)> draw;  // every frame, when set
  double peakMiB = 0;

  BookWorld() : TitleWorld(2) {
    UserData& data = *UserData::instance();
    for (MasterData::Param& row : data.story) row.opening = row.new_opening = row.id <= 10;
    for (MasterData::Param& row : data.succubus) {
      row.opening = row.new_opening = true;
      row.level_now = 20;
    }
    for (MasterData::Param& row : data.brave) row.opening = row.new_opening = true;
    data.player[0].stamina_magnification = 8;  // every tutorial seen
    data.setSave();
    rt->loadSceneAsync("main_game");
    steps(60);
  }
  void step() {
    clock.advance(kFrame);
    rt->step(kFrame);
    if (draw) draw(*rt);
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) step();
  }
  eng::Object* at(std::string_view path) {
    auto slash = path.find('/');
    for (eng::Object* r : rt->allRoots())
      if (r->name() == path.substr(0, slash))
        return slash == std::string_view::npos ? r : r->find(path.substr(slash + 1));
    return nullptr;
  }
  // Press, a frame, release at the centre of the object.
  void tap(eng::Object* o) {
    eng::Vec2 lo, hi;
    o->worldRect(lo, hi);
    const eng::Vec2 p = (lo + hi) * 0.5f;
    auto& events = rt->service<eng::EventSystem>();
    events.pointerDown(p);
    step();
    events.pointerUp(p);
  }
  void tap(std::string_view path) { tap(at(path)); }
  void notePeak() { peakMiB = std::max(peakMiB, rssMiB()); }
};

// The side menu opened; the book icon's tap until the frame the book is first drawn in (its
// scene loaded and active). The cover's fade before the load is game time (0.7 s by design),
// here run as fast as the frames go: `wall` is the work, `game_s` what a player waits.
void openBook(benchmark::State& state, bool windowed) {
  const eng::Resources pictures{SUCCUBUS_ASSET_ROOT};
  std::unique_ptr<eng::sdl::Libraries> libs;
  std::unique_ptr<eng::sdl::Window> window;
  if (windowed) {
    if (!std::getenv("DISPLAY")) ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    libs = std::make_unique<eng::sdl::Libraries>(SDL_INIT_VIDEO);
    std::string error;
    window = std::make_unique<eng::sdl::Window>(eng::sdl::WindowOptions{}, &pictures,
                                                eng::sdl::findGameFont(error).value_or(fs::path()),
                                                std::cerr);
  }
  double longestMs = 0, gameSeconds = 0;
  for (auto _ : state) {
    auto world = std::make_unique<BookWorld>();
    if (window) world->draw = [&window](eng::Runtime& rt) { window->present(rt); };
    world->tap("MainCanvas/SideMenu/Tab");
    world->steps(30);
    eng::Object* icon = world->at("MainCanvas/SideMenu/SideIcon/BookIcon");
    const auto start = Clock::now();
    const long long firstFrame = world->rt->time().frameCount;
    world->tap(icon);
    while (world->rt->activeScene() != world->rt->sceneByName("picture_book")) {
      const auto before = Clock::now();
      world->step();
      longestMs = std::max(longestMs, Ms(Clock::now() - before).count());
    }
    world->step();  // the book's first frame
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    gameSeconds = double(world->rt->time().frameCount - firstFrame) / 60;
  }
  state.counters["game_s"] = gameSeconds;
  state.counters["longest_frame_ms"] = longestMs;
}
BENCHMARK_CAPTURE(openBook, headless, false)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(openBook, window, true)->Unit(benchmark::kMillisecond)->UseManualTime();

// Every succubus's profile and picture opened and drawn (SDL's software renderer at 540 x 960,
// as the headless screenshots and a window without a GPU draw), then back to the floor and 31 s
// of it, past the renderer's 30 s keep for pictures no longer shown. The resident set is read
// after glibc has given freed memory back (malloc_trim): otherwise the heap keeps it for reuse.
void bookPicturesMemory(benchmark::State& state) {
  eng::sdl::Libraries libs(0);
  const eng::Resources pictures{SUCCUBUS_ASSET_ROOT};
  eng::sdl::OffscreenTarget target(540, 960);
  std::string error;
  eng::sdl::Renderer renderer(target.renderer(), &pictures,
                              eng::sdl::findGameFont(error).value_or(fs::path()), std::cerr);
  double floorMiB = 0, peakMiB = 0, afterMiB = 0;
  std::size_t floorSprites = 0, bookSprites = 0, afterSprites = 0;
  const auto settled = [] {
    ::malloc_trim(0);
    return rssMiB();
  };
  for (auto _ : state) {
    BookWorld world;
    world.draw = [&](eng::Runtime& rt) { renderer.draw(rt); };
    world.steps(10);
    floorMiB = settled();
    floorSprites = renderer.loadedSpriteCount();
    world.tap("MainCanvas/SideMenu/Tab");
    world.steps(30);
    world.tap("MainCanvas/SideMenu/SideIcon/BookIcon");
    world.steps(120);
    const std::string book = "MenuCanvas_picture_book/PictureBook/";
    world.tap(book + "Choice/SuccubusButton");
    world.steps(2);
    for (int i = 0; i < 12; ++i) {
      world.tap(world.at(book + "PictureBookList/RetrospectiveList/#" + std::to_string(i)));
      world.steps(2);
      world.tap(book + "CharProfile/CGButton");
      world.steps(3);
      world.notePeak();
      world.tap(book + "PictureViewer/CloseButton");
      world.tap(book + "ProfileBackButton");
    }
    bookSprites = renderer.loadedSpriteCount();
    world.tap(book + "PictureBookList/CloseDetailButton");
    world.steps(2);
    world.tap("MenuCanvas_picture_book/BackButton");
    world.steps(31 * 60);
    peakMiB = world.peakMiB;
    afterMiB = settled();
    afterSprites = renderer.loadedSpriteCount();
  }
  state.counters["floor_MiB"] = floorMiB;
  state.counters["pictures_peak_MiB"] = peakMiB;
  state.counters["after_leaving_MiB"] = afterMiB;
  state.counters["floor_sprites"] = double(floorSprites);
  state.counters["book_sprites"] = double(bookSprites);
  state.counters["after_sprites"] = double(afterSprites);
}
BENCHMARK(bookPicturesMemory)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
