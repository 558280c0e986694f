#include "engine/backend/sdl/Renderer.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <future>
#include <mutex>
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
  // Clamped first, since a value outside 0..1 would wrap in Uint8. 0.5 gives 127.5, which rounds
  // to 128.
  const auto ch = [](float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

SDL_Texture* makeTexture(SDL_Renderer* r, int w, int h, const std::uint32_t* argb) {
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) return nullptr;
  // The pitch is in bytes: rows of w four-byte pixels without padding.
  SDL_UpdateTexture(t, nullptr, argb, w * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  return t;
}

bool nearZero(float v) {
  return std::fabs(v) < 1e-6f;
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool sameColor(SDL_Color a, SDL_Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

// The pixels a shape between min and max may touch: one more each side for filtering.
SDL_Rect enclosing(float x0, float y0, float x1, float y1) {
  // Held to a range where the sums cannot overflow: a shape that far out is off the output.
  const auto px = [](float v) { return !(v > -1e8f) ? -100000000 : v > 1e8f ? 100000000 : int(v); };
  const int l = px(std::floor(x0)) - 1, t = px(std::floor(y0)) - 1;
  const int r = px(std::ceil(x1)) + 1, b = px(std::ceil(y1)) + 1;
  return {l, t, r - l, b - t};
}

// More separate areas than this are drawn as the one that holds them all.
constexpr std::size_t kMaxAreas = 8;

// Merges overlapping areas until none overlap (or there are too many to keep apart).
void mergeAreas(std::vector<SDL_Rect>& areas) {
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < areas.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < areas.size(); ++j)
        if (overlaps(areas[i], areas[j])) {
          areas[i] = unite(areas[i], areas[j]);
          areas.erase(areas.begin() + std::ptrdiff_t(j));
          merged = true;
          break;
        }
  }
  if (areas.size() > kMaxAreas) {
    SDL_Rect all = areas.front();
    for (const SDL_Rect& a : areas) all = unite(all, a);
    areas.assign(1, all);
  }
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target, const Resources* resources, std::filesystem::path font,
                   std::ostream& warnings)
    : target_(target), resources_(resources), fonts_(std::move(font)), warnings_(warnings) {
  const std::uint32_t white = 0xffffffff;
  // A single white pixel, stretched and tinted, serves for solid rectangles of whatever size and
  // colour.
  white_ = makeTexture(target_, 1, 1, &white);
  // Magenta and black checks: impossible to mistake for art.
  std::array<std::uint32_t, 64> checks{};
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) checks[y * 8 + x] = (x + y) % 2 ? 0xff000000 : 0xffff00ff;
  placeholder_ = makeTexture(target_, 8, 8, checks.data());
  SDL_RendererInfo info{};
  // Decides whether sprite() keeps the decoded pixels, without which scaledSprite() makes no
  // copies.
  software_ = SDL_GetRendererInfo(target_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

Renderer::~Renderer() {
  for (auto& [key, job] : decoding_)
    if (SDL_Surface* s = job.result.get().pixels) SDL_FreeSurface(s);
  for (auto& [key, e] : scaled_) SDL_DestroyTexture(e.texture);
  for (auto& [key, e] : panels_)
    if (e.texture) SDL_DestroyTexture(e.texture);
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

bool Renderer::Op::operator==(const Op& o) const {
  if (kind != o.kind || texture != o.texture || flip != o.flip || !sameColor(color, o.color) ||
      !sameRect(src, o.src) || !sameRect(clip, o.clip) || !sameRect(bounds, o.bounds) ||
      dst.x != o.dst.x || dst.y != o.dst.y || dst.w != o.dst.w || dst.h != o.dst.h ||
      indices != o.indices || vertices.size() != o.vertices.size())
    return false;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const SDL_Vertex &a = vertices[i], &b = o.vertices[i];
    if (a.position.x != b.position.x || a.position.y != b.position.y ||
        a.tex_coord.x != b.tex_coord.x || a.tex_coord.y != b.tex_coord.y ||
        !sameColor(a.color, b.color))
      return false;
  }
  return true;
}

void Renderer::draw(Runtime& rt) {
  const bool wait = waitForPictures_;
  waitForPictures_ = true;
  record(rt);
  waitForPictures_ = wait;
  execute(output_);
  last_.swap(ops_);
  redrawAll_ = false;
}

bool Renderer::drawChanges(Runtime& rt, std::vector<SDL_Rect>& changed, bool keepsPixels) {
  changed.clear();
  record(rt);
  if (redrawAll_) {
    changed.push_back(output_);
  } else if (!changedAreas(changed)) {
    last_.swap(ops_);
    return false;
  } else if (!keepsPixels) {
    changed.assign(1, output_);
  }
  mergeAreas(changed);
  long long area = 0;
  for (SDL_Rect& a : changed) {
    SDL_Rect inside;
    if (!SDL_IntersectRect(&a, &output_, &inside)) inside = {0, 0, 0, 0};
    a = inside;
    area += (long long)a.w * a.h;
  }
  std::erase_if(changed, [](const SDL_Rect& a) { return a.w <= 0 || a.h <= 0; });
  // Most of the output changed: one pass over all of it costs less than several.
  if (area * 4 > (long long)output_.w * output_.h * 3) changed.assign(1, output_);
  for (const SDL_Rect& a : changed) execute(a);
  last_.swap(ops_);
  redrawAll_ = false;
  return true;
}

bool Renderer::changedAreas(std::vector<SDL_Rect>& out) const {
  // Where an operation differs (both the old one's pixels and the new one's) or where the
  // lists part: outside those areas every pixel is drawn by the same operations in the same
  // order as before.
  const std::size_t n = ops_.size(), m = last_.size();
  if (n == m) {
    for (std::size_t i = 0; i < n; ++i)
      if (!(ops_[i] == last_[i])) {
        out.push_back(ops_[i].bounds);
        out.push_back(last_[i].bounds);
      }
  } else {
    std::size_t head = 0, tail = 0;
    while (head < n && head < m && ops_[head] == last_[head]) ++head;
    while (tail < n - head && tail < m - head && ops_[n - 1 - tail] == last_[m - 1 - tail]) ++tail;
    for (std::size_t i = head; i < n - tail; ++i) out.push_back(ops_[i].bounds);
    for (std::size_t i = head; i < m - tail; ++i) out.push_back(last_[i].bounds);
  }
  std::erase_if(out, [](const SDL_Rect& a) { return a.w <= 0 || a.h <= 0; });
  return !out.empty();
}

void Renderer::record(Runtime& rt) {
  ++frame_;
  const Viewport vp = viewport();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(target_, &w, &h);
  const SDL_Rect output{0, 0, w, h};
  if (!sameRect(output, output_) || vp.scale != lastScale_) {
    // A larger window: the sprites are read again at their new size when next shown.
    if (vp.scale > lastScale_ && lastScale_ > 0) {
      for (auto& [key, e] : sprites_)
        if (e.texture) releaseSprite(e.texture);
      sprites_.clear();
    }
    output_ = output;
    lastScale_ = vp.scale;
    redrawAll_ = true;
  }
  // By name: a scene loaded again shows the same pictures.
  std::vector<std::string> scenes;
  for (Scene* sc : rt.loadedScenes()) scenes.push_back(sc->name());
  if (scenes != scenes_) {
    scenes_ = std::move(scenes);
    sceneChangedAt_ = frame_;
  }
  ops_.clear();
  decodeDeadline_ = std::chrono::steady_clock::now() + kDecodeWait;
  for (Graphic* g : collectDrawList(rt)) {
    if (!clipFor(*g->object(), vp)) continue;
    if (auto* image = dynamic_cast<Image*>(g))
      drawImage(*image, vp);
    else if (auto* label = dynamic_cast<Label*>(g))
      drawLabel(*label, vp);
  }
  evict();
}

void Renderer::addOp(Op op) {
  SDL_Rect inside;
  if (!SDL_IntersectRect(&op.bounds, &op.clip, &inside)) return;
  op.bounds = inside;
  ops_.push_back(std::move(op));
}

void Renderer::execute(const SDL_Rect& area) {
  SDL_RenderSetClipRect(target_, &area);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
  SDL_RenderFillRect(target_, &area);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
  for (const Op& op : ops_) {
    SDL_Rect clip;
    if (!overlaps(op.bounds, area) || !SDL_IntersectRect(&op.clip, &area, &clip)) continue;
    SDL_RenderSetClipRect(target_, &clip);
    switch (op.kind) {
      case Op::Kind::Fill:
        SDL_SetRenderDrawColor(target_, op.color.r, op.color.g, op.color.b, op.color.a);
        SDL_RenderFillRectF(target_, &op.dst);
        break;
      case Op::Kind::Copy:
        SDL_SetTextureColorMod(op.texture, op.color.r, op.color.g, op.color.b);
        SDL_SetTextureAlphaMod(op.texture, op.color.a);
        // The software renderer's copy with flips goes through scratch surfaces: keep it for
        // mirrored pictures only.
        if (op.flip == SDL_FLIP_NONE)
          SDL_RenderCopyF(target_, op.texture, &op.src, &op.dst);
        else
          SDL_RenderCopyExF(target_, op.texture, &op.src, &op.dst, 0, nullptr,
                            SDL_RendererFlip(op.flip));
        break;
      case Op::Kind::Geometry:
        SDL_SetTextureColorMod(op.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(op.texture, 255);
        SDL_RenderGeometry(target_, op.texture, op.vertices.data(), int(op.vertices.size()),
                           op.indices.data(), int(op.indices.size()));
        break;
    }
  }
  SDL_RenderSetClipRect(target_, nullptr);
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
  clip_ = clip;
  return true;
}

namespace {

// A picture read from its file, held at the size it is shown (never larger than its own), so
// that it is copied pixel for pixel and takes no more memory than the window shows of it. Runs
// on a worker thread: only surfaces, no renderer.
Renderer::Decoded decodePicture(const std::filesystem::path& file, Vec2 shown) {
  // One at a time: a screen that opens with several big pictures would otherwise hold all of
  // them at their files' size at once.
  static std::mutex oneAtATime;
  const std::lock_guard<std::mutex> lock(oneAtATime);
  Renderer::Decoded d;
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (loaded && loaded->format->BytesPerPixel != 4) {
    SDL_Surface* wide = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    loaded = wide;
  }
  if (!loaded) {
    d.error = IMG_GetError();
    return d;
  }
  d.width = loaded->w, d.height = loaded->h;
  const float fit =
      std::min(1.0f, std::max(shown.x / float(loaded->w), shown.y / float(loaded->h)));
  const int w = std::max(1, int(std::lround(float(loaded->w) * fit)));
  const int h = std::max(1, int(std::lround(float(loaded->h) * fit)));
  if (w < loaded->w || h < loaded->h) {
    // Shrunk in the file's own layout first, so that only the small picture is converted.
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, loaded->format->format);
    if (small && SDL_SoftStretchLinear(loaded, nullptr, small, nullptr) == 0) {
      SDL_FreeSurface(loaded);
      loaded = small;
    } else if (small) {
      SDL_FreeSurface(small);
    }
  }
  SDL_Surface* argb = loaded->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? loaded
                          : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  if (argb != loaded) SDL_FreeSurface(loaded);
  if (!argb) d.error = SDL_GetError();
  d.pixels = argb;
  return d;
}

}  // namespace

SDL_Texture* Renderer::sprite(const std::string& key, Vec2 shown, bool& pending) {
  pending = false;
  auto it = sprites_.find(key);
  if (it != sprites_.end()) {
    SpriteEntry& e = it->second;
    e.lastUsed = frame_;
    // Shown much larger than it is held (another use of the same picture): read it again.
    // Smaller growths, a zoom or a pulse, draw from what is held.
    const bool larger =
        e.texture && (e.shownWidth < e.width || e.shownHeight < e.height) &&
        (shown.x > float(e.shownWidth) * 1.5f || shown.y > float(e.shownHeight) * 1.5f);
    if (!larger) return e.texture;
    releaseSprite(e.texture);
    sprites_.erase(it);
  }
  auto job = decoding_.find(key);
  if (job == decoding_.end()) {
    if (!Resources::isSafeKey(key)) {
      warnings_ << "warning: refused unsafe sprite key \"" << key << "\"\n";
      sprites_.emplace(key, SpriteEntry{nullptr, 0, 0, 0, 0, frame_});
      return nullptr;
    }
    const auto file = resources_ ? resources_->resolve(key, {".png"}) : std::nullopt;
    if (!file) {
      warnings_ << "warning: missing sprite " << key << '\n';
      sprites_.emplace(key, SpriteEntry{nullptr, 0, 0, 0, 0, frame_});
      return nullptr;
    }
    job = decoding_
              .emplace(key, Decoding{std::async(std::launch::async, decodePicture, *file, shown),
                                     frame_, frame_})
              .first;
  }
  job->second.lastAsked = frame_;
  // The frame that first shows a picture waits a little for it (a small one is read by then);
  // a big picture that takes longer comes in a frame or two later instead of holding frames up
  // (a full draw waits for everything).
  const auto until =
      job->second.askedFirst == frame_ ? decodeDeadline_ : std::chrono::steady_clock::time_point{};
  if (waitForPictures_)
    job->second.result.wait();
  else if (job->second.result.wait_until(until) != std::future_status::ready) {
    pending = true;
    return nullptr;
  }
  Decoded d = job->second.result.get();
  decoding_.erase(job);
  SpriteEntry entry;
  entry.lastUsed = frame_;
  if (d.pixels) {
    SDL_Surface* argb = d.pixels;
    entry.width = d.width, entry.height = d.height;
    entry.shownWidth = argb->w, entry.shownHeight = argb->h;
    if (software_) {
      // Its pixels stay readable (for scaled copies) in the texture itself: held once.
      entry.texture = SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STREAMING, argb->w, argb->h);
      if (entry.texture) SDL_UpdateTexture(entry.texture, nullptr, argb->pixels, argb->pitch);
    } else {
      entry.texture = SDL_CreateTextureFromSurface(target_, argb);
    }
    if (!entry.texture) d.error = SDL_GetError();
    SDL_FreeSurface(argb);
  }
  if (!entry.texture) warnings_ << "warning: cannot read sprite " << key << ": " << d.error << '\n';
  if (entry.texture) {
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    // Sprites are made for the 1080-wide canvas and mostly drawn smaller.
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
  }
  SDL_Texture* tex = entry.texture;
  sprites_.emplace(key, entry);
  return tex;
}

std::size_t Renderer::loadedSpriteCount() const {
  std::size_t n = 0;
  for (const auto& [key, e] : sprites_) n += e.texture != nullptr;
  return n;
}

std::size_t Renderer::spriteBytes() const {
  std::size_t n = 0;
  for (const auto& [key, e] : sprites_)
    if (e.texture) n += std::size_t(e.shownWidth) * std::size_t(e.shownHeight) * 4;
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
  SDL_DestroyTexture(tex);
  // The last frame's list may name it, or a texture made at its address.
  redrawAll_ = true;
}

SDL_Surface* Renderer::lockPixels(SDL_Texture* tex) {
  void* pixels = nullptr;
  int pitch = 0, w = 0, h = 0;
  Uint32 format = 0;
  int access = 0;
  if (!software_ || SDL_QueryTexture(tex, &format, &access, &w, &h) != 0 ||
      access != SDL_TEXTUREACCESS_STREAMING || format != SDL_PIXELFORMAT_ARGB8888 ||
      SDL_LockTexture(tex, nullptr, &pixels, &pitch) != 0)
    return nullptr;
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
  if (!s) SDL_UnlockTexture(tex);
  return s;
}

void Renderer::drawImage(const Image& image, const Viewport& vp) {
  const Object& o = *image.object();
  const Vec2 size = o.size();
  if (!(size.x > 0) || !(size.y > 0)) return;
  Vec2 lo = o.rectMin(), hi = lo + size;
  if (image.color.a <= 0) return;

  // Nothing is read for a picture that is not on the canvas (a dialog parked off screen).
  const Affine world = o.worldMatrix();
  const Vec2 corners[4] = {world.apply(lo), world.apply({hi.x, lo.y}), world.apply(hi),
                           world.apply({lo.x, hi.y})};
  Vec2 pmin = vp.toPixel(corners[0]), pmax = pmin;
  for (const Vec2& c : corners) {
    const Vec2 p = vp.toPixel(c);
    pmin = {std::min(pmin.x, p.x), std::min(pmin.y, p.y)};
    pmax = {std::max(pmax.x, p.x), std::max(pmax.y, p.y)};
  }
  const SDL_Rect reach = enclosing(pmin.x, pmin.y, pmax.x, pmax.y);
  if (!overlaps(reach, clip_)) return;
  const auto length = [](Vec2 a, Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); };
  // The size it is shown at, or at the layout's size if it is shrunk for now (it grows back).
  const Vec2 shown{std::max(length(corners[0], corners[1]), size.x) * vp.scale,
                   std::max(length(corners[0], corners[3]), size.y) * vp.scale};

  SDL_Texture* tex = nullptr;
  bool missing = false;
  if (!image.sprite.empty()) {
    bool pending = false;
    tex = sprite(image.sprite, shown, pending);
    if (pending) return;  // not read yet: drawn once it is
    if (!tex) tex = placeholder_, missing = true;
  } else if (image.drawWithoutSprite) {
    tex = white_;
  }
  if (!tex) return;
  SDL_Color color = toSdl(image.color);
  if (missing) color = {255, 255, 255, color.a};
  if (color.a == 0) return;

  if (image.preserveAspect && !missing && tex != white_) {
    // The file's own proportions: the texture may be held at a rounded smaller size.
    const SpriteEntry& e = sprites_.find(image.sprite)->second;
    const int tw = e.width, th = e.height;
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

  const float f = image.fillAmount();
  bool reduced = false;
  if (tex != white_ && !missing) {
    const SpriteEntry& e = sprites_.find(image.sprite)->second;
    reduced = e.shownWidth < e.width || e.shownHeight < e.height;
  }
  switch (image.fillMethod) {
    case FillMethod::None:
      drawQuad(tex, world, lo, hi, 0, 0, 1, 1, color, vp, false, reduced);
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
        drawQuad(tex, world, lo, hi, 0, 0, 1, 1, color, vp, false, reduced);
      else
        drawRadial(tex, world, lo, hi, image, color, vp);
      break;
  }
}

void Renderer::drawQuad(SDL_Texture* tex, const Affine& world, Vec2 lo, Vec2 hi, float u0, float v0,
                        float u1, float v1, SDL_Color color, const Viewport& vp, bool snap,
                        bool reduced) {
  Op op;
  op.clip = clip_;
  op.color = color;
  if (nearZero(world.b) && nearZero(world.c)) {
    // Axis-aligned (possibly mirrored): a plain copy, which every renderer does fastest.
    const Vec2 a = vp.toPixel(world.apply(lo)), b = vp.toPixel(world.apply(hi));
    SDL_FRect dst{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                  std::fabs(b.y - a.y)};
    if (snap) dst.x = std::round(dst.x), dst.y = std::round(dst.y);
    if (dst.w <= 0 || dst.h <= 0) return;
    op.bounds = enclosing(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h);
    if (tex == white_) {
      // A plain panel: filled, not a texel stretched over it with tints (far dearer in
      // software). One that stays put is copied from a picture of itself, cheaper still.
      const int dw = int(std::lround(dst.w)), dh = int(std::lround(dst.h));
      if (SDL_Texture* panel = panelPicture(dw, dh, color)) {
        op.texture = panel;
        op.src = {0, 0, dw, dh};
        op.dst = {std::round(dst.x), std::round(dst.y), float(dw), float(dh)};
        op.color = {255, 255, 255, 255};
      } else {
        op.kind = Op::Kind::Fill;
        op.dst = dst;
      }
      addOp(std::move(op));
      return;
    }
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
    if (whole && (dw != tw || dh != th)) {
      if (SDL_Texture* scaled = scaledSprite(tex, dw, dh)) {
        tex = scaled;
        src = {0, 0, dw, dh};
        dst = {std::round(dst.x), std::round(dst.y), float(dw), float(dh)};
      }
    } else if (whole && reduced) {
      // Read at this very size: placed on whole pixels, as its scaled copy would be.
      dst = {std::round(dst.x), std::round(dst.y), float(dw), float(dh)};
    }
    op.texture = tex;
    op.src = src;
    op.dst = dst;
    op.flip = flip;
    addOp(std::move(op));
    return;
  }
  // Rotated or skewed: two triangles.
  const Vec2 corners[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
  const SDL_FPoint uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
  op.kind = Op::Kind::Geometry;
  op.vertices.resize(4);
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = vp.toPixel(world.apply(corners[i]));
    op.vertices[std::size_t(i)] = {{p.x, p.y}, color, uv[i]};
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  // Sampled from a copy near the size it is shown at, not from a much larger picture.
  const auto edge = [&](int i, int j) {
    return std::hypot(
        op.vertices[std::size_t(j)].position.x - op.vertices[std::size_t(i)].position.x,
        op.vertices[std::size_t(j)].position.y - op.vertices[std::size_t(i)].position.y);
  };
  int tw = 0, th = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
  const int dw = int(std::lround(edge(0, 1) / std::max(1e-6f, u1 - u0)));
  const int dh = int(std::lround(edge(0, 3) / std::max(1e-6f, v1 - v0)));
  if (dw > 0 && dh > 0 && dw < tw && dh < th)
    if (SDL_Texture* scaled = scaledSprite(tex, dw, dh)) tex = scaled;
  op.texture = tex;
  op.indices = {0, 1, 2, 0, 2, 3};
  op.bounds = enclosing(x0, y0, x1, y1);
  addOp(std::move(op));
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
  Op op;
  op.kind = Op::Kind::Geometry;
  op.texture = tex;
  op.clip = clip_;
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const SDL_Vertex& v : verts)
    x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y),
    x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
  op.bounds = enclosing(x0, y0, x1, y1);
  for (int i = 1; i + 1 < int(verts.size()); ++i)
    op.indices.insert(op.indices.end(), {0, i, i + 1});
  op.vertices = std::move(verts);
  addOp(std::move(op));
}

void Renderer::drawLabel(const Label& label, const Viewport& vp) {
  const Object& o = *label.object();
  const Vec2 size = o.size();
  const SDL_Color color = toSdl(label.color);
  if (color.a == 0 || label.text.empty()) return;

  // Everything that changes the picture; the alpha is applied when drawing.
  std::string key;
  key.reserve(label.text.size() + 64);
  // The comma keeps neighbouring numbers apart: 1 then 23 differs from 12 then 3.
  const auto add = [&](auto v) { key += std::to_string(v) + ','; };
  add(label.fontSize), add(vp.scale), add(label.bold), add(label.wrap), add(label.richText);
  add(int(label.alignment)), add(size.x), add(label.visibleCharacters);
  add(int(color.r)), add(int(color.g)), add(int(color.b));
  if (label.outline) {
    const SDL_Color c = toSdl(*label.outline);
    add(int(c.r)), add(int(c.g)), add(int(c.b)), add(int(c.a));
  }
  // Ends the numbers, so a text that begins with digits and commas cannot pass for an outline
  // colour.
  key += '\x1f';
  key += label.text;

  auto it = texts_.find(key);
  if (it == texts_.end()) {
    TextEntry e;
    // Rendered at the viewport's scale, so text is not enlarged from a smaller picture; a window
    // resize that changes the scale leads to new entries.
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
    // Stored even without a texture, so a label that yields no picture is not rendered again each
    // frame.
    it = texts_.emplace(std::move(key), e).first;
  }
  TextEntry& e = it->second;
  e.lastUsed = frame_;
  if (!e.texture) return;

  // From pixels back to canvas units, with the margin taken off both sides: at scale 0.5, a margin
  // of 2 and a width of 104 give m = 4 and w = 200.
  const float m = float(e.margin) / vp.scale;
  const float w = float(e.width) / vp.scale - 2 * m, h = float(e.height) / vp.scale - 2 * m;
  const Vec2 lo = o.rectMin(), hi = lo + size;
  // The alignment counts through three columns, then three rows: 5 gives column 2 (right) and row
  // 1 (middle).
  const int hAlign = int(label.alignment) % 3, vAlign = int(label.alignment) / 3;
  const float left = hAlign == 0 ? lo.x : hAlign == 1 ? lo.x + (size.x - w) / 2 : hi.x - w;
  // The upper edge of the text, with y up. Text 40 high centred in a box 100 high starts 30 below
  // the box's top.
  const float top = vAlign == 0 ? hi.y : vAlign == 1 ? hi.y - (size.y - h) / 2 : lo.y + h;
  // The margin hangs outside the aligned box, so the text itself meets the edge. The tint is white
  // because the picture already has its colours; the alpha, absent from the key, comes in here.
  drawQuad(e.texture, o.worldMatrix(), {left - m, top - h - m}, {left + w + m, top + m}, 0, 0, 1, 1,
           {255, 255, 255, color.a}, vp, true);
}

SDL_Texture* Renderer::scaledSprite(SDL_Texture* tex, int w, int h) {
  if (!software_ || w <= 0 || h <= 0 || w > 8192 || h > 8192) return nullptr;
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
  SDL_Surface* source = lockPixels(tex);
  if (!source) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Texture* made = nullptr;
  if (out && SDL_SoftStretchLinear(source, nullptr, out, nullptr) == 0) {
    made = SDL_CreateTextureFromSurface(target_, out);
    if (made) SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  }
  SDL_FreeSurface(source);
  SDL_UnlockTexture(tex);
  if (out) SDL_FreeSurface(out);
  if (!made) return nullptr;
  sizeAsked_.erase(key);
  scaled_.emplace(key, Scaled{made, frame_});
  return made;
}

SDL_Texture* Renderer::panelPicture(int w, int h, SDL_Color color) {
  if (!software_ || w <= 0 || h <= 0 || w > 8192 || h > 8192) return nullptr;
  const PanelKey key{
      w, h, (Uint32(color.a) << 24) | (Uint32(color.r) << 16) | (Uint32(color.g) << 8) | color.b};
  auto [it, first] = panels_.try_emplace(key);
  Scaled& p = it->second;
  // Like a scaled copy, made once the panel has held two frames running.
  const bool steady = !first && p.lastUsed == frame_ - 1;
  const bool made = p.texture != nullptr;
  p.lastUsed = frame_;
  if (made || !steady) return p.texture;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_FillRect(s, nullptr, std::get<2>(key));
  p.texture = SDL_CreateTextureFromSurface(target_, s);
  SDL_FreeSurface(s);
  if (p.texture) SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
  return p.texture;
}

void Renderer::evict() {
  if (frame_ % 60 != 0) return;
  // A second after the scenes changed, what the new ones have not drawn goes with the old.
  const bool sceneGone = sceneChangedAt_ >= 0 && frame_ - sceneChangedAt_ >= 60;
  for (auto it = sprites_.begin(); it != sprites_.end();) {
    const long long unused = frame_ - it->second.lastUsed;
    if (it->second.texture &&
        (unused > kSpriteKeepFrames || (sceneGone && it->second.lastUsed < sceneChangedAt_))) {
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
  std::erase_if(panels_, [&](auto& e) {
    if (frame_ - e.second.lastUsed <= kTextKeepFrames) return false;
    if (e.second.texture) SDL_DestroyTexture(e.second.texture);
    return true;
  });
  if (sceneGone) sceneChangedAt_ = -1;
  // Pictures read for a frame that no longer shows them.
  for (auto it = decoding_.begin(); it != decoding_.end();) {
    if (frame_ - it->second.lastAsked > 60 &&
        it->second.result.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      if (SDL_Surface* s = it->second.result.get().pixels) SDL_FreeSurface(s);
      it = decoding_.erase(it);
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
