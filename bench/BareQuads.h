/*
 * Prepares all textures and rectangles in the constructor, so that draw() costs only the tinting
 * and copying. The constructor walks the draw list once, turns each world rectangle into pixels,
 * picks a texture and stores a quad in the same order. Later changes in the runtime are not seen.
 * Graphics without a texture of their own share one white pixel, which the destructor frees
 * separately.
 */
#pragma once
// What any SDL2 program pays for a picture: one copy per graphic of a runtime's draw list, each
// texture the size of what our renderer draws for it (the sprite, or the text), with the same
// tints. Linear filtering as the game draws sprites, or SDL's default (nearest pixel).
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/backend/sdl/Viewport.h"
#include "engine/core/Runtime.h"
#include "engine/res/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace bench {

// Does not own the renderer and must be destroyed before it, since SDL frees a renderer's textures
// along with it. SDL_ttf must be initialised beforehand, or labels become plain white quads.
class BareQuads {
 public:
  BareQuads(SDL_Renderer* r, int width, int height, eng::Runtime& rt,
            const eng::Resources& resources, const std::filesystem::path& fontPath, bool linear)
      : r_(r) {
    const eng::sdl::Viewport vp = eng::sdl::Viewport::fit(width, height);
    // Colour modulation multiplies, so one white pixel stretched over a rectangle shows the plain
    // tint.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xffffffff);
    white_ = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    for (eng::Graphic* g : eng::collectDrawList(rt)) {
      eng::Vec2 min, max;
      g->object()->worldRect(min, max);
      // World y grows upwards and pixel y downwards, so the top-left pixel comes from min.x and
      // max.y.
      const eng::Vec2 a = vp.toPixel({min.x, max.y}), b = vp.toPixel({max.x, min.y});
      SDL_FRect dst{a.x, a.y, b.x - a.x, b.y - a.y};
      SDL_Texture* tex = white_;
      auto* image = dynamic_cast<eng::Image*>(g);
      if (image && image->sprite.empty() && !image->drawWithoutSprite) continue;  // draws nothing
      if (image && !image->sprite.empty()) {
        if (auto file = resources.resolve(image->sprite, {".png"}))
          tex = IMG_LoadTexture(r, file->c_str());
      } else if (auto* label = dynamic_cast<eng::Label*>(g)) {
        const int px = int(std::lround(float(label->fontSize) * vp.scale));
        TTF_Font* font = TTF_OpenFont(fontPath.c_str(), px);
        // Rendered in white so that the tint in draw() gives the label's colour. The wrap width is
        // at least 1, as a negative width must not be cast to Uint32.
        SDL_Surface* text = font ? TTF_RenderUTF8_Blended_Wrapped(font, label->plainText().c_str(),
                                                                  {255, 255, 255, 255},
                                                                  Uint32(std::max(1.0f, dst.w)))
                                 : nullptr;
        if (text) {
          tex = SDL_CreateTextureFromSurface(r, text);
          // The quad takes the text's own size, so the copy is not scaled.
          dst.w = float(text->w), dst.h = float(text->h);
          SDL_FreeSurface(text);
        }
        if (font) TTF_CloseFont(font);
      }
      // A sprite or text that failed to load still costs one copy.
      if (!tex) tex = white_;
      SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(tex, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
      quads_.push_back({tex, dst, g->color});
    }
  }
  BareQuads(const BareQuads&) = delete;
  BareQuads& operator=(const BareQuads&) = delete;
  ~BareQuads() {
    for (const Quad& q : quads_)
      if (q.texture != white_) SDL_DestroyTexture(q.texture);
    SDL_DestroyTexture(white_);
  }

  void draw() const {
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
    for (const Quad& q : quads_) {
      // Set before every copy because quads sharing white_ have different tints. The cast
      // truncates, so 0.5 gives 127.
      SDL_SetTextureColorMod(q.texture, Uint8(q.color.r * 255), Uint8(q.color.g * 255),
                             Uint8(q.color.b * 255));
      SDL_SetTextureAlphaMod(q.texture, Uint8(q.color.a * 255));
      SDL_RenderCopyF(r_, q.texture, nullptr, &q.dst);
    }
    // SDL may batch the copies; flushing makes it issue them within this call, without presenting.
    SDL_RenderFlush(r_);
  }
  // Can be less than the draw list's length, as images that draw nothing were left out.
  std::size_t size() const { return quads_.size(); }

 private:
  struct Quad {
    SDL_Texture* texture;
    SDL_FRect dst;
    eng::Color color;
  };
  SDL_Renderer* r_;
  SDL_Texture* white_ = nullptr;
  std::vector<Quad> quads_;
};

}  // namespace bench
