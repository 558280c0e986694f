#pragma once
// A list of bound actions: the button's click, an animation event. A binding aims at a component
// through a Ref, so clones of a template call their own components, not the template's.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {

class Event {
 public:
  template <class T>
  void add(T* target, void (T::*method)()) {
    bindings_.push_back({Ref<Component>(target),
                         [method](Component* c) { (static_cast<T*>(c)->*method)(); }, false});
  }
  // An action with no target; it is not remapped by cloning.
  void add(std::function<void()> fn) {
    bindings_.push_back({{}, [fn = std::move(fn)](Component*) { fn(); }, true});
  }
  void clear() { bindings_.clear(); }
  bool empty() const { return bindings_.empty(); }
  std::size_t size() const { return bindings_.size(); }

  // Calls every binding whose target still exists. Bindings added meanwhile wait for the next call.
  void invoke() const {
    auto copy = bindings_;
    for (auto& b : copy) {
      if (b.free) {
        b.fn(nullptr);
      } else if (Component* c = b.target.get()) {
        b.fn(c);
      }
    }
  }

 private:
  struct Binding {
    Ref<Component> target;
    std::function<void(Component*)> fn;
    bool free;
  };
  std::vector<Binding> bindings_;
};

}  // namespace eng
