#pragma once
// A scroll view: this object's rectangle is the viewport, `content` a rectangle inside it
// (usually larger). Dragging moves the content with the pointer, held so that it never uncovers
// the viewport. Normalized position: x 0 = left edge shown, 1 = right edge; y 1 = top edge
// shown, 0 = bottom edge. Along an axis where the content is no larger than the viewport
// nothing moves, and the reading is y 1 (x 0).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class ScrollView : public ComponentT<ScrollView>, public IBeginDragHandler, public IDragHandler {
 public:
  ObjectRef content;
  bool horizontal = false;
  bool vertical = true;
  Vec2 normalizedPosition() const;
  void setNormalizedPosition(Vec2 p);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void setVerticalNormalizedPosition(float y);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void setHorizontalNormalizedPosition(float x);

  void onBeginDrag(PointerEventData& e) override;
  void onDrag(PointerEventData& e) override;

 private:
  Vec2 dragStartPointer_;
  Vec2 dragStartContent_;  // the content's world position when the drag began
};

}  // namespace eng
