#include "engine/backend/sdl/Window.h"

#include <SDL2/SDL_image.h>

#include <stdexcept>

#include "engine/backend/sdl/Offscreen.h"
#include "engine/res/Resources.h"

namespace eng::sdl {

namespace {

// True when the accelerated renderer runs on a CPU rasteriser (Mesa's llvmpipe and kin): there
// our own software path draws the same frames with far less memory and fewer threads.
bool rasterisesOnTheCpu(SDL_Renderer* target) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(target, &info) != 0 || !info.name) return false;
  // The prefix also matches SDL's "opengles" and "opengles2" drivers. Other drivers have no GL
  // context to question.
  if (SDL_strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  const char* text = reinterpret_cast<const char*>(name);
  return SDL_strstr(text, "llvmpipe") || SDL_strstr(text, "softpipe") || SDL_strstr(text, "swrast");
}

}  // namespace

Window::Window(const WindowOptions& options, const Resources* resources, std::filesystem::path font,
               std::ostream& warnings)
    : windowedWidth_(options.width), windowedHeight_(options.height) {
  // With no display SDL falls back to drivers that show nothing; only take them when asked for
  // by name (automation, benchmarks).
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
      !(asked && SDL_strcasecmp(asked, driver) == 0))
    throw std::runtime_error("cannot open a window: there is no display");
  // A software renderer (ours, or one asked for with SDL_RENDER_DRIVER) draws into the
  // window's own surface, shown as it is: without this SDL would copy every frame through an
  // OpenGL texture (on a CPU rasteriser, at more cost than drawing it), and could not show only
  // the parts of a frame that changed. Accelerated renderers do not use that surface.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // One pointer layer: no mouse events made from touches, nor touches from the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // A phone's Back key comes as a key press rather than ending the app.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
  if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  // Known from an earlier start: skip making an OpenGL renderer only to find it on the CPU.
  const bool skipAccelerated = options.cpuRasteriser && !SDL_getenv("SDL_RENDER_DRIVER");
  if (!skipAccelerated) {
    target_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!target_) target_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  }
  if (target_ && !SDL_getenv("SDL_RENDER_DRIVER") && rasterisesOnTheCpu(target_)) {
    SDL_DestroyRenderer(target_);
    target_ = nullptr;
    cpuRasteriser_ = true;
  }
  cpuRasteriser_ = cpuRasteriser_ || skipAccelerated;
  if (!target_) {
    target_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    software_ = target_ != nullptr;
  }
  if (!target_) {
    const std::string why = SDL_GetError();
    SDL_DestroyWindow(window_);
    throw std::runtime_error("cannot make a renderer for the window: " + why);
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(target_, &info) == 0)
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;

  if (resources && Resources::isSafeKey(options.iconKey))
    if (auto file = resources->resolve(options.iconKey, {".png"}))
      if (SDL_Surface* icon = IMG_Load(file->c_str())) {
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
      }
  renderer_ = std::make_unique<Renderer>(target_, resources, std::move(font), warnings);
}

Window::~Window() {
  renderer_.reset();  // its textures belong to the SDL renderer
  SDL_DestroyRenderer(target_);
  SDL_DestroyWindow(window_);
}

InputSpace Window::inputSpace() const {
  InputSpace s;
  SDL_GetWindowSize(window_, &s.windowWidth, &s.windowHeight);
  s.viewport = renderer_->viewport();
  return s;
}

bool Window::fullscreen() const {
  // SDL's desktop mask includes the plain fullscreen bit, so either kind of fullscreen counts.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::toggleFullscreen() {
  SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::pollEvents(Runtime& rt, bool deliverInput) {
  bool open = true;
  const InputSpace space = inputSpace();
  for (SDL_Event e; SDL_PollEvent(&e);) {
    if (e.type == SDL_QUIT ||
        (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
      open = false;
      continue;
    }
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
      toggleFullscreen();
      continue;
    }
    if (e.type == SDL_WINDOWEVENT &&
        (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
         e.window.event == SDL_WINDOWEVENT_RESTORED ||
         e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
      renderer_->invalidate();  // the next frame is drawn and shown whole
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
        !fullscreen() && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED)) {
      SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
      continue;
    }
    if (deliverInput) input_.handle(e, rt, space);
  }
  return open;
}

void Window::present(Runtime& rt) {
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) return;
  // A frame that looks like the last is neither drawn nor shown; in software, only the parts
  // that changed are drawn, and only they are sent to the screen.
  if (!renderer_->drawChanges(rt, changed_, software_)) return;
  if (!software_) {
    SDL_RenderPresent(target_);
    return;
  }
  SDL_RenderFlush(target_);
  if (SDL_UpdateWindowSurfaceRects(window_, changed_.data(), int(changed_.size())) != 0)
    SDL_RenderPresent(target_);
}

bool Window::screenshot(Runtime& rt, const std::filesystem::path& file, std::string& why) {
  renderer_->draw(rt);
  const bool ok = savePng(target_, file, why);
  SDL_RenderPresent(target_);
  renderer_->invalidate();
  return ok;
}

}  // namespace eng::sdl
