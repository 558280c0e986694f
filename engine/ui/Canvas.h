#pragma once
// A drawing layer. Everything below a canvas draws in hierarchy order; a canvas that overrides
// sorting draws with its own order, above canvases of lower order.
#include "engine/core/Component.h"

namespace eng {

class Canvas : public ComponentT<Canvas> {
 public:
  int sortingOrder = 0;
  bool overrideSorting = false;  // nested canvases: use sortingOrder instead of the parent's
};

}  // namespace eng
