#include "engine/backend/sdl/Renderer.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/backend/sdl/TextRender.h"
#include "engine/core/Runtime.h"
#include "engine/res/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace eng::sdl {

namespace {

SDL_Color toSdl(Color c) {
  const auto ch = [](float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

SDL_Texture* makeTexture(SDL_Renderer* r, int w, int h, const std::uint32_t* argb) {
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, argb, w * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  return t;
}

bool nearZero(float v) {
  return std::fabs(v) < 1e-6f;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target, const Resources* resources, std::filesystem::path font,
                   std::ostream& warnings)
    : target_(target), resources_(resources), fonts_(std::move(font)), warnings_(warnings) {
  const std::uint32_t white = 0xffffffff;
  white_ = makeTexture(target_, 1, 1, &white);
  // Magenta and black checks: impossible to mistake for art.
  std::array<std::uint32_t, 64> checks{};
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) checks[y * 8 + x] = (x + y) % 2 ? 0xff000000 : 0xffff00ff;
  placeholder_ = makeTexture(target_, 8, 8, checks.data());
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(target_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

Renderer::~Renderer() {
  for (auto& [key, e] : scaled_) SDL_DestroyTexture(e.texture);
  for (auto& [t, surface] : pixels_) SDL_FreeSurface(surface);
  for (auto& [key, e] : sprites_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  for (auto& [key, e] : texts_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  if (white_) SDL_DestroyTexture(white_);
  if (placeholder_) SDL_DestroyTexture(placeholder_);
}

Viewport Renderer::viewport() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(target_, &w, &h);
  return Viewport::fit(w, h);
}

void Renderer::draw(Runtime& rt) {
  ++frame_;
  const Viewport vp = viewport();
  SDL_RenderSetClipRect(target_, nullptr);
  SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
  SDL_RenderClear(target_);
  for (Graphic* g : collectDrawList(rt)) {
    if (!clipFor(*g->object(), vp)) continue;
    if (auto* image = dynamic_cast<Image*>(g))
      drawImage(*image, vp);
    else if (auto* label = dynamic_cast<Label*>(g))
      drawLabel(*label, vp);
  }
  SDL_RenderSetClipRect(target_, nullptr);
  evict();
}

bool Renderer::clipFor(const Object& o, const Viewport& vp) {
  SDL_Rect clip = vp.canvasRect();
  Vec2 min, max;
  if (viewportClip(o, min, max)) {
    const Vec2 a = vp.toPixel(min), b = vp.toPixel(max);
    const int x0 = int(std::lround(std::min(a.x, b.x))), x1 = int(std::lround(std::max(a.x, b.x)));
    const int y0 = int(std::lround(std::min(a.y, b.y))), y1 = int(std::lround(std::max(a.y, b.y)));
    const SDL_Rect view{x0, y0, x1 - x0, y1 - y0};
    SDL_Rect both;
    if (!SDL_IntersectRect(&clip, &view, &both)) return false;
    clip = both;
  }
  if (clip.w <= 0 || clip.h <= 0) return false;
  SDL_RenderSetClipRect(target_, &clip);
  return true;
}

SDL_Texture* Renderer::sprite(const std::string& key) {
  if (auto it = sprites_.find(key); it != sprites_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  SDL_Texture* tex = nullptr;
  if (!Resources::isSafeKey(key)) {
    warnings_ << "warning: refused unsafe sprite key \"" << key << "\"\n";
  } else if (auto file = resources_ ? resources_->resolve(key, {".png", ".webp"}) : std::nullopt) {
    SDL_Surface* loaded = IMG_Load(file->c_str());
    SDL_Surface* argb =
        loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (argb) tex = SDL_CreateTextureFromSurface(target_, argb);
    if (!tex) warnings_ << "warning: cannot read sprite " << key << ": " << IMG_GetError() << '\n';
    if (tex && software_)
      pixels_.emplace(tex, argb);
    else if (argb)
      SDL_FreeSurface(argb);
  } else {
    warnings_ << "warning: missing sprite " << key << '\n';
  }
  if (tex) {
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    // Sprites are made for the 1080-wide canvas and mostly drawn smaller.
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  }
  sprites_.emplace(key, SpriteEntry{tex, frame_});
  return tex;
}

std::size_t Renderer::loadedSpriteCount() const {
  std::size_t n = 0;
  for (const auto& [key, e] : sprites_) n += e.texture != nullptr;
  return n;
}

void Renderer::releaseSprite(SDL_Texture* tex) {
  // The scaled copies and size notes are keyed by the texture; a new one may get its address.
  for (auto it = scaled_.begin(); it != scaled_.end();) {
    if (std::get<0>(it->first) == tex) {
      SDL_DestroyTexture(it->second.texture);
      it = scaled_.erase(it);
    } else {
      ++it;
    }
  }
  std::erase_if(sizeAsked_, [&](const auto& e) { return std::get<0>(e.first) == tex; });
  if (auto it = pixels_.find(tex); it != pixels_.end()) {
    SDL_FreeSurface(it->second);
    pixels_.erase(it);
  }
  SDL_DestroyTexture(tex);
}

void Renderer::drawImage(const Image& image, const Viewport& vp) {
  const Object& o = *image.object();
  const Vec2 size = o.size();
  if (!(size.x > 0) || !(size.y > 0)) return;
  Vec2 lo = o.rectMin(), hi = lo + size;

  SDL_Texture* tex = nullptr;
  bool missing = false;
  if (!image.sprite.empty()) {
    tex = sprite(image.sprite);
    if (!tex) tex = placeholder_, missing = true;
  } else if (image.drawWithoutSprite) {
    tex = white_;
  }
  if (!tex) return;
  SDL_Color color = toSdl(image.color);
  if (missing) color = {255, 255, 255, color.a};
  if (color.a == 0) return;

  if (image.preserveAspect && !missing && tex != white_) {
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    if (tw > 0 && th > 0) {
      const float spriteRatio = float(tw) / float(th), rectRatio = size.x / size.y;
      const Vec2 pivot = o.pivot();
      if (rectRatio > spriteRatio) {
        const float w = size.y * spriteRatio;
        lo.x += (size.x - w) * pivot.x;
        hi.x = lo.x + w;
      } else {
        const float h = size.x / spriteRatio;
        lo.y += (size.y - h) * pivot.y;
        hi.y = lo.y + h;
      }
    }
  }

  const Affine world = o.worldMatrix();
  const float f = image.fillAmount();
  switch (image.fillMethod) {
    case FillMethod::None:
      drawQuad(tex, world, lo, hi, 0, 0, 1, 1, color, vp);
      break;
    case FillMethod::Horizontal:
      if (f <= 0) return;
      if (image.fillOrigin == 1) {
        lo.x = hi.x - (hi.x - lo.x) * f;
        drawQuad(tex, world, lo, hi, 1 - f, 0, 1, 1, color, vp);
      } else {
        hi.x = lo.x + (hi.x - lo.x) * f;
        drawQuad(tex, world, lo, hi, 0, 0, f, 1, color, vp);
      }
      break;
    case FillMethod::Vertical:
      // Texture rows run top to bottom, the canvas bottom to top.
      if (f <= 0) return;
      if (image.fillOrigin == 1) {
        lo.y = hi.y - (hi.y - lo.y) * f;
        drawQuad(tex, world, lo, hi, 0, 0, 1, f, color, vp);
      } else {
        hi.y = lo.y + (hi.y - lo.y) * f;
        drawQuad(tex, world, lo, hi, 0, 1 - f, 1, 1, color, vp);
      }
      break;
    case FillMethod::Radial360:
      if (f <= 0) return;
      if (f >= 1)
        drawQuad(tex, world, lo, hi, 0, 0, 1, 1, color, vp);
      else
        drawRadial(tex, world, lo, hi, image, color, vp);
      break;
  }
}

void Renderer::drawQuad(SDL_Texture* tex, const Affine& world, Vec2 lo, Vec2 hi, float u0, float v0,
                        float u1, float v1, SDL_Color color, const Viewport& vp, bool snap) {
  if (nearZero(world.b) && nearZero(world.c)) {
    // Axis-aligned (possibly mirrored): a plain copy, which every renderer does fastest.
    const Vec2 a = vp.toPixel(world.apply(lo)), b = vp.toPixel(world.apply(hi));
    SDL_FRect dst{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                  std::fabs(b.y - a.y)};
    if (snap) dst.x = std::round(dst.x), dst.y = std::round(dst.y);
    if (dst.w <= 0 || dst.h <= 0) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    const int sx0 = int(std::lround(u0 * float(tw))), sx1 = int(std::lround(u1 * float(tw)));
    const int sy0 = int(std::lround(v0 * float(th))), sy1 = int(std::lround(v1 * float(th)));
    if (sx1 <= sx0 || sy1 <= sy0) return;
    SDL_Rect src{sx0, sy0, sx1 - sx0, sy1 - sy0};
    int flip = SDL_FLIP_NONE;
    if (b.x < a.x) flip |= SDL_FLIP_HORIZONTAL;
    if (b.y > a.y) flip |= SDL_FLIP_VERTICAL;  // the top edge drawn below the bottom one
    const bool whole = sx0 == 0 && sy0 == 0 && sx1 == tw && sy1 == th;
    const int dw = int(std::lround(dst.w)), dh = int(std::lround(dst.h));
    if (whole && (dw != tw || dh != th))
      if (SDL_Texture* scaled = scaledSprite(tex, dw, dh)) {
        tex = scaled;
        src = {0, 0, dw, dh};
        dst = {std::round(dst.x), std::round(dst.y), float(dw), float(dh)};
      }
    SDL_SetTextureColorMod(tex, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(tex, color.a);
    // The software renderer's copy with flips goes through scratch surfaces: keep it for
    // mirrored pictures only.
    if (flip == SDL_FLIP_NONE)
      SDL_RenderCopyF(target_, tex, &src, &dst);
    else
      SDL_RenderCopyExF(target_, tex, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
    return;
  }
  // Rotated or skewed: two triangles.
  const Vec2 corners[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
  const SDL_FPoint uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
  SDL_Vertex verts[4];
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = vp.toPixel(world.apply(corners[i]));
    verts[i] = {{p.x, p.y}, color, uv[i]};
  }
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  SDL_RenderGeometry(target_, tex, verts, 4, indices, 6);
}

void Renderer::drawRadial(SDL_Texture* tex, const Affine& world, Vec2 lo, Vec2 hi,
                          const Image& image, SDL_Color color, const Viewport& vp) {
  // Angles in degrees clockwise from the top of the rectangle (in its own unit square); the
  // fill sweeps from its origin (0 top, 1 right, 2 bottom, 3 left).
  const float start = float(((image.fillOrigin % 4) + 4) % 4) * 90;
  const float sweep = 360 * image.fillAmount() * (image.fillClockwise ? 1 : -1);
  std::vector<float> angles{start};
  // The corners between start and end keep the edge straight, so the sprite is cut exactly.
  for (int k = 0; k < 8; ++k) {
    const float corner = 45 + 90 * float(k);  // two turns cover any start
    const float d = image.fillClockwise ? corner - start : start - (corner - 360);
    if (d > 0 && d < std::fabs(sweep))
      angles.push_back(image.fillClockwise ? corner : corner - 360);
  }
  std::sort(angles.begin() + 1, angles.end(),
            [&](float a, float b) { return image.fillClockwise ? a < b : a > b; });
  angles.push_back(start + sweep);

  const auto vertex = [&](float u, float v) {  // u, v in the unit square, v up
    const Vec2 local{lo.x + (hi.x - lo.x) * u, lo.y + (hi.y - lo.y) * v};
    const Vec2 p = vp.toPixel(world.apply(local));
    return SDL_Vertex{{p.x, p.y}, color, {u, 1 - v}};
  };
  std::vector<SDL_Vertex> verts{vertex(0.5f, 0.5f)};
  constexpr float kDeg = std::numbers::pi_v<float> / 180;
  for (float a : angles) {
    const float dx = std::sin(a * kDeg), dy = std::cos(a * kDeg);
    const float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    verts.push_back(vertex(0.5f + dx * t, 0.5f + dy * t));
  }
  std::vector<int> indices;
  for (int i = 1; i + 1 < int(verts.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  SDL_RenderGeometry(target_, tex, verts.data(), int(verts.size()), indices.data(),
                     int(indices.size()));
}

void Renderer::drawLabel(const Label& label, const Viewport& vp) {
  const Object& o = *label.object();
  const Vec2 size = o.size();
  const SDL_Color color = toSdl(label.color);
  if (color.a == 0 || label.text.empty()) return;

  // Everything that changes the picture; the alpha is applied when drawing.
  std::string key;
  key.reserve(label.text.size() + 64);
  const auto add = [&](auto v) { key += std::to_string(v) + ','; };
  add(label.fontSize), add(vp.scale), add(label.bold), add(label.wrap), add(label.richText);
  add(int(label.alignment)), add(size.x), add(label.visibleCharacters);
  add(int(color.r)), add(int(color.g)), add(int(color.b));
  if (label.outline) {
    const SDL_Color c = toSdl(*label.outline);
    add(int(c.r)), add(int(c.g)), add(int(c.b)), add(int(c.a));
  }
  key += '\x1f';
  key += label.text;

  auto it = texts_.find(key);
  if (it == texts_.end()) {
    TextEntry e;
    TextPicture pic = renderLabelText(label, vp.scale, size.x, fonts_);
    if (pic.surface) {
      e.texture = SDL_CreateTextureFromSurface(target_, pic.surface);
      e.width = pic.surface->w, e.height = pic.surface->h, e.margin = pic.margin;
      SDL_FreeSurface(pic.surface);
      if (e.texture) {
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
      }
    }
    it = texts_.emplace(std::move(key), e).first;
  }
  TextEntry& e = it->second;
  e.lastUsed = frame_;
  if (!e.texture) return;

  const float m = float(e.margin) / vp.scale;
  const float w = float(e.width) / vp.scale - 2 * m, h = float(e.height) / vp.scale - 2 * m;
  const Vec2 lo = o.rectMin(), hi = lo + size;
  const int hAlign = int(label.alignment) % 3, vAlign = int(label.alignment) / 3;
  const float left = hAlign == 0 ? lo.x : hAlign == 1 ? lo.x + (size.x - w) / 2 : hi.x - w;
  const float top = vAlign == 0 ? hi.y : vAlign == 1 ? hi.y - (size.y - h) / 2 : lo.y + h;
  drawQuad(e.texture, o.worldMatrix(), {left - m, top - h - m}, {left + w + m, top + m}, 0, 0, 1, 1,
           {255, 255, 255, color.a}, vp, true);
}

SDL_Texture* Renderer::scaledSprite(SDL_Texture* tex, int w, int h) {
  auto source = pixels_.find(tex);
  if (source == pixels_.end() || w <= 0 || h <= 0 || w > 8192 || h > 8192) return nullptr;
  const SizeKey key{tex, w, h};
  if (auto it = scaled_.find(key); it != scaled_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  // A size that changes every frame (a pulse, a zoom) is filtered as it is drawn.
  auto [asked, first] = sizeAsked_.try_emplace(key, frame_);
  const bool steady = !first && asked->second == frame_ - 1;
  asked->second = frame_;
  if (!steady) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Texture* made = nullptr;
  if (out && SDL_SoftStretchLinear(source->second, nullptr, out, nullptr) == 0) {
    made = SDL_CreateTextureFromSurface(target_, out);
    if (made) SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  }
  if (out) SDL_FreeSurface(out);
  if (!made) return nullptr;
  sizeAsked_.erase(key);
  scaled_.emplace(key, Scaled{made, frame_});
  return made;
}

void Renderer::evict() {
  if (frame_ % 60 != 0) return;
  for (auto it = sprites_.begin(); it != sprites_.end();) {
    if (it->second.texture && frame_ - it->second.lastUsed > kSpriteKeepFrames) {
      releaseSprite(it->second.texture);
      it = sprites_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = scaled_.begin(); it != scaled_.end();) {
    if (frame_ - it->second.lastUsed > kTextKeepFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = scaled_.erase(it);
    } else {
      ++it;
    }
  }
  std::erase_if(sizeAsked_, [&](const auto& e) { return e.second < frame_ - 1; });
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.lastUsed > kTextKeepFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace eng::sdl
