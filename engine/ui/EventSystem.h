#pragma once
// Turns pointer input (mouse or touch, in reference canvas coordinates) into pointer events:
// press, release, click, drag start/move/end, drop and enter/leave, delivered to the topmost
// raycast target under the pointer and bubbling up to the nearest handler.
//
//   auto& es = runtime.service<EventSystem>();
//   es.pointerDown({540, 960}); es.pointerMove({600, 900}); es.pointerUp({600, 900});
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class Runtime;
class Graphic;
class Object;

// Graphics in drawing order (first drawn first): canvases by sorting order, then hierarchy
// order; only active objects with enabled graphics. The renderer draws this list.
std::vector<Graphic*> collectDrawList(Runtime& rt);

class EventSystem {
 public:
  explicit EventSystem(Runtime& rt);
  // Movement below this many reference units is a tap, not a drag.
  float dragThreshold = 16;

  void pointerDown(Vec2 position, int pointerId = 0);
  void pointerMove(Vec2 position, int pointerId = 0);
  void pointerUp(Vec2 position, int pointerId = 0);
  // Forgets presses, drags and hover (a scene change under the pointer).
  void clearCurrent();
  // The topmost raycast target under the point, or nullptr.
  Object* raycast(Vec2 position) const;

 private:
  struct Pointer {
    int id = 0;
    bool down = false;
    PointerEventData data;
    ObjectRef hovered;
  };
  Pointer& pointer(int id);
  Runtime& rt_;
  std::vector<Pointer> pointers_;
};

}  // namespace eng
