#pragma once
// Where the 1080 × 1920 reference canvas (y up) lands on a surface of any size: scaled to fit
// whole, centred, black bars on the other axis. Pixels are y down from the top-left corner.
#include <SDL2/SDL_rect.h>

#include "engine/core/Math.h"

namespace eng::sdl {

inline constexpr float kCanvasWidth = 1080;
inline constexpr float kCanvasHeight = 1920;

struct Viewport {
  int outputWidth = 0, outputHeight = 0;
  float scale = 1;                 // output pixels per canvas unit
  float offsetX = 0, offsetY = 0;  // the pixel of the canvas's top-left corner

  static Viewport fit(int outputWidth, int outputHeight);

  Vec2 toPixel(Vec2 canvas) const {
    return {offsetX + canvas.x * scale, offsetY + (kCanvasHeight - canvas.y) * scale};
  }
  Vec2 toCanvas(Vec2 pixel) const {
    return {(pixel.x - offsetX) / scale, kCanvasHeight - (pixel.y - offsetY) / scale};
  }
  // False for points on the bars.
  static bool onCanvas(Vec2 canvas) {
    return canvas.x >= 0 && canvas.x <= kCanvasWidth && canvas.y >= 0 && canvas.y <= kCanvasHeight;
  }
  // The canvas area in whole pixels.
  SDL_Rect canvasRect() const;
};

}  // namespace eng::sdl
