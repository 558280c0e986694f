#pragma once
// A sprite drawn in the object's rectangle, tinted by colour, optionally filled partly.
#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class Image : public ComponentT<Image, Graphic> {
 public:
  // Resource key of the sprite ("Sprites/Table/free"); empty draws a plain coloured rectangle
  // when `drawWithoutSprite`, nothing otherwise.
  std::string sprite;
  bool drawWithoutSprite = false;
  FillMethod fillMethod = FillMethod::None;
  int fillOrigin = 0;  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 top.
  bool fillClockwise = true;
  // 0..1; clamped when set.
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float f);
  bool preserveAspect = false;

 private:
  float fillAmount_ = 1;
};

}  // namespace eng
