#pragma once
// Gives a button its click sound and its press animation ("Push@Up" on the button's own
// animation controller, when it has one). buttonPush() is bound to the button's click.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

class ButtonDown : public eng::ComponentT<ButtonDown> {
 public:
  // The enumerator's name is the sound key played.
  enum class SE { OK_SE = 0, NG_SE = 1, CLOSE_SE = 2, NONE = 3 };
  static const char* seKey(SE se);

  bool isButtonAnimation = false;  // true: no press animation
  SE seSetting = SE::OK_SE;

  void awake() override;
  void buttonPush();

 private:
  eng::Tween tweener_;  // kept for layouts that drive one; nothing sets it
  eng::Ref<eng::Animator> buttonPushAnimation_;
};
