#pragma once
// Pictures as plain pixels for tests: PNG files read (and written) through SDL2_image, and
// surfaces copied out of a renderer.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace testsupport {

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(Rgba, Rgba) = default;
};

struct Pixels {
  int width = 0, height = 0;
  std::vector<std::uint32_t> argb;  // row by row from the top

  Rgba at(int x, int y) const {
    const std::uint32_t p = argb[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    return {int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff), int(p >> 24)};
  }
  // How many pixels in [x0, x1) × [y0, y1) satisfy the test.
  int count(int x0, int y0, int x1, int y1, const std::function<bool(Rgba)>& test) const {
    int n = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, height); ++y)
      for (int x = std::max(x0, 0); x < std::min(x1, width); ++x) n += test(at(x, y)) ? 1 : 0;
    return n;
  }

  static Pixels fromSurface(SDL_Surface* s) {
    Pixels out;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return out;
    out.width = argb->w, out.height = argb->h;
    out.argb.resize(std::size_t(out.width) * std::size_t(out.height));
    for (int y = 0; y < out.height; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(
          static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
      std::copy(row, row + out.width, out.argb.begin() + std::ptrdiff_t(y) * out.width);
    }
    SDL_FreeSurface(argb);
    return out;
  }
};

// nullopt when the file is missing or not a picture.
inline std::optional<Pixels> loadPng(const std::filesystem::path& file) {
  SDL_Surface* s = IMG_Load(file.c_str());
  if (!s) return std::nullopt;
  Pixels p = Pixels::fromSurface(s);
  SDL_FreeSurface(s);
  if (p.width == 0) return std::nullopt;
  return p;
}

// A PNG of the given size whose pixels come from argbAt(x, y) (y from the top).
inline bool writePng(const std::filesystem::path& file, int width, int height,
                     const std::function<std::uint32_t(int, int)>& argbAt) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  for (int y = 0; y < height; ++y) {
    auto* row =
        reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < width; ++x) row[x] = argbAt(x, y);
  }
  std::filesystem::create_directories(file.parent_path());
  const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace testsupport
