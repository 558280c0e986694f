#pragma once
// A scroll view: dragging moves `content` inside the viewport (this object's rectangle).
// Normalized position: x 0 = left edge, 1 = right; y 1 = top, 0 = bottom.
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class ScrollView : public ComponentT<ScrollView>, public IBeginDragHandler, public IDragHandler,
                   public IEndDragHandler {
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
  void onEndDrag(PointerEventData& e) override;
};

}  // namespace eng
