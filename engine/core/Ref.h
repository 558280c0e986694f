#pragma once
// Handles that read as empty once their object or component is destroyed.
//
// Every Object and Component owns an Anchor; a Ref shares it. Destruction clears the anchor, so
// all Refs to it turn null at once. While a subtree is being cloned, copying a Ref that points
// into the template yields a Ref to the matching object or component of the clone.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <unordered_map>

namespace eng {

class Object;
class Component;

struct Anchor {
  void* ptr = nullptr;  // Object* or Component*, by the kind of owner
  bool isComponent = false;
};
using AnchorPtr = std::shared_ptr<Anchor>;

namespace detail {
struct CloneMap {
  std::unordered_map<const Anchor*, AnchorPtr> map;
};
inline thread_local CloneMap* activeCloneMap = nullptr;
inline AnchorPtr remap(const AnchorPtr& a) {
  if (a && activeCloneMap) {
    auto it = activeCloneMap->map.find(a.get());
    if (it != activeCloneMap->map.end()) return it->second;
  }
  return a;
}
const AnchorPtr& anchorOf(const Object* o);
const AnchorPtr& anchorOf(const Component* c);
}  // namespace detail

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) {
    if constexpr (std::is_base_of_v<Component, T> || std::is_same_v<Object, std::remove_cv_t<T>>) {
      if (p) anchor_ = detail::anchorOf(p);
    } else if (const auto* c = dynamic_cast<const Component*>(p)) {
      // An interface: held through the component that implements it.
      anchor_ = detail::anchorOf(c);
    }
  }
  Ref(const Ref& o) : anchor_(detail::remap(o.anchor_)) {}
  Ref(Ref&& o) noexcept = default;
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o)
      : anchor_(detail::remap(o.anchor())) {}
  Ref& operator=(const Ref& o) {
    anchor_ = detail::remap(o.anchor_);
    return *this;
  }
  Ref& operator=(Ref&& o) noexcept = default;
  Ref& operator=(T* p) { return *this = Ref(p); }

  T* get() const {
    if (!anchor_ || !anchor_->ptr) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) {
      return static_cast<T*>(static_cast<Component*>(anchor_->ptr));
    } else if constexpr (std::is_same_v<Object, std::remove_cv_t<T>>) {
      return static_cast<T*>(anchor_->ptr);
    } else {
      // An interface implemented by components.
      if (!anchor_->isComponent) return nullptr;
      return dynamic_cast<T*>(static_cast<Component*>(anchor_->ptr));
    }
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  template <class U>
  bool operator==(const Ref<U>& o) const {
    return get() == o.get();
  }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { anchor_.reset(); }
  const AnchorPtr& anchor() const { return anchor_; }

 private:
  AnchorPtr anchor_;
};

using ObjectRef = Ref<Object>;

}  // namespace eng
