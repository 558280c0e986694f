/*
 * Draws into memory instead of a window and saves a renderer's picture as a PNG. The software
 * renderer draws straight into the surface paired with it, so the surface has to outlive the
 * renderer. Saving reads the pixels back through the renderer and so does not depend on that
 * surface.
 */
#include "engine/backend/sdl/Offscreen.h"

#include <SDL2/SDL_image.h>

#include <stdexcept>

namespace eng::sdl {

OffscreenTarget::OffscreenTarget(int width, int height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_)
    throw std::runtime_error(std::string("cannot make an offscreen surface: ") + SDL_GetError());
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    // The destructor will not run after the throw, so the surface is freed here.
    SDL_FreeSurface(surface_);
    throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
  }
}

OffscreenTarget::~OffscreenTarget() {
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

bool savePng(SDL_Renderer* renderer, const std::filesystem::path& file, std::string& why) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
    why = "cannot write the screenshot " + file.string() + ": " + SDL_GetError();
    return false;
  }
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  // The test of shot comes first, so a failed allocation skips the read.
  bool ok = shot && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                         shot->pitch) == 0;
  if (ok) {
    // The picture is opaque; drop whatever alpha the renderer left.
    SDL_SetSurfaceBlendMode(shot, SDL_BLENDMODE_NONE);
    for (int y = 0; y < h; ++y) {
      // Rows are stepped by pitch, in bytes, which may exceed w * 4.
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(shot->pixels) + y * shot->pitch);
      // For example 0x80102030 becomes 0xff102030.
      for (int x = 0; x < w; ++x) row[x] |= 0xff000000u;
    }
    ok = IMG_SavePNG(shot, file.c_str()) == 0;
  }
  if (!ok) why = "cannot write the screenshot " + file.string() + ": " + SDL_GetError();
  if (shot) SDL_FreeSurface(shot);
  return ok;
}

}  // namespace eng::sdl
