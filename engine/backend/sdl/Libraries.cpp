/*
 * Ties SDL's subsystems and SDL_ttf to the lifetime of an object, stopping them in the reverse of
 * their starting order.
 */
#include "engine/backend/sdl/Libraries.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace eng::sdl {

Libraries::Libraries(Uint32 sdlSubsystems) : subsystems_(sdlSubsystems) {
  if (SDL_InitSubSystem(subsystems_) != 0)
    throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
  if (TTF_Init() != 0) {
    // No destructor runs when a constructor throws, so the subsystems are given back here.
    SDL_QuitSubSystem(subsystems_);
    throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
  }
  IMG_Init(IMG_INIT_PNG);
}

Libraries::~Libraries() {
  TTF_Quit();
  SDL_QuitSubSystem(subsystems_);
}

}  // namespace eng::sdl
