#pragma once
// Makes an image (and a label with it) pulse: the alpha moves by `step` every frame and turns
// round once it has gone past 0 or 1.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class Blinker : public eng::ComponentT<Blinker> {
 public:
  eng::Ref<eng::Image> image;  // drives the pulse; must be set
  eng::Ref<eng::Label> text;   // optional, follows the image
  float step = 0;              // alpha change per frame

  void update() override;
};
