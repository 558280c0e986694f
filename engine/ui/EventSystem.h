#pragma once
// Turns pointer input (mouse or touch, in reference canvas coordinates) into pointer events:
// press, release, click, drag start/move/end, drop and enter/leave, delivered to the topmost
// raycast target under the pointer and bubbling up to the nearest handler.
//
//   auto& es = runtime.service<EventSystem>();
//   es.pointerDown({540, 960}); es.pointerMove({600, 900}); es.pointerUp({600, 900});
//
// Each event goes to the first object, from the one hit upwards through its parents, that has an
// active, enabled component implementing the event's interface; every such component on that
// object receives it.
//   - press: the nearest down handler; release: the nearest up handler of the object pressed;
//   - click: on release, when no drag started and the release bubbles to the same click handler
//     as the press;
//   - drag: once the pointer is farther than dragThreshold from where it was pressed, to the
//     nearest begin-drag or drag handler of the object pressed: begin drag, then a drag move for
//     every movement (the first one right after the begin), all to that object; on release a
//     drop to the nearest drop handler under the pointer, then end drag;
//   - enter/leave: to the nearest enter or leave handler, when the one under the pointer changes
//     (moves, presses, releases); a touch leaves everything when it is lifted, the mouse stays.
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class Runtime;
class Graphic;
class Object;

// Graphics in drawing order (first drawn first): objects in hierarchy order across all roots;
// a root canvas, or a nested one with overrideSorting, draws its subtree at its sortingOrder,
// lower orders first and equal ones in hierarchy order. Only active objects with enabled
// graphics. The renderer draws this list.
std::vector<Graphic*> collectDrawList(Runtime& rt);

// The part of the screen where the object shows: the intersection of the viewports of the scroll
// views above it. False when nothing clips it. Content outside is neither drawn nor hit.
bool viewportClip(const Object& o, Vec2& min, Vec2& max);

class EventSystem {
 public:
  // The pointer id of the mouse; touches use their finger index from 0.
  static constexpr int kMouse = -1;

  explicit EventSystem(Runtime& rt);
  // Movement up to this many reference units is a tap, not a drag.
  float dragThreshold = 16;

  void pointerDown(Vec2 position, int pointerId = 0);
  void pointerMove(Vec2 position, int pointerId = 0);
  void pointerUp(Vec2 position, int pointerId = 0);
  // The Back key: offered to the back handlers of what is drawn, from the topmost drawing
  // down, each object's own handlers and then its parents', each handler once, until one acts.
  // False when none did.
  bool back();
  // Forgets presses, drags and hover without sending anything (a scene change under the
  // pointer).
  void clearCurrent();
  // The topmost raycast target under the point, or nullptr.
  Object* raycast(Vec2 position) const;

 private:
  struct Pointer {
    bool down = false;
    PointerEventData data;
    ObjectRef pressHit;     // the raycast target under the press
    ObjectRef clickTarget;  // the click handler of the press
    ObjectRef hovered;      // the enter/leave handler under the pointer
  };
  // Map nodes stay put, so a handler may send further pointer input while one is delivered.
  Pointer& pointer(int id);
  void moveTo(Pointer& p, Vec2 position);
  void setHovered(Pointer& p, Object* hit);
  Runtime& rt_;
  std::map<int, Pointer> pointers_;
};

}  // namespace eng
