/*
 * Flattens the object trees into one list of graphics in drawing order and walks it backwards, so
 * what is drawn on top is also hit first. The object hit is where an upward search for a handler
 * starts, and the event goes to the matching components found there. State kept per pointer id
 * links a press to the moves and the release that follow it. Handlers run in the middle of these
 * methods and may change the scene or send more input, so components are rechecked just before
 * they are called.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"

namespace eng {

namespace {

bool live(const Object* o) {
  return o && o->activeInHierarchy() && !o->destroyQueued();
}

// An object counts when one usable component implements at least one of the listed interfaces; the
// cast goes sideways from Component to an interface it does not derive from.
template <class... I>
bool handles(const Object* o) {
  if (!live(o)) return false;
  for (auto& c : o->components())
    if (c->isActiveAndEnabled() && (... || (dynamic_cast<I*>(c.get()) != nullptr))) return true;
  return false;
}

// The first object from `from` upwards with a handler of any of the interfaces.
template <class... I>
Object* bubble(Object* from) {
  for (Object* o = from; o; o = o->parent())
    if (handles<I...>(o)) return o;
  return nullptr;
}

// Calls every active, enabled handler of I on the object. The list is taken first: a handler
// may add or destroy components, or deactivate the object.
template <class I, class Call>
void send(Object* target, Call call) {
  if (!live(target)) return;
  std::vector<Ref<Component>> list;
  for (auto& c : target->components())
    if (dynamic_cast<I*>(c.get())) list.emplace_back(c.get());
  // An earlier handler may have destroyed or disabled a later one, so each is looked up and tested
  // again here.
  for (auto& ref : list)
    if (Component* c = ref.get(); c && c->isActiveAndEnabled()) call(*dynamic_cast<I*>(c));
}

// Appends parents before their children, so children draw on top. The order is passed by value: a
// canvas changes it for its own subtree and leaves its siblings alone.
void collect(Object* o, int order, bool inCanvas, std::vector<std::pair<int, Graphic*>>& out) {
  if (!live(o)) return;
  if (auto* canvas = o->getComponent<Canvas>(); canvas && canvas->enabled()) {
    if (!inCanvas || canvas->overrideSorting) order = canvas->sortingOrder;
    inCanvas = true;
  }
  for (auto& c : o->components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isActiveAndEnabled())
      out.emplace_back(order, g);
  for (Object* ch : o->children()) collect(ch, order, inCanvas, out);
}

}  // namespace

std::vector<Graphic*> collectDrawList(Runtime& rt) {
  std::vector<std::pair<int, Graphic*>> items;
  for (Object* root : rt.allRoots()) collect(root, 0, false, items);
  // The sort must be stable to keep hierarchy order among equals: A at 0, B at 5, C at 0 becomes
  // A, C, B.
  std::stable_sort(items.begin(), items.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::vector<Graphic*> out;
  out.reserve(items.size());
  for (auto& [order, g] : items) out.push_back(g);
  return out;
}

// The search starts at the parent, so a scroll view does not clip its own graphics. On false, min
// and max are left unset.
bool viewportClip(const Object& o, Vec2& min, Vec2& max) {
  bool clipped = false;
  for (const Object* p = o.parent(); p; p = p->parent()) {
    auto* view = p->getComponent<ScrollView>();
    if (!view || !view->isActiveAndEnabled()) continue;
    Vec2 lo, hi;
    p->worldRect(lo, hi);
    // Viewports that do not overlap give an inverted range: x 0..100 with 200..300 yields min 200,
    // max 100, and no point passes the test in raycast.
    if (clipped) {
      lo = {std::max(lo.x, min.x), std::max(lo.y, min.y)};
      hi = {std::min(hi.x, max.x), std::min(hi.y, max.y)};
    }
    min = lo, max = hi, clipped = true;
  }
  return clipped;
}

EventSystem::EventSystem(Runtime& rt) : rt_(rt) {}

Object* EventSystem::raycast(Vec2 position) const {
  auto list = collectDrawList(rt_);
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    Graphic* g = *it;
    Object* o = g->object();
    if (!g->raycastTarget || !o->containsWorldPoint(position)) continue;
    Vec2 min, max;
    if (viewportClip(*o, min, max) &&
        (position.x < min.x || position.x > max.x || position.y < min.y || position.y > max.y))
      continue;
    return o;
  }
  return nullptr;
}

EventSystem::Pointer& EventSystem::pointer(int id) {
  Pointer& p = pointers_[id];
  // The id is written each time because a new entry starts with the default 0.
  p.data.pointerId = id;
  return p;
}

// The delta must be taken before the position is overwritten: from 100 to 130 gives 30.
void EventSystem::moveTo(Pointer& p, Vec2 position) {
  p.data.delta = position - p.data.position;
  p.data.position = position;
  p.data.pointerCurrentRaycast = raycast(position);
}

void EventSystem::setHovered(Pointer& p, Object* hit) {
  Object* next = bubble<IPointerEnterHandler, IPointerExitHandler>(hit);
  Object* prev = p.hovered.get();
  // Moving between children of the same handler sends nothing.
  if (next == prev) return;
  // Stored before sending, so input sent from a handler compares against the new target.
  p.hovered = next;
  send<IPointerExitHandler>(prev, [&](auto& h) { h.onPointerExit(p.data); });
  send<IPointerEnterHandler>(next, [&](auto& h) { h.onPointerEnter(p.data); });
}

void EventSystem::pointerDown(Vec2 position, int pointerId) {
  Pointer& p = pointer(pointerId);
  if (p.down) pointerUp(p.data.position, pointerId);  // the release was lost (focus change)
  // The hover lies outside the data and survives this reset, so the object left behind still gets
  // its exit event.
  p.data = {};
  p.data.pointerId = pointerId;
  p.data.position = p.data.pressPosition = position;
  Object* hit = raycast(position);
  p.data.pointerCurrentRaycast = hit;
  setHovered(p, hit);

  p.down = true;
  p.pressHit = hit;
  Object* downTarget = bubble<IPointerDownHandler>(hit);
  Object* clickTarget = bubble<IPointerClickHandler>(hit);
  p.clickTarget = clickTarget;
  p.data.pointerPress = downTarget ? downTarget : clickTarget;
  send<IPointerDownHandler>(downTarget, [&](auto& h) { h.onPointerDown(p.data); });
}

void EventSystem::pointerMove(Vec2 position, int pointerId) {
  Pointer& p = pointer(pointerId);
  moveTo(p, position);
  setHovered(p, p.data.pointerCurrentRaycast.get());
  if (!p.down) return;
  if (!p.data.dragging) {
    Vec2 d = position - p.data.pressPosition;
    // The straight distance from the press counts, not the path travelled. With 16, an offset of
    // (12, 9) is 15 and stays a tap; (12, 16) is 20 and starts a drag.
    if (std::hypot(d.x, d.y) <= dragThreshold) return;
    Object* target = bubble<IBeginDragHandler, IDragHandler>(p.pressHit.get());
    // With no drag handler the flag stays false, so the release can still click however far the
    // pointer went.
    if (!target) return;
    p.data.pointerDrag = target;
    p.data.dragging = true;
    send<IBeginDragHandler>(target, [&](auto& h) { h.onBeginDrag(p.data); });
  }
  send<IDragHandler>(p.data.pointerDrag.get(), [&](auto& h) { h.onDrag(p.data); });
}

void EventSystem::pointerUp(Vec2 position, int pointerId) {
  Pointer& p = pointer(pointerId);
  moveTo(p, position);
  if (!p.down) {
    setHovered(p, pointerId == kMouse ? p.data.pointerCurrentRaycast.get() : nullptr);
    return;
  }
  // The press is over before any handler runs, so that a handler may start a new one; the
  // handlers see this copy.
  PointerEventData e = p.data;
  ObjectRef pressHit = p.pressHit, clickTarget = p.clickTarget;
  p.down = false;
  p.pressHit.reset();
  p.clickTarget.reset();
  p.data.pointerPress.reset();
  p.data.pointerDrag.reset();
  p.data.dragging = false;

  send<IPointerUpHandler>(bubble<IPointerUpHandler>(pressHit.get()),
                          [&](auto& h) { h.onPointerUp(e); });
  Object* hit = e.pointerCurrentRaycast.get();
  if (!e.dragging) {
    Object* c = clickTarget.get();
    // Comparing handlers rather than the objects hit lets a press on a button's icon and a release
    // on its text count as a click.
    if (c && bubble<IPointerClickHandler>(hit) == c)
      send<IPointerClickHandler>(c, [&](auto& h) { h.onPointerClick(e); });
  } else if (e.pointerDrag) {
    // The drop goes to what lies under the pointer, which is why a dragged icon must be
    // transparent to hit tests. A drag whose object is gone has nothing to drop.
    send<IDropHandler>(bubble<IDropHandler>(hit), [&](auto& h) { h.onDrop(e); });
    send<IEndDragHandler>(e.pointerDrag.get(), [&](auto& h) { h.onEndDrag(e); });
  }
  setHovered(p, pointerId == kMouse ? e.pointerCurrentRaycast.get() : nullptr);
}

bool EventSystem::back() {
  const auto list = collectDrawList(rt_);
  // Graphics under a common parent reach the same handlers again; the set keeps those from being
  // asked twice.
  std::set<const Component*> asked;
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    for (Object* o = (*it)->object(); o; o = o->parent()) {
      if (!live(o)) continue;
      std::vector<Ref<Component>> handlers;
      for (auto& c : o->components())
        if (dynamic_cast<IBackHandler*>(c.get()) && asked.insert(c.get()).second)
          handlers.emplace_back(c.get());
      for (auto& ref : handlers)
        if (Component* c = ref.get(); c && c->isActiveAndEnabled())
          if (dynamic_cast<IBackHandler*>(c)->onBack()) return true;
    }
  }
  return false;
}

void EventSystem::clearCurrent() {
  for (auto& [id, p] : pointers_) {
    // Entries are reset in place, not erased, because a method further up the call stack may still
    // hold a reference to one while its handler runs.
    p = Pointer{};
    p.data.pointerId = id;
  }
}

}  // namespace eng
