/*
 * Keeps the object tree, its active state and its transforms. Moving an object hands its owning
 * pointer from one list to another (a parent's children, a scene's roots or the runtime's detached
 * objects), and the runtime is told that the tree changed. Activity is cached in inHierarchy_;
 * refreshHierarchy() updates it for a subtree first and only then calls the component hooks, which
 * may change the tree again. World transforms are not cached: they are computed up the parent
 * chain on request, so they follow a parent's change at once.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace eng {

const AnchorPtr& detail::anchorOf(const Object* o) {
  return o->anchor_;
}

Object::Object(Runtime& rt, std::string name)
    : runtime_(&rt), name_(std::move(name)), anchor_(std::make_shared<Anchor>()) {
  anchor_->ptr = this;
}

std::unique_ptr<Object> Object::takeOwned(std::vector<std::unique_ptr<Object>>& list,
                                          const Object* o) {
  auto it = std::find_if(list.begin(), list.end(), [o](auto& p) { return p.get() == o; });
  if (it == list.end()) return nullptr;
  // The pointer leaves its slot before the erase, which would otherwise delete the object.
  std::unique_ptr<Object> self = std::move(*it);
  list.erase(it);
  return self;
}

// The copy gets an anchor of its own and starts with no parent or scene, so it is inactive in the
// hierarchy even when activeSelf_ is true.
std::unique_ptr<Object> Object::cloneBare() const {
  std::unique_ptr<Object> o(new Object(*runtime_, name_));
  o->activeSelf_ = activeSelf_;
  o->anchored_ = anchored_;
  o->z_ = z_;
  o->scale_ = scale_;
  o->rotation_ = rotation_;
  o->anchorMin_ = anchorMin_;
  o->anchorMax_ = anchorMax_;
  o->pivot_ = pivot_;
  o->sizeDelta_ = sizeDelta_;
  return o;
}

Object::~Object() {
  // Cleared first, so that the anchor no longer leads here while components and then children are
  // torn down.
  anchor_->ptr = nullptr;
  components_.clear();
  children_.clear();
}

std::vector<Object*> Object::children() const {
  std::vector<Object*> out;
  out.reserve(children_.size());
  for (auto& c : children_) out.push_back(c.get());
  return out;
}

// A detached object also answers 0, the same as a first child.
int Object::siblingIndex() const {
  if (!parent_) {
    if (scene_) {
      auto& roots = scene_->roots_;
      for (std::size_t i = 0; i < roots.size(); ++i)
        if (roots[i].get() == this) return int(i);
    }
    return 0;
  }
  auto& sib = parent_->children_;
  for (std::size_t i = 0; i < sib.size(); ++i)
    if (sib[i].get() == this) return int(i);
  return 0;
}

void Object::setSiblingIndex(int index) {
  auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
  if (!list) return;
  std::unique_ptr<Object> self = takeOwned(*list, this);
  if (!self) return;
  // The index counts positions after the removal: in A, B, C, moving A to 1 gives B, A, C.
  // Anything past the end appends, and a negative index goes to the front.
  std::size_t at = std::clamp<std::size_t>(index < 0 ? 0 : std::size_t(index), 0, list->size());
  list->insert(list->begin() + std::ptrdiff_t(at), std::move(self));
  runtime_->treeChanged();
}

Object* Object::root() {
  Object* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

Object* Object::find(std::string_view path) const {
  const Object* cur = this;
  while (!path.empty() && cur) {
    auto slash = path.find('/');
    std::string_view seg = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty segments are skipped, so "a//b" equals "a/b" and an empty path gives this object
    // itself.
    if (seg.empty()) continue;
    const Object* next = nullptr;
    if (seg.size() > 1 && seg[0] == '#') {
      char* end = nullptr;
      std::string digits(seg.substr(1));
      long n = std::strtol(digits.c_str(), &end, 10);
      // Counted from zero, so "#2" is the third child. Unlike a lookup by name, this also finds a
      // child queued for destruction.
      if (end && *end == '\0' && n >= 0) next = cur->child(std::size_t(n));
    } else {
      for (auto& c : cur->children_)
        if (c->name_ == seg && !c->destroyQueued_) {
          next = c.get();
          break;
        }
    }
    cur = next;
  }
  return const_cast<Object*>(cur);
}

std::string Object::path() const {
  return parent_ ? parent_->path() + "/" + name_ : name_;
}

Object* Object::createChild(std::string name) {
  std::unique_ptr<Object> o(new Object(*runtime_, std::move(name)));
  Object* raw = o.get();
  raw->parent_ = this;
  raw->scene_ = scene_;
  children_.push_back(std::move(o));
  runtime_->treeChanged();
  // A new object starts outside the hierarchy; this switches it on if the parent is active there.
  raw->refreshHierarchy();
  return raw;
}

void Object::setSceneRecursive(Scene* s) {
  scene_ = s;
  for (auto& c : children_) c->setSceneRecursive(s);
}

void Object::setParent(Object* newParent, bool keepWorld) {
  // A null parent is no change for a scene's root, but a detached object goes on and is placed in
  // a scene.
  if (newParent == parent_ && (newParent || scene_)) return;
  for (Object* p = newParent; p; p = p->parent_)
    if (p == this) return;  // cannot move below itself

  // Taken before the move, since both are computed through the old parent.
  Vec3 wp = worldPosition();
  Vec2 ws = worldScale();

  std::unique_ptr<Object> self;
  if (parent_) {
    self = takeOwned(parent_->children_, this);
  } else if (scene_) {
    self = takeOwned(scene_->roots_, this);
  } else {
    self = runtime_->takeDetached(this);
  }
  assert(self);
  if (!self) return;

  if (newParent) {
    parent_ = newParent;
    newParent->children_.push_back(std::move(self));
    setSceneRecursive(newParent->scene_);
  } else {
    // A new root stays in its own scene; a detached one goes to the active scene, else to the
    // persistent one. With neither, it stays detached.
    Scene* s =
        scene_ ? scene_ : (runtime_->active_ ? runtime_->active_ : runtime_->persistent_.get());
    parent_ = nullptr;
    if (s) {
      s->roots_.push_back(std::move(self));
      setSceneRecursive(s);
    } else {
      runtime_->keepDetached(std::move(self));
    }
  }
  runtime_->treeChanged();
  if (keepWorld) {
    setWorldPosition(wp);
    Vec2 ps = parent_ ? parent_->worldScale() : Vec2{1, 1};
    // With a world scale of 2 under a parent scaled by 4, the local scale becomes 0.5. A parent
    // scale of 0 cannot be divided out, so the local scale is left alone.
    if (ps.x != 0 && ps.y != 0) scale_ = {ws.x / ps.x, ws.y / ps.y, scale_.z};
  }
  refreshHierarchy();
}

void Object::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshHierarchy();
}

// Reads the parent's cached flag, so parents must be updated before their children. A root counts
// only while its scene is loaded and not unloading, hence a detached tree is never active.
bool Object::shouldBeInHierarchy() const {
  return activeSelf_ && !destroyQueued_ &&
         (parent_ ? parent_->inHierarchy_ : (scene_ && scene_->loaded_ && !scene_->unloading_));
}

void Object::markHierarchy(std::vector<std::pair<ObjectRef, bool>>& changed) {
  bool should = shouldBeInHierarchy();
  // An object whose state stays the same cannot change its descendants, so the walk ends here.
  if (should == inHierarchy_) return;
  inHierarchy_ = should;
  runtime_->treeChanged();
  // Stored as a handle because a hook may delete the object before its turn comes.
  changed.emplace_back(ObjectRef(this), should);
  for (auto& c : children_) c->markHierarchy(changed);
}

// Two phases, so that every object of a newly active subtree is already active (and can be
// found by name) when the first awake() runs.
void Object::deliverHierarchy(const std::vector<std::pair<ObjectRef, bool>>& changed) {
  for (auto& [ref, state] : changed) {
    Object* o = ref.get();
    if (!o || o->inHierarchy_ != state) continue;  // changed again meanwhile; that change fired
    // Index loop: callbacks may add components.
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->destroyQueued_) continue;
      // An earlier component's hook may have flipped the object; the nested refresh has then
      // delivered the new state, so the rest of this one is dropped.
      if (o->inHierarchy_ != state) break;
      if (state) {
        if (!c->awoken_) {
          // The flags are set before the hooks run, so that a nested refresh does not call the
          // same hook twice.
          c->awoken_ = true;
          c->awake();
          if (!o->inHierarchy_) break;
        }
        if (c->enabled_ && !c->enabledCalled_) {
          c->enabledCalled_ = true;
          c->onEnable();
          if (!c->started_) o->runtime_->queueStart(c);
        }
      } else {
        // Done for disabled components too, whereas onDisable() only answers an earlier
        // onEnable().
        c->stopAllRoutines();
        if (c->enabledCalled_) {
          c->enabledCalled_ = false;
          c->onDisable();
        }
      }
    }
  }
}

void Object::refreshHierarchy() {
  std::vector<std::pair<ObjectRef, bool>> changed;
  markHierarchy(changed);
  deliverHierarchy(changed);
}

void Object::destroy() {
  runtime_->queueDestroy(this);
}

void Object::attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // Set before awake(), which may already ask for its object.
  raw->object_ = this;
  components_.push_back(std::move(c));
  runtime_->treeChanged();
  if (inHierarchy_) {
    raw->awoken_ = true;
    raw->awake();
    // Checked again because awake() may have deactivated the object or already caused onEnable().
    if (inHierarchy_ && raw->enabled_ && !raw->enabledCalled_) {
      raw->enabledCalled_ = true;
      raw->onEnable();
      runtime_->queueStart(raw);
    }
  }
}

// --- transform ---

Vec2 Object::parentSize() const {
  return parent_ ? parent_->size() : Vec2{0, 0};
}

// Anchors spanning the parent add its size to sizeDelta_: a parent 800 wide with anchors 0 to 1
// and a delta of -40 gives 760. When both anchors coincide, only the delta remains.
Vec2 Object::size() const {
  if (!parent_) return sizeDelta_;
  Vec2 ps = parent_->size();
  return {ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
          ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

// The offset from the parent's pivot to the anchor point; between split anchors, this object's own
// pivot picks the spot. With a parent 800 wide, its pivot at 0.5 and both anchors at 1, x is 400.
Vec2 Object::anchorReference() const {
  if (!parent_) return {0, 0};
  Vec2 ps = parent_->size();
  Vec2 pp = parent_->pivot_;
  float ax = lerp(anchorMin_.x, anchorMax_.x, pivot_.x);
  float ay = lerp(anchorMin_.y, anchorMax_.y, pivot_.y);
  return {(ax - pp.x) * ps.x, (ay - pp.y) * ps.y};
}

Vec3 Object::localPosition() const {
  Vec2 r = anchorReference();
  return {r.x + anchored_.x, r.y + anchored_.y, z_};
}

// Only the offset from the anchor point is stored, so the local position shifts later if the
// parent is resized or the anchors change.
void Object::setLocalPosition(Vec3 p) {
  Vec2 r = anchorReference();
  anchored_ = {p.x - r.x, p.y - r.y};
  z_ = p.z;
}

Affine Object::localMatrix() const {
  constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;
  Vec3 p = localPosition();
  float cz = std::cos(rotation_.z * kDeg), sz = std::sin(rotation_.z * kDeg);
  // Turning about the vertical or horizontal axis shows as a squeeze (a half turn mirrors).
  float sx = scale_.x * std::cos(rotation_.y * kDeg);
  float sy = scale_.y * std::cos(rotation_.x * kDeg);
  return {cz * sx, sz * sx, -sz * sy, cz * sy, p.x, p.y};
}

Affine Object::worldMatrix() const {
  return parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix();
}

Vec3 Object::worldPosition() const {
  Affine m = worldMatrix();
  float z = z_;
  // Depth is a plain sum over the parents, untouched by their scale or rotation;
  // setWorldPosition() subtracts the same sum.
  for (Object* p = parent_; p; p = p->parent_) z += p->z_;
  return {m.tx, m.ty, z};
}

void Object::setWorldPosition(Vec3 p) {
  if (!parent_) {
    setLocalPosition(p);
    return;
  }
  Vec2 local = parent_->worldMatrix().inverse().apply({p.x, p.y});
  float pz = 0;
  for (Object* q = parent_; q; q = q->parent_) pz += q->z_;
  setLocalPosition({local.x, local.y, p.z - pz});
}

// Lengths of the transformed axes, so a mirrored object still reports positive values.
Vec2 Object::worldScale() const {
  Affine m = worldMatrix();
  return {std::hypot(m.a, m.b), std::hypot(m.c, m.d)};
}

Vec2 Object::rectMin() const {
  Vec2 s = size();
  return {-pivot_.x * s.x, -pivot_.y * s.y};
}

void Object::worldRect(Vec2& min, Vec2& max) const {
  Affine m = worldMatrix();
  Vec2 lo = rectMin(), s = size();
  // A rotation can make any corner the outermost, so all four are transformed.
  Vec2 corners[4] = {lo, {lo.x + s.x, lo.y}, {lo.x, lo.y + s.y}, {lo.x + s.x, lo.y + s.y}};
  min = max = m.apply(corners[0]);
  for (auto& c : corners) {
    Vec2 w = m.apply(c);
    min = {std::min(min.x, w.x), std::min(min.y, w.y)};
    max = {std::max(max.x, w.x), std::max(max.y, w.y)};
  }
}

bool Object::containsWorldPoint(Vec2 p) const {
  Affine m = worldMatrix();
  if (m.a * m.d - m.b * m.c == 0) return false;  // squeezed to nothing
  // Testing in local space follows the rotated rectangle itself, not its wider world bounds; the
  // edges count as inside.
  Vec2 l = m.inverse().apply(p);
  Vec2 lo = rectMin(), s = size();
  return l.x >= lo.x && l.x <= lo.x + s.x && l.y >= lo.y && l.y <= lo.y + s.y;
}

}  // namespace eng
