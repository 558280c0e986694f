#pragma once
// Base of everything drawn on a canvas: a colour and whether pointer hit tests see it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Graphic : public Component {
 public:
  Color color = Color::white();
  // An object whose graphics are not raycast targets is transparent to the pointer.
  bool raycastTarget = true;
};

}  // namespace eng
