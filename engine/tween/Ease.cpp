/*
 * Maps a tween's progress to eased progress with stateless formulas. evaluate settles both ends
 * first, so the curves and outBounce see only t strictly between 0 and 1. Each Out curve with an
 * In partner mirrors it as 1 - in(1 - t).
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace eng {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;  // the usual overshoot, about 10 %

float outBounce(float t) {
  constexpr float kN = 7.5625f, kD = 2.75f;
  // The four arcs share one steepness and meet at 1: at t = 1/2.75 this one gives 7.5625 / 7.5625
  // = 1, the next 0.25 + 0.75 = 1.
  if (t < 1 / kD) return kN * t * t;
  if (t < 2 / kD) {
    t -= 1.5f / kD;
    return kN * t * t + 0.75f;
  }
  if (t < 2.5f / kD) {
    t -= 2.25f / kD;
    return kN * t * t + 0.9375f;
  }
  t -= 2.625f / kD;
  return kN * t * t + 0.984375f;
}
}  // namespace

// A NaN t gives 0, because it fails t > 0.
float evaluate(Ease ease, float t) {
  // Exact ends, so that a finished tween lands on its end value.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      float u = 1 - t;
      return 1 - u * u * u;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4 * t * t * t;
      float u = 1 - t;
      return 1 - 4 * u * u * u;
    }
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(t * kPi)) / 2;
    case Ease::InBack:
      // Negative while t < kBack / (kBack + 1), about 0.63: t = 0.5 gives about -0.088.
      return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + u * u * ((kBack + 1) * u + kBack);
    }
    case Ease::OutBounce:
      return outBounce(t);
  }
  // Reached only by a value outside the enumerators, which eases linearly.
  return t;
}

}  // namespace eng
