#pragma once
// Shows a picture only while a label has something to say: the speaker's name plate stays
// away during narration, which has no speaker.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class HideWhenEmpty : public eng::ComponentT<HideWhenEmpty> {
 public:
  eng::Ref<eng::Image> picture;
  eng::Ref<eng::Label> text;

  void update() override;
};
