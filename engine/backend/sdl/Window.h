#pragma once
// The game's window: resizable, portrait, high-DPI aware, with an accelerated renderer (vsync
// where there is one, software otherwise). It turns its events into pointer input and pause /
// resume, toggles fullscreen on F11 and draws the runtime's frame letterboxed.
#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/backend/sdl/Input.h"
#include "engine/backend/sdl/Renderer.h"

namespace eng {
class Resources;
class Runtime;
}  // namespace eng

namespace eng::sdl {

struct WindowOptions {
  int width = 540, height = 960;  // in points
  bool fullscreen = false;
  std::string title = "サキュバス喫茶";
  std::string iconKey = "Sprites/UI/AppIcon";  // no icon when missing
  // An earlier start found the accelerated renderer rasterising on the CPU: make the software
  // renderer straight away (SDL_RENDER_DRIVER still decides when set).
  bool cpuRasteriser = false;
};

class Window {
 public:
  // SDL's video must be started (Libraries). Throws std::runtime_error with one line when no
  // window or renderer can be made.
  Window(const WindowOptions& options, const Resources* resources, std::filesystem::path font,
         std::ostream& warnings);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Handles every pending event. With deliverInput false (a script drives the game) pointer and
  // pause events are dropped. False once the window has been closed.
  bool pollEvents(Runtime& rt, bool deliverInput = true);
  // Draws the frame and shows it; nothing while minimised.
  void present(Runtime& rt);
  // Draws the frame, writes what the window shows to file, then shows it. False with one line
  // in why naming the file.
  bool screenshot(Runtime& rt, const std::filesystem::path& file, std::string& why);

  void toggleFullscreen();
  bool fullscreen() const;
  // The size to remember: the last size in points while not fullscreen.
  int windowedWidth() const { return windowedWidth_; }
  int windowedHeight() const { return windowedHeight_; }
  bool paused() const { return input_.paused(); }
  bool softwareRenderer() const { return software_; }
  // The accelerated renderer is (or was known to be) a CPU rasteriser, so software is drawn.
  bool cpuRasteriser() const { return cpuRasteriser_; }

 private:
  InputSpace inputSpace() const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* target_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  Input input_;
  int windowedWidth_, windowedHeight_;
  bool software_ = false;
  bool cpuRasteriser_ = false;
  std::vector<SDL_Rect> changed_;  // the areas the last frame drew
};

}  // namespace eng::sdl
