#pragma once
// A horizontal slider: pressing or dragging sets the value from the pointer's x in the rectangle.
#include <functional>

#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class Slider : public ComponentT<Slider>, public IPointerDownHandler, public IDragHandler,
               public IBeginDragHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  float value() const { return value_; }
  void setValue(float v);  // clamped (and rounded with wholeNumbers); fires onValueChanged on change
  float normalizedValue() const;
  void setNormalizedValue(float t);
  Event onValueChanged;
  // The fill bar and the handle, moved to show the value (optional).
  ObjectRef fillRect;
  ObjectRef handleRect;

  void onPointerDown(PointerEventData& e) override;
  void onBeginDrag(PointerEventData& e) override;
  void onDrag(PointerEventData& e) override;

 private:
  void setFromPointer(Vec2 worldPos);
  void layout();
  float value_ = 0;
};

}  // namespace eng
