#pragma once
// A drawing layer. A root canvas, or a nested one that overrides sorting, draws its subtree at its
// sortingOrder: above layers of lower order, and in hierarchy order with layers of equal order.
// A nested canvas without the override draws with its parent's layer. Hit tests follow the same
// order.
#include "engine/core/Component.h"

namespace eng {

class Canvas : public ComponentT<Canvas> {
 public:
  int sortingOrder = 0;
  bool overrideSorting = false;  // nested canvases: use sortingOrder instead of the parent's
};

}  // namespace eng
