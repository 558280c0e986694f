/*
 * Translates SDL events into pointer, Back and pause calls on the runtime. Positions are first
 * converted to canvas coordinates, then pass through press, move and release, which share the set
 * of pointers held down so that a release counts only after an accepted press. Fingers are also
 * mapped to small pointer ids for as long as they touch. Minimising and backgrounding are tracked
 * separately and combined into one paused state.
 */
#include "engine/backend/sdl/Input.h"

#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"

namespace eng::sdl {

Vec2 InputSpace::windowToCanvas(Vec2 point) const {
  // Scales points to output pixels: in a window 800 points wide with 1600 pixels of output, x =
  // 100 becomes 200. A width of zero is taken as 1 to avoid dividing by it.
  const float sx = float(viewport.outputWidth) / float(windowWidth > 0 ? windowWidth : 1);
  const float sy = float(viewport.outputHeight) / float(windowHeight > 0 ? windowHeight : 1);
  return viewport.toCanvas({point.x * sx, point.y * sy});
}

Vec2 InputSpace::touchToCanvas(float x, float y) const {
  return viewport.toCanvas({x * float(viewport.outputWidth), y * float(viewport.outputHeight)});
}

void Input::press(Runtime& rt, int id, Vec2 at) {
  // A press refused here never enters the set, so its release is dropped as well.
  if (!Viewport::onCanvas(at)) return;
  down_.insert(id);
  rt.service<EventSystem>().pointerDown(at, id);
}

void Input::move(Runtime& rt, int id, Vec2 at) {
  // A press that began on the canvas is followed wherever it goes; hovering only over it.
  if (down_.contains(id) || (id == EventSystem::kMouse && Viewport::onCanvas(at)))
    rt.service<EventSystem>().pointerMove(at, id);
}

void Input::release(Runtime& rt, int id, Vec2 at) {
  if (down_.erase(id) == 0) return;
  rt.service<EventSystem>().pointerUp(at, id);
}

void Input::setPauseReason(Runtime& rt, bool& reason, bool on) {
  // The runtime hears only of changes in the combined state: if the app is minimised and then sent
  // to the background, it is paused once, and resumes when both reasons are gone.
  const bool before = paused();
  reason = on;
  if (paused() != before) rt.setApplicationPaused(paused());
}

bool Input::handle(const SDL_Event& e, Runtime& rt, const InputSpace& space) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches come as finger events; a mouse event made from one would be a second tap.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
      if (e.type == SDL_MOUSEBUTTONDOWN)
        press(rt, EventSystem::kMouse,
              space.windowToCanvas({float(e.button.x), float(e.button.y)}));
      else
        release(rt, EventSystem::kMouse,
                space.windowToCanvas({float(e.button.x), float(e.button.y)}));
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
      move(rt, EventSystem::kMouse, space.windowToCanvas({float(e.motion.x), float(e.motion.y)}));
      return true;
    case SDL_FINGERDOWN: {
      int id = 0;
      // With ids 0 and 2 in use, the next finger gets 1.
      while (true) {  // the lowest free pointer id
        bool taken = false;
        for (auto& [finger, used] : fingers_) taken = taken || used == id;
        if (!taken) break;
        ++id;
      }
      const Vec2 at = space.touchToCanvas(e.tfinger.x, e.tfinger.y);
      // Checked before the finger is registered, so one that lands on the bars takes up no id.
      if (!Viewport::onCanvas(at)) return true;
      fingers_[e.tfinger.fingerId] = id;
      press(rt, id, at);
      return true;
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      auto it = fingers_.find(e.tfinger.fingerId);
      // The finger went down off the canvas, so its later events are swallowed.
      if (it == fingers_.end()) return true;
      const Vec2 at = space.touchToCanvas(e.tfinger.x, e.tfinger.y);
      if (e.type == SDL_FINGERMOTION) {
        move(rt, it->second, at);
      } else {
        // The release needs the id, so the entry is erased after it; the id is then free for
        // another finger.
        release(rt, it->second, at);
        fingers_.erase(it);
      }
      return true;
    }
    case SDL_KEYDOWN:
      if (e.key.keysym.sym != SDLK_ESCAPE && e.key.keysym.sym != SDLK_AC_BACK) return false;
      // Escape on a keyboard, Back on a phone; a held key presses once.
      if (!e.key.repeat) rt.service<EventSystem>().back();
      return true;
    // Both events may arrive for one switch; the second changes nothing.
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      setPauseReason(rt, background_, true);
      return true;
    case SDL_APP_DIDENTERFOREGROUND:
      setPauseReason(rt, background_, false);
      return true;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        setPauseReason(rt, minimized_, true);
        return true;
      }
      // Back from the task bar: restored, or straight to maximised.
      if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
          e.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
        setPauseReason(rt, minimized_, false);
        return true;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace eng::sdl
