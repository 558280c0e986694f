#pragma once
// SDL, SDL_ttf and SDL_image set up for as long as an instance lives (SDL counts the users).
#include <SDL2/SDL.h>

namespace eng::sdl {

class Libraries {
 public:
  // sdlSubsystems: SDL_INIT_VIDEO … or 0 for offscreen drawing only. Throws std::runtime_error
  // with SDL's reason.
  explicit Libraries(Uint32 sdlSubsystems);
  ~Libraries();
  Libraries(const Libraries&) = delete;
  Libraries& operator=(const Libraries&) = delete;

 private:
  Uint32 subsystems_;
};

}  // namespace eng::sdl
