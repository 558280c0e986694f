#pragma once
// Easing curves: how a tween's progress maps to its value's progress.
namespace eng {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,  // the tweens' default
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  OutBounce,
};

// t in [0, 1] (clamped); 0 gives exactly 0 and 1 exactly 1. The Back curves overshoot between.
float evaluate(Ease ease, float t);

}  // namespace eng
