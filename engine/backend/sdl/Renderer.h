#pragma once
// Draws what collectDrawList(rt) returns, in order, onto any SDL renderer (a window's, or a
// software one on a surface): sprites tinted and filled, plain rectangles, labels, each through
// its object's world transform, clipped by scroll views, the canvas letterboxed in black.
#include <SDL2/SDL_render.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <tuple>

#include "engine/backend/sdl/Fonts.h"
#include "engine/backend/sdl/Viewport.h"
#include "engine/core/Math.h"

namespace eng {
class Runtime;
class Resources;
class Image;
class Label;
class Object;
}  // namespace eng

namespace eng::sdl {

class Renderer {
 public:
  // Borrows the SDL renderer and the resources (either may outlive this). Sprites are the
  // resources' ".png" files; labels use the font file. Warnings (a missing sprite, once per key)
  // go to warnings.
  Renderer(SDL_Renderer* target, const Resources* resources, std::filesystem::path font,
           std::ostream& warnings);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Clears to black and draws the frame at the target's output size (not presented).
  void draw(Runtime& rt);
  Viewport viewport() const;
  SDL_Renderer* target() const { return target_; }

  // Text pictures unused for this many frames are let go.
  static constexpr long long kTextKeepFrames = 120;
  std::size_t cachedTextCount() const { return texts_.size(); }
  // Sprites unused for this many frames are let go too (a screen left behind); one shown again
  // is read again. Long enough that a dialog opened now and then stays loaded.
  static constexpr long long kSpriteKeepFrames = 1800;
  std::size_t loadedSpriteCount() const;
  // Software renderers only: sprites drawn at one size two frames running are kept scaled to
  // it, so that a frame copies them pixel for pixel instead of filtering them again.
  std::size_t cachedScaledCount() const { return scaled_.size(); }

 private:
  struct Quad;
  struct TextEntry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0, margin = 0;
    long long lastUsed = 0;
  };
  // Null for a missing sprite (after one warning).
  SDL_Texture* sprite(const std::string& key);
  void drawImage(const Image& image, const Viewport& vp);
  void drawLabel(const Label& label, const Viewport& vp);
  void drawQuad(SDL_Texture* tex, const Affine& world, Vec2 lo, Vec2 hi, float u0, float v0,
                float u1, float v1, SDL_Color color, const Viewport& vp, bool snap = false);
  void drawRadial(SDL_Texture* tex, const Affine& world, Vec2 lo, Vec2 hi, const Image& image,
                  SDL_Color color, const Viewport& vp);
  // Restricts drawing to the canvas and the scroll views above o; false when nothing shows.
  bool clipFor(const Object& o, const Viewport& vp);
  // A copy of a sprite at w × h (software only), or null while the size is not yet steady.
  SDL_Texture* scaledSprite(SDL_Texture* tex, int w, int h);
  void evict();

  SDL_Renderer* target_;
  const Resources* resources_;
  FontCache fonts_;
  std::ostream& warnings_;
  SDL_Texture* white_ = nullptr;
  SDL_Texture* placeholder_ = nullptr;
  struct SpriteEntry {
    SDL_Texture* texture = nullptr;  // null for a missing sprite, kept so it warns once
    long long lastUsed = 0;
  };
  void releaseSprite(SDL_Texture* tex);
  std::map<std::string, SpriteEntry, std::less<>> sprites_;
  std::map<std::string, TextEntry, std::less<>> texts_;
  using SizeKey = std::tuple<SDL_Texture*, int, int>;
  struct Scaled {
    SDL_Texture* texture = nullptr;
    long long lastUsed = 0;
  };
  bool software_ = false;
  std::map<SDL_Texture*, SDL_Surface*> pixels_;  // the sprites' pixels, software only
  std::map<SizeKey, Scaled> scaled_;
  std::map<SizeKey, long long> sizeAsked_;  // the last frame each size was drawn unscaled
  long long frame_ = 0;
};

}  // namespace eng::sdl
