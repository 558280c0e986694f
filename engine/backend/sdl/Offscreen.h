#pragma once
// Drawing without a window: a software renderer on a surface of its own (no video driver
// needed), and PNG files of what a renderer shows.
#include <SDL2/SDL_render.h>

#include <filesystem>
#include <string>

namespace eng::sdl {

class OffscreenTarget {
 public:
  // Throws std::runtime_error when SDL cannot make the surface or the renderer.
  OffscreenTarget(int width, int height);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  // ARGB8888; what the renderer drew.
  SDL_Surface* surface() const { return surface_; }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

// Writes what the renderer holds now (before it is presented) as a PNG; false with one line in
// why naming the file when it cannot.
bool savePng(SDL_Renderer* renderer, const std::filesystem::path& file, std::string& why);

}  // namespace eng::sdl
