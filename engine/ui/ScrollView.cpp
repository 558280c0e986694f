/*
 * Converts between where the content rectangle lies in the world and a 0..1 scroll position, and
 * moves the content by either. Reads and writes start from freshly measured world rectangles, so
 * no scroll offset is stored that could go stale when something is resized. A drag places the
 * content freely, then passes the resulting reading through the setter, whose clamp is what
 * enforces the limits.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace eng {

namespace {

struct Extents {
  Vec2 viewMin, viewMax, contentMin, contentMax;
  // How far the content exceeds the viewport on each axis. Zero or less means it fits, and callers
  // must test for that before dividing by it.
  Vec2 hidden() const {
    return {(contentMax.x - contentMin.x) - (viewMax.x - viewMin.x),
            (contentMax.y - contentMin.y) - (viewMax.y - viewMin.y)};
  }
};

bool extents(const Object* view, const Object* content, Extents& e) {
  if (!view || !content) return false;
  view->worldRect(e.viewMin, e.viewMax);
  content->worldRect(e.contentMin, e.contentMax);
  return true;
}

}  // namespace

Vec2 ScrollView::normalizedPosition() const {
  Extents e;
  if (!extents(object(), content.get(), e)) return {0, 1};
  Vec2 h = e.hidden();
  float x = h.x > 0 ? (e.viewMin.x - e.contentMin.x) / h.x : 0;
  // Content that fits reads 1, its top edge shown, which also avoids dividing by zero.
  float y = h.y > 0 ? (e.viewMin.y - e.contentMin.y) / h.y : 1;
  return {x, y};
}

void ScrollView::setNormalizedPosition(Vec2 p) {
  Object* c = content.get();
  Extents e;
  if (!extents(object(), c, e)) return;
  Vec2 h = e.hidden();
  p = {std::clamp(p.x, 0.0f, 1.0f), std::clamp(p.y, 0.0f, 1.0f)};
  // Where the content's bottom-left corner goes; content that fits stays where it is.
  float minX = h.x > 0 ? e.viewMin.x - p.x * h.x : e.contentMin.x;
  // The reading solved for the content's corner. With the viewport's bottom at 0 and 200 hidden,
  // p.y 0.5 puts the content's bottom at -100, and reading that back gives 100 / 200 = 0.5.
  float minY = h.y > 0 ? e.viewMin.y - p.y * h.y : e.contentMin.y;
  Vec3 wp = c->worldPosition();
  // Moves by the corner's difference, not to the corner itself, so it works wherever the object's
  // own position lies within its rectangle.
  c->setWorldPosition({wp.x + (minX - e.contentMin.x), wp.y + (minY - e.contentMin.y), wp.z});
}

void ScrollView::setVerticalNormalizedPosition(float y) {
  setNormalizedPosition({normalizedPosition().x, y});
}

void ScrollView::setHorizontalNormalizedPosition(float x) {
  setNormalizedPosition({x, normalizedPosition().y});
}

void ScrollView::onBeginDrag(PointerEventData& e) {
  dragStartPointer_ = e.position;
  if (Object* c = content.get()) dragStartContent_ = c->worldPosition().xy();
}

void ScrollView::onDrag(PointerEventData& e) {
  Object* c = content.get();
  Extents ex;
  if (!extents(object(), c, ex)) return;
  Vec2 h = ex.hidden(), move = e.position - dragStartPointer_;
  Vec3 wp = c->worldPosition();
  // Measured from the drag's start rather than added up per event, so a pointer that overshoots an
  // edge must come back the same distance before the content follows again.
  if (horizontal && h.x > 0) wp.x = dragStartContent_.x + move.x;
  if (vertical && h.y > 0) wp.y = dragStartContent_.y + move.y;
  c->setWorldPosition(wp);
  // Hold the content inside its limits (the reading is unclamped past an edge).
  setNormalizedPosition(normalizedPosition());
}

}  // namespace eng
