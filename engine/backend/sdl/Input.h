#pragma once
// Window events for the runtime: mouse and touch as pointer events in canvas coordinates
// (presses on the bars ignored), Escape and a phone's Back key as the Back key, and
// pause/resume when the window is minimised or the app goes to the background.
#include <SDL2/SDL_events.h>

#include <map>
#include <set>

#include "engine/backend/sdl/Viewport.h"

namespace eng {
class Runtime;
}

namespace eng::sdl {

// Window size in points (what mouse events use) and the drawing's viewport in pixels; they
// differ on high-DPI screens.
struct InputSpace {
  int windowWidth = 1, windowHeight = 1;
  Viewport viewport;

  Vec2 windowToCanvas(Vec2 point) const;
  // Touch positions come normalised to the window (0..1).
  Vec2 touchToCanvas(float x, float y) const;
};

class Input {
 public:
  // True when the event was a pointer, Back or pause event (handled); false for anything else.
  bool handle(const SDL_Event& e, Runtime& rt, const InputSpace& space);
  bool paused() const { return minimized_ || background_; }

 private:
  void press(Runtime& rt, int id, Vec2 at);
  void move(Runtime& rt, int id, Vec2 at);
  void release(Runtime& rt, int id, Vec2 at);
  void setPauseReason(Runtime& rt, bool& reason, bool on);

  std::set<int> down_;                   // pointers pressed on the canvas
  std::map<SDL_FingerID, int> fingers_;  // SDL's finger ids to pointer ids from 0
  bool minimized_ = false, background_ = false;
};

}  // namespace eng::sdl
