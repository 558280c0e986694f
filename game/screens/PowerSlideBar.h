#pragma once
// The enhancement screen's sliding help panel: its tab slides it in and, pressed again, out; a
// press while it is moving is let go.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PowerSlideBar : public eng::ComponentT<PowerSlideBar> {
 public:
  // Set in the scene: plays "PowerSlide@In" and "PowerSlide@Out".
  eng::Ref<eng::Animator> slideAnima;

  void slideButton();
  bool isOpen() const { return slideFlag_; }

 private:
  bool slideFlag_ = false;  // the panel is out
};
