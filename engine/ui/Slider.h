#pragma once
// A horizontal slider: pressing or dragging sets the value from the pointer's x within the
// slider's rectangle (left edge = minValue, right edge = maxValue).
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class Slider : public ComponentT<Slider>,
               public IPointerDownHandler,
               public IBeginDragHandler,
               public IDragHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  // The value within [minValue, maxValue] (rounded with wholeNumbers), also after the range
  // has been changed.
  float value() const;
  // Clamps (and rounds with wholeNumbers); fires onValueChanged when the value changes.
  void setValue(float v);
  float normalizedValue() const;
  void setNormalizedValue(float t);
  Event onValueChanged;
  // The fill bar and the handle, whose anchors are moved to show the value (optional).
  ObjectRef fillRect;
  ObjectRef handleRect;

  void awake() override { layout(); }
  void onPointerDown(PointerEventData& e) override;
  void onBeginDrag(PointerEventData& e) override;
  void onDrag(PointerEventData& e) override;

 private:
  float constrain(float v) const;
  void setFromPointer(Vec2 worldPos);
  void layout();
  float value_ = 0;
};

}  // namespace eng
