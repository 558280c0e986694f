#pragma once
// Pointer events. A component receives an event by implementing the matching interface; the
// event goes to the nearest object, from the one hit upwards, that has such a component
// (EventSystem.h tells which object each event starts from).
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class Object;

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;  // reference canvas coordinates, y up
  Vec2 delta;     // movement since the last event
  Vec2 pressPosition;
  ObjectRef pointerPress;  // the press handler, or the click handler when none takes presses
  ObjectRef pointerDrag;   // the object that received the drag start
  ObjectRef pointerCurrentRaycast;  // the topmost raycast target under the pointer
  bool dragging = false;
};

struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void onPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void onPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void onPointerClick(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void onBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void onDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void onEndDrag(PointerEventData& e) = 0;
};
struct IDropHandler {
  virtual ~IDropHandler() = default;
  virtual void onDrop(PointerEventData& e) = 0;
};
struct IPointerEnterHandler {
  virtual ~IPointerEnterHandler() = default;
  virtual void onPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
  virtual ~IPointerExitHandler() = default;
  virtual void onPointerExit(PointerEventData& e) = 0;
};
// The Back key (Escape, a phone's Back): true when the handler acted on it, which ends it.
struct IBackHandler {
  virtual ~IBackHandler() = default;
  virtual bool onBack() = 0;
};

}  // namespace eng
