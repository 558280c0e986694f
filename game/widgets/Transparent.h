#pragma once
// Holds a rich text label at a fixed colour and opacity: the label's own colour at full
// opacity, taken on the first frame.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

class Transparent : public eng::ComponentT<Transparent> {
 public:
  eng::Ref<eng::Label> qtext;
  bool aFlag = false;
  float aColor = 0;
  float red = 0, green = 0, blue = 0;

  void start() override;
  void update() override;
};
