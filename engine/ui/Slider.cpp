/*
 * Keeps one stored number, reads it through the current range, and mirrors it in the anchors of
 * the fill and handle. Pointer events become a fraction of the rectangle's width, then a value,
 * and end in setValue, which stores, lays out and notifies in that order.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"

namespace eng {

float Slider::constrain(float v) const {
  // Sorting the ends lets minValue exceed maxValue: std::clamp needs its low bound first.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::value() const {
  return constrain(value_);
}

void Slider::setValue(float v) {
  if (std::isnan(v)) return;
  float next = constrain(v);
  // Compares with the constrained reading, so setting what value() already returns stays silent
  // even if the range has changed since.
  if (next == value()) return;
  value_ = next;
  // Runs before the event, so listeners find the fill and handle already moved.
  layout();
  onValueChanged.invoke();
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  return (value() - minValue) / (maxValue - minValue);
}

void Slider::setNormalizedValue(float t) {
  setValue(lerp(minValue, maxValue, std::clamp(t, 0.0f, 1.0f)));
}

void Slider::onPointerDown(PointerEventData& e) {
  setFromPointer(e.position);
}
void Slider::onBeginDrag(PointerEventData& e) {
  setFromPointer(e.position);
}
void Slider::onDrag(PointerEventData& e) {
  setFromPointer(e.position);
}

void Slider::setFromPointer(Vec2 worldPos) {
  if (!interactable || !object()) return;
  Vec2 min, max;
  object()->worldRect(min, max);
  // A rectangle without width would divide by zero below.
  if (max.x <= min.x) return;
  // For a rectangle from x 100 to 300, a pointer at 150 gives 0.25; past either edge the fraction
  // is clamped to that end.
  setNormalizedValue((worldPos.x - min.x) / (max.x - min.x));
}

void Slider::layout() {
  float t = normalizedValue();
  if (Object* fill = fillRect.get()) {
    fill->setAnchors({0, fill->anchorMin().y}, {t, fill->anchorMax().y});
  }
  if (Object* handle = handleRect.get()) {
    handle->setAnchors({t, handle->anchorMin().y}, {t, handle->anchorMax().y});
  }
}

}  // namespace eng
