// The window itself, on SDL's offscreen video driver: events in, frames and screenshots out.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backend/sdl/Fonts.h"
#include "engine/backend/sdl/Libraries.h"
#include "engine/backend/sdl/Window.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "tests/sdl/support/Png.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;
using namespace eng;

namespace {

// Runs an sdl::Window without a display, feeding it events and reading back what it draws. Tests
// push events into SDL's queue, pollEvents takes them out and passes them to the runtime, and the
// components on the scene's canvas record what arrived in the fixture's fields. The drawing tests
// save a screenshot and count the pixels of the PNG. SDL is started once and its queue is shared
// by the tests, so the fixture empties it before and after each one.
struct Presses : ComponentT<Presses>, IPointerDownHandler {
  int* count = nullptr;
  void onPointerDown(PointerEventData&) override { ++*count; }
};

struct Pauses : ComponentT<Pauses> {
  std::vector<bool>* log = nullptr;
  void onApplicationPause(bool p) override { log->push_back(p); }
};

// The driver is chosen before SDL's video starts.
sdl::Libraries& videoOffscreen() {
  // The final 1 replaces a value already set in the environment, so the tests run offscreen
  // whatever the machine is set to.
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // A static, so SDL starts with the first fixture and keeps running until the process ends,
  // outliving each test's window.
  static sdl::Libraries libs(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return libs;
}

struct WindowTest : ::testing::Test, testsupport::EngineWorld {
  sdl::Libraries& libs = videoOffscreen();
  std::ostringstream warnings;
  // Declared after the warnings stream it is given, so the stream outlives it.
  std::unique_ptr<sdl::Window> window;
  int presses = 0;
  std::vector<bool> pauses;

  void SetUp() override {
    std::string error;
    auto font = sdl::findGameFont(error);
    ASSERT_TRUE(font) << error;
    sdl::WindowOptions o;
    o.width = 270, o.height = 480;
    window = std::make_unique<sdl::Window>(o, nullptr, *font, warnings);
    // Drops events queued so far, such as those from opening the window, so that a test polls only
    // what it pushes itself.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    rt.registerScene("s", [this](Scene& s) {
      Object* canvas = s.createRoot("Canvas");
      canvas->setSize({1080, 1920});
      canvas->setLocalPosition({540, 960, 0});
      canvas->addComponent<Canvas>();
      // One picture does two jobs: it is the target that receives presses, and its plain green is
      // what the screenshot tests look for.
      auto* back = canvas->addComponent<Image>();
      back->drawWithoutSprite = true;
      back->color = {0, 1, 0, 1};
      canvas->addComponent<Presses>()->count = &presses;
      canvas->addComponent<Pauses>()->log = &pauses;
    });
    rt.loadSceneAsync("s");
    step();
  }
  void TearDown() override {
    // Closed before the flush, so events caused by closing do not reach the next test.
    window.reset();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  // SDL copies the event into its queue, so the address of a local parameter is enough.
  static void push(SDL_Event e) { SDL_PushEvent(&e); }
  static SDL_Event click(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x, e.button.y = y;
    return e;
  }
};

TEST_F(WindowTest, PointerAndPauseEventsReachTheRuntimeUnlessAScriptDrives) {
  push(click(135, 240));
  EXPECT_TRUE(window->pollEvents(rt));
  EXPECT_EQ(presses, 1);
  push(click(135, 240));
  // With false the click is still taken off the queue, but it does not reach the scene.
  EXPECT_TRUE(window->pollEvents(rt, false));
  EXPECT_EQ(presses, 1) << "a script run ignores the pointer";

  SDL_Event minimized{};
  minimized.type = SDL_WINDOWEVENT;
  minimized.window.event = SDL_WINDOWEVENT_MINIMIZED;
  push(minimized);
  push(minimized);
  window->pollEvents(rt);
  EXPECT_TRUE(window->paused());
  // A copy keeps the event's type, so only the window event's code has to change.
  SDL_Event restored = minimized;
  restored.window.event = SDL_WINDOWEVENT_RESTORED;
  push(restored);
  window->pollEvents(rt);
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST_F(WindowTest, ClosingTheWindowEndsThePolling) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  EXPECT_FALSE(window->pollEvents(rt));
  // Closing is reported by the one poll that meets the quit event and is not remembered
  // afterwards.
  EXPECT_TRUE(window->pollEvents(rt)) << "nothing left to say it closed";
}

TEST_F(WindowTest, F11TogglesFullscreen) {
  EXPECT_FALSE(window->fullscreen());
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_F11;
  push(key);
  window->pollEvents(rt);
  EXPECT_TRUE(window->fullscreen());
  key.key.repeat = 1;  // held down: no flicker
  push(key);
  window->pollEvents(rt);
  EXPECT_TRUE(window->fullscreen());
  key.key.repeat = 0;
  push(key);
  window->pollEvents(rt);
  EXPECT_FALSE(window->fullscreen());
  // Going to fullscreen and back must leave the windowed size as it was opened.
  EXPECT_EQ(window->windowedWidth(), 270);
  EXPECT_EQ(window->windowedHeight(), 480);
}

TEST_F(WindowTest, AScreenshotIsWhatTheWindowShows) {
  const testsupport::TempDir tmp;
  const fs::path shot = tmp.path() / "w.png";
  window->present(rt);
  std::string why;
  ASSERT_TRUE(window->screenshot(rt, shot, why)) << why;
  const auto png = testsupport::loadPng(shot);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, 270);
  EXPECT_EQ(png->height, 480);
  // The expected count is the whole picture, 270 × 480 = 129600 pixels, so a bar or an undrawn
  // edge would fail it.
  EXPECT_EQ(png->count(0, 0, png->width, png->height,
                       [](testsupport::Rgba p) { return p.g > 200 && p.r < 20; }),
            png->width * png->height)
      << "the green canvas fills the portrait window";
  // The folder "no" does not exist, so saving fails: the call returns false and the reason names
  // the path.
  EXPECT_FALSE(window->screenshot(rt, tmp.path() / "no" / "w.png", why));
  EXPECT_NE(why.find("no/w.png"), std::string::npos) << why;
}

TEST_F(WindowTest, AKnownCpuRasteriserDrawsInSoftwareIntoTheWindowsSurface) {
  std::string error;
  const auto font = sdl::findGameFont(error);
  ASSERT_TRUE(font) << error;
  // The fixture's window is closed first, so the two never exist together. The scene lives in the
  // runtime and carries over.
  window.reset();
  sdl::WindowOptions o;
  o.width = 270, o.height = 480;
  o.cpuRasteriser = true;  // as an earlier start found
  window = std::make_unique<sdl::Window>(o, nullptr, *font, warnings);
  EXPECT_TRUE(window->softwareRenderer());
  EXPECT_TRUE(window->cpuRasteriser());

  // Frames drawn in part into it, then the whole one a screenshot draws.
  window->present(rt);
  Object* square = rt.find("Canvas")->createChild("Square");
  square->setSize({540, 540});
  auto* red = square->addComponent<Image>();
  red->drawWithoutSprite = true;
  red->color = {1, 0, 0, 1};
  window->present(rt);
  window->present(rt);  // the same frame: neither drawn nor shown
  const testsupport::TempDir tmp;
  std::string why;
  // The frame before this was skipped as unchanged, so the screenshot has to draw the complete
  // scene and not just what changed.
  ASSERT_TRUE(window->screenshot(rt, tmp.path() / "w.png", why)) << why;
  const auto png = testsupport::loadPng(tmp.path() / "w.png");
  ASSERT_TRUE(png);
  const auto isRed = [](testsupport::Rgba p) { return p.r > 200 && p.g < 20; };
  // At a quarter of canvas size the centred square is 135 pixels wide, from 67.5 to 202.5 across
  // and 172.5 to 307.5 down. The counted 130 × 130 box lies just inside, clear of the half-covered
  // edges.
  EXPECT_EQ(png->count(70, 175, 200, 305, isRed), 130 * 130);
  // These 170 rows end above the square, so they must still show the green drawn in an earlier
  // frame.
  EXPECT_EQ(png->count(0, 0, 270, 170, [](testsupport::Rgba p) { return p.g > 200; }), 270 * 170);
}

}  // namespace
