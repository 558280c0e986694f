/*
 * Fits the fixed canvas into an output size with one scale and centring offsets, and gives the
 * pixel rectangle it covers.
 */
#include "engine/backend/sdl/Viewport.h"

#include <algorithm>
#include <cmath>

namespace eng::sdl {

Viewport Viewport::fit(int outputWidth, int outputHeight) {
  Viewport v;
  v.outputWidth = std::max(outputWidth, 1);
  v.outputHeight = std::max(outputHeight, 1);
  // The tighter axis decides: 1080 × 2400 gives min(1, 1.25) = 1 and an offsetY of 240.
  v.scale = std::min(float(v.outputWidth) / kCanvasWidth, float(v.outputHeight) / kCanvasHeight);
  // Whole-pixel offsets keep the edges of full-canvas pictures sharp.
  v.offsetX = std::floor((float(v.outputWidth) - kCanvasWidth * v.scale) / 2);
  v.offsetY = std::floor((float(v.outputHeight) - kCanvasHeight * v.scale) / 2);
  return v;
}

SDL_Rect Viewport::canvasRect() const {
  const int x = int(std::lround(offsetX)), y = int(std::lround(offsetY));
  // Subtracting rounded edges keeps the far edge from drifting by a pixel.
  return {x, y, int(std::lround(offsetX + kCanvasWidth * scale)) - x,
          int(std::lround(offsetY + kCanvasHeight * scale)) - y};
}

}  // namespace eng::sdl
