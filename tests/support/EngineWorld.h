#pragma once
// A runtime on a fake clock for tests: each frame advances the clock and steps the runtime.
#include "engine/core/Runtime.h"

namespace testsupport {

inline constexpr float kFrameTime = 1.0f / 60;

struct EngineWorld {
  eng::FakeClock clock;
  eng::Random random{7};
  eng::Runtime rt{clock, random};

  void step(int frames = 1, float dt = kFrameTime) {
    for (int i = 0; i < frames; ++i) {
      clock.advance(dt);
      rt.step(dt);
    }
  }
};

}  // namespace testsupport
