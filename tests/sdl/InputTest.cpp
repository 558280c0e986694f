// Window input: mouse and touch mapped onto the letterboxed canvas, and pause/resume.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/sdl/Input.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "tests/support/EngineWorld.h"

using namespace eng;

namespace {

// Records every press, move and release it receives, with the pointer and the canvas point.
struct Recorder : ComponentT<Recorder>,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IDragHandler,
                  IBeginDragHandler {
  // Borrowed from the fixture and null until SetUp sets it, which it does while building the scene
  // and so before any event arrives.
  std::vector<std::string>* log = nullptr;
  // Positions are rounded to whole canvas units, so tests can compare exact strings such as "down
  // -1 540,960" despite float error.
  void add(const char* what, const PointerEventData& e) {
    log->push_back(std::string(what) + " " + std::to_string(e.pointerId) + " " +
                   std::to_string(int(std::lround(e.position.x))) + "," +
                   std::to_string(int(std::lround(e.position.y))));
  }
  void onPointerDown(PointerEventData& e) override { add("down", e); }
  void onPointerUp(PointerEventData& e) override { add("up", e); }
  // Left out of the log on purpose: a move that starts a drag then gives one "drag" entry, like
  // the moves after it.
  void onBeginDrag(PointerEventData&) override {}
  void onDrag(PointerEventData& e) override { add("drag", e); }
};

// Writes one entry per call, so a key repeat that got through would show up as an extra "back".
struct BackCounter : ComponentT<BackCounter>, IBackHandler {
  std::vector<std::string>* log = nullptr;
  bool onBack() override {
    log->push_back("back");
    return true;
  }
};

struct Pauses : ComponentT<Pauses> {
  std::vector<std::string>* log = nullptr;
  void onApplicationPause(bool p) override { log->push_back(p ? "pause" : "resume"); }
};

// The position is in window points. The last argument names the device: 0 stands for an ordinary
// mouse, while SDL marks events it makes from touches with SDL_TOUCH_MOUSEID.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = x, e.button.y = y;
  return e;
}
SDL_Event mouseMotion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x, e.motion.y = y;
  return e;
}
// Unlike the mouse, a finger's x and y are fractions of the window, from 0 to 1.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x, e.tfinger.y = y;
  return e;
}
SDL_Event windowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}
// SDL sends further key-down events while a key is held, with repeat set; the flag here imitates
// those.
SDL_Event key(SDL_Keycode sym, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}
SDL_Event appEvent(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

// The runtime and step come from EngineWorld. Tests pass events straight to input, without a
// window or SDL's queue, and then compare the shared log.
struct InputTest : ::testing::Test, testsupport::EngineWorld {
  std::vector<std::string> log;
  sdl::Input input;

  void SetUp() override {
    rt.registerScene("s", [this](Scene& s) {
      Object* canvas = s.createRoot("Canvas");
      canvas->setSize({1080, 1920});
      // With its centre at 540,960 the canvas spans 0 to 1080 across and 0 to 1920 up, so canvas
      // points start from its bottom-left corner.
      canvas->setLocalPosition({540, 960, 0});
      canvas->addComponent<Canvas>();
      canvas->addComponent<Image>();  // the whole canvas is a target
      canvas->addComponent<Recorder>()->log = &log;
      canvas->addComponent<Pauses>()->log = &log;
      canvas->addComponent<BackCounter>()->log = &log;
    });
    rt.loadSceneAsync("s");
    // The load is only asked for above; this step carries it out, so the targets exist before the
    // first event.
    step();
  }
  // A window of w × h points drawn at scale times as many pixels.
  static sdl::InputSpace space(int w, int h, int scale = 1) {
    // The window's size stays in points while the viewport is fitted in pixels. At scale 2, a
    // window of 540 × 960 points has a viewport fitted to 1080 × 1920 pixels.
    return {w, h, sdl::Viewport::fit(w * scale, h * scale)};
  }
};

TEST_F(InputTest, WindowPointsMapToCanvasPointsWithYUp) {
  struct Case {
    int w, h, dpi;
    Vec2 point, canvas;
  };
  // Worked through for the bars: in 1080 × 960 the canvas is drawn 540 wide at half size, leaving
  // 270 on each side, so x 270 gives (270 - 270) × 2 = 0. For high DPI, point 54,96 is pixel
  // 108,192, and y is turned over: 1920 - 192 = 1728.
  const std::vector<Case> cases = {
      {540, 960, 1, {0, 0}, {0, 1920}},       // top-left corner
      {540, 960, 1, {270, 480}, {540, 960}},  // centre
      {540, 960, 1, {540, 960}, {1080, 0}},   // bottom-right corner
      {540, 960, 2, {270, 480}, {540, 960}},  // high DPI: points, not pixels
      {540, 960, 2, {54, 96}, {108, 1728}},
      {1080, 960, 1, {270, 0}, {0, 1920}},  // bars of 270 left and right
      {1080, 960, 1, {540, 480}, {540, 960}},
      {540, 1200, 1, {0, 120}, {0, 1920}},  // bars of 120 above and below
      {540, 1200, 1, {540, 1080}, {1080, 0}},
  };
  for (const Case& c : cases) {
    const Vec2 got = space(c.w, c.h, c.dpi).windowToCanvas(c.point);
    EXPECT_NEAR(got.x, c.canvas.x, 0.01) << c.w << "x" << c.h << " @" << c.dpi;
    EXPECT_NEAR(got.y, c.canvas.y, 0.01) << c.w << "x" << c.h << " @" << c.dpi;
  }
  // The fractions cover the whole window, bars included: 0.5 × 1080 is 540, and (540 - 270) × 2 =
  // 540; 0.25 × 960 is 240, and 1920 - 480 = 1440.
  const Vec2 touch = space(1080, 960).touchToCanvas(0.5f, 0.25f);
  EXPECT_NEAR(touch.x, 540, 0.01);
  EXPECT_NEAR(touch.y, 1440, 0.01);
}

TEST_F(InputTest, TheMouseDrivesTheMousePointerAndPressesOnTheBarsAreIgnored) {
  const auto s = space(1080, 960);                                  // canvas pixels 270..810
  input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 480), rt, s);  // left bar
  input.handle(mouseMotion(120, 480), rt, s);
  input.handle(mouseButton(SDL_MOUSEBUTTONUP, 100, 480), rt, s);
  // The message is evaluated only when the check fails, so front is never called on an empty log.
  EXPECT_TRUE(log.empty()) << log.front();

  input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 540, 480), rt, s);
  input.handle(mouseMotion(600, 480), rt, s);
  // A press on the canvas is followed onto the bars until it is released.
  input.handle(mouseMotion(900, 480), rt, s);
  input.handle(mouseButton(SDL_MOUSEBUTTONUP, 900, 480), rt, s);
  // The mouse is pointer -1. Window x 900 maps to (900 - 270) × 2 = 1260, past the canvas's width
  // of 1080: positions are not clamped while a press is followed.
  EXPECT_EQ(log, (std::vector<std::string>{"down -1 540,960", "drag -1 660,960", "drag -1 1260,960",
                                           "up -1 1260,960"}));
}

TEST_F(InputTest, MouseEventsMadeFromTouchesAreDropped) {
  // This window has no bars and the point is its centre, so only the device id can be the reason
  // for dropping the press.
  const auto s = space(540, 960);
  input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 270, 480, SDL_TOUCH_MOUSEID), rt, s);
  input.handle(mouseButton(SDL_MOUSEBUTTONUP, 270, 480, SDL_TOUCH_MOUSEID), rt, s);
  EXPECT_TRUE(log.empty());
}

TEST_F(InputTest, FingersBecomePointerIdsFromZero) {
  const auto s = space(540, 960);
  // SDL's finger ids can be any number, so they are mapped to small ones: 7001 becomes 0 and 9123
  // becomes 1.
  input.handle(finger(SDL_FINGERDOWN, 7001, 0.5f, 0.5f), rt, s);
  input.handle(finger(SDL_FINGERDOWN, 9123, 0.25f, 0.75f), rt, s);
  input.handle(finger(SDL_FINGERUP, 7001, 0.5f, 0.5f), rt, s);
  // The freed id is given to the next finger.
  input.handle(finger(SDL_FINGERDOWN, 55, 0.1f, 0.1f), rt, s);
  // Finger 9123 still has id 1, although id 0 has been freed and given out again in between.
  input.handle(finger(SDL_FINGERUP, 9123, 0.25f, 0.75f), rt, s);
  input.handle(finger(SDL_FINGERUP, 55, 0.1f, 0.1f), rt, s);
  EXPECT_EQ(log, (std::vector<std::string>{"down 0 540,960", "down 1 270,480", "up 0 540,960",
                                           "down 0 108,1728", "up 1 270,480", "up 0 108,1728"}));
  log.clear();
  // A finger put down on a bar is never followed.
  const auto barred = space(1080, 960);
  // 0.1 × 1080 is 108, inside the left bar of 270. The later move to the centre must not turn into
  // a press or a drag.
  input.handle(finger(SDL_FINGERDOWN, 1, 0.1f, 0.5f), rt, barred);
  input.handle(finger(SDL_FINGERMOTION, 1, 0.5f, 0.5f), rt, barred);
  input.handle(finger(SDL_FINGERUP, 1, 0.5f, 0.5f), rt, barred);
  EXPECT_TRUE(log.empty());
}

TEST_F(InputTest, MinimisingAndTheBackgroundPauseOncePerTransition) {
  const auto s = space(540, 960);
  // Being minimised and being in the background both pause. Four such events in a row must still
  // give a single "pause".
  input.handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED), rt, s);
  input.handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED), rt, s);
  input.handle(appEvent(SDL_APP_WILLENTERBACKGROUND), rt, s);
  input.handle(appEvent(SDL_APP_DIDENTERBACKGROUND), rt, s);
  EXPECT_TRUE(rt.applicationPaused());
  // Still in the background: restoring the window alone does not resume.
  input.handle(windowEvent(SDL_WINDOWEVENT_RESTORED), rt, s);
  EXPECT_TRUE(input.paused());
  // The window has already been restored, so coming to the foreground lifts the last reason to
  // pause. The second restore after it must not log another "resume".
  input.handle(appEvent(SDL_APP_DIDENTERFOREGROUND), rt, s);
  input.handle(windowEvent(SDL_WINDOWEVENT_RESTORED), rt, s);
  EXPECT_FALSE(rt.applicationPaused());
  input.handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED), rt, s);
  // Maximising ends the minimised state just as restoring does.
  input.handle(windowEvent(SDL_WINDOWEVENT_MAXIMIZED), rt, s);
  EXPECT_EQ(log, (std::vector<std::string>{"pause", "resume", "pause", "resume"}));
  // Other window events are not input's.
  EXPECT_FALSE(input.handle(windowEvent(SDL_WINDOWEVENT_RESIZED), rt, s));
}

TEST_F(InputTest, EscapeAndThePhonesBackKeyAreTheBackKeyOncePerPress) {
  const auto s = space(540, 960);
  EXPECT_TRUE(input.handle(key(SDLK_ESCAPE), rt, s));
  // A repeat counts as handled but does nothing, so three handled key events leave only two "back"
  // entries.
  EXPECT_TRUE(input.handle(key(SDLK_ESCAPE, true), rt, s)) << "held: no second press";
  EXPECT_TRUE(input.handle(key(SDLK_AC_BACK), rt, s));
  EXPECT_FALSE(input.handle(key(SDLK_a), rt, s)) << "other keys are not input's";
  EXPECT_EQ(log, (std::vector<std::string>{"back", "back"}));
}

}  // namespace
