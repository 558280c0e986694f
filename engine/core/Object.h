#pragma once
// A scene object: name, parent, ordered children, active flag, transform and UI rectangle,
// components. Objects are owned by their parent (roots by their scene).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class Scene;
class Runtime;

class Object {
 public:
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  Runtime& runtime() const { return *runtime_; }
  Scene* scene() const { return scene_; }
  Object* parent() const { return parent_; }
  std::size_t childCount() const { return children_.size(); }
  Object* child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  std::vector<Object*> children() const;
  int siblingIndex() const;
  void setSiblingIndex(int index);
  Object* root();
  // "a/b/#2": a path of child names below this object (inactive ones too); "#N" is the N-th child.
  Object* find(std::string_view path) const;
  // Full path from the root, for messages.
  std::string path() const;

  // Creates a child object (active). It is activated at once when this object is active.
  Object* createChild(std::string name);
  // Reparents; with keepWorld the world position (and scale) stay, otherwise the local layout.
  // nullptr makes it a root of its scene.
  void setParent(Object* parent, bool keepWorld = true);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return inHierarchy_; }
  void setActive(bool active);

  // Destroys the object and its subtree at the end of the frame step.
  void destroy();
  bool destroyQueued() const { return destroyQueued_; }

  // --- transform (reference canvas units, y up) ---
  Vec3 localPosition() const;
  void setLocalPosition(Vec3 p);
  Vec3 localScale() const { return scale_; }
  void setLocalScale(Vec3 s) { scale_ = s; }
  // Euler angles in degrees; y = 180 mirrors the object horizontally.
  Vec3 localRotation() const { return rotation_; }
  void setLocalRotation(Vec3 r) { rotation_ = r; }
  Affine localMatrix() const;
  Affine worldMatrix() const;
  Vec3 worldPosition() const;
  void setWorldPosition(Vec3 p);
  Vec2 worldScale() const;

  // --- UI rectangle ---
  Vec2 anchoredPosition() const { return anchored_; }
  void setAnchoredPosition(Vec2 p) { anchored_ = p; }
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  void setAnchors(Vec2 min, Vec2 max) { anchorMin_ = min, anchorMax_ = max; }
  void setAnchor(Vec2 a) { anchorMin_ = anchorMax_ = a; }
  Vec2 pivot() const { return pivot_; }
  void setPivot(Vec2 p) { pivot_ = p; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void setSizeDelta(Vec2 s) { sizeDelta_ = s; }
  void setSize(Vec2 s) { sizeDelta_ = s; }  // for point anchors, the size itself
  // The rectangle's size, anchors included.
  Vec2 size() const;
  // The rectangle in local coordinates (relative to the pivot): min corner and size.
  Vec2 rectMin() const;
  // World-space corners (bottom-left, top-right) of the axis-aligned bounds.
  void worldRect(Vec2& min, Vec2& max) const;
  bool containsWorldPoint(Vec2 p) const;

  // --- components ---
  template <class T, class... Args>
  T* addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    attach(std::move(c));
    return raw;
  }
  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (!c->destroyQueued_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (includeInactive || inHierarchy_ || !scene_)
      if (auto* t = getComponent<T>()) return t;
    for (auto& ch : children_)
      if (includeInactive || ch->activeSelf_)
        if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectComponents<T>(out, includeInactive);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  ObjectRef ref() { return ObjectRef(this); }

 private:
  friend class Scene;
  friend class Runtime;
  friend class Component;
  friend const AnchorPtr& detail::anchorOf(const Object*);

  Object(Runtime& rt, std::string name);
  // Moves o's owning pointer out of list; null when o is not in it.
  static std::unique_ptr<Object> takeOwned(std::vector<std::unique_ptr<Object>>& list,
                                           const Object* o);
  // A copy of this object's own settings (no children, no components).
  std::unique_ptr<Object> cloneBare() const;
  Vec2 anchorReference() const;
  Vec2 parentSize() const;
  void attach(std::unique_ptr<Component> c);
  void setSceneRecursive(Scene* s);
  void refreshHierarchy();  // recompute activeInHierarchy for the subtree and fire events
  bool shouldBeInHierarchy() const;
  void markHierarchy(std::vector<std::pair<ObjectRef, bool>>& changed);
  static void deliverHierarchy(const std::vector<std::pair<ObjectRef, bool>>& changed);
  template <class T>
  void collectComponents(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeSelf_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& ch : children_) ch->collectComponents<T>(out, includeInactive);
  }

  Runtime* runtime_;
  std::string name_;
  AnchorPtr anchor_;
  Scene* scene_ = nullptr;  // null for a detached object (a prefab or a fresh clone)
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool inHierarchy_ = false;
  bool destroyQueued_ = false;

  Vec2 anchored_{};
  float z_ = 0;
  Vec3 scale_{1, 1, 1};
  Vec3 rotation_{};
  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
};

// Shows or hides what a handle points to; nothing when the object is gone.
inline void setShown(const ObjectRef& o, bool shown) {
  if (Object* obj = o.get()) obj->setActive(shown);
}

}  // namespace eng
