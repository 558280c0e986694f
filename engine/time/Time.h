#pragma once
// Frame time as the runtime sees it during one frame step.

namespace eng {

struct Time {
  float deltaTime = 0;          // game seconds of this frame (scaled)
  float unscaledDeltaTime = 0;  // seconds of this frame
  double time = 0;              // game seconds since start (scaled)
  double unscaledTime = 0;      // frame seconds since start, pauses excluded
  float timeScale = 1;
  long long frameCount = 0;
};

}  // namespace eng
