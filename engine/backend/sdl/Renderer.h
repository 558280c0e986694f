#pragma once
// Draws what collectDrawList(rt) returns, in order, onto any SDL renderer (a window's, or a
// software one on a surface): sprites tinted and filled, plain rectangles, labels, each through
// its object's world transform, clipped by scroll views, the canvas letterboxed in black.
//
// A frame is first listed as drawing operations, then drawn. drawChanges() compares the list
// with the last frame's and draws only the parts of the output that differ, or nothing at all.
// Sprites are read when they first come onto the canvas, at the size they are shown there (at
// most their own), and let go when unused after the scene changes or for a while.
#include <SDL2/SDL_render.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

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
  // Draws only where this frame differs from the one drawn last (by either call); the areas
  // drawn go to changed (the whole output when everything was). False, with nothing drawn,
  // when the frame would look the same. The target must have kept the last frame's pixels
  // (a software renderer's surface does); otherwise call invalidate() first.
  // keepsPixels false (a GPU's back buffer, undefined after presenting): a frame that changed
  // is drawn whole.
  bool drawChanges(Runtime& rt, std::vector<SDL_Rect>& changed, bool keepsPixels = true);
  // The next drawChanges() draws the whole output.
  void invalidate() { redrawAll_ = true; }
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
  // The pixels held by the loaded sprites (their scaled copies not included).
  std::size_t spriteBytes() const;
  // Pictures are read on worker threads. The frame that first shows some waits this long in
  // all for them and is drawn without those still being read (they come in with a later
  // frame); draw() waits for every one, and so does drawChanges() after waitForPictures(true).
  static constexpr std::chrono::milliseconds kDecodeWait{1};
  void waitForPictures(bool wait) { waitForPictures_ = wait; }
  bool decoding() const { return !decoding_.empty(); }

  // A picture read on a worker thread.
  struct Decoded {
    SDL_Surface* pixels = nullptr;  // ARGB8888 at the size it is held
    int width = 0, height = 0;      // its own size, in the file
    std::string error;
  };

 private:
  // One drawing call of a frame, with everything that decides its pixels.
  struct Op {
    enum class Kind { Copy, Fill, Geometry } kind = Kind::Copy;
    SDL_Texture* texture = nullptr;
    SDL_Rect src{};
    SDL_FRect dst{};
    int flip = 0;
    SDL_Color color{};
    SDL_Rect clip{};
    SDL_Rect bounds{};  // the pixels it may touch, inside clip
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    bool operator==(const Op& o) const;
  };
  // Lists this frame's operations in ops_ (reading what comes onto the canvas).
  void record(Runtime& rt);
  // Draws ops_ inside area, over black.
  void execute(const SDL_Rect& area);
  // Where ops_ differs from last_: false when nowhere.
  bool changedAreas(std::vector<SDL_Rect>& out) const;
  void addOp(Op op);
  struct TextEntry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0, margin = 0;
    long long lastUsed = 0;
  };
  // Null for a missing sprite (after one warning). shown: the size in pixels it is drawn at;
  // it is read at that size (at most its own), and again when shown much larger.
  // pending: still being read (null returned; draw nothing for it this frame).
  SDL_Texture* sprite(const std::string& key, Vec2 shown, bool& pending);
  void drawImage(const Image& image, const Viewport& vp);
  void drawLabel(const Label& label, const Viewport& vp);
  void drawQuad(SDL_Texture* tex, const Affine& world, Vec2 lo, Vec2 hi, float u0, float v0,
                float u1, float v1, SDL_Color color, const Viewport& vp, bool snap = false,
                bool reduced = false);
  void drawRadial(SDL_Texture* tex, const Affine& world, Vec2 lo, Vec2 hi, const Image& image,
                  SDL_Color color, const Viewport& vp);
  // Restricts drawing to the canvas and the scroll views above o; false when nothing shows.
  bool clipFor(const Object& o, const Viewport& vp);
  // The sprite's pixels (software only): a locked texture, unlocked by the caller.
  SDL_Surface* lockPixels(SDL_Texture* tex);
  // A copy of a sprite at w × h (software only), or null while the size is not yet steady.
  SDL_Texture* scaledSprite(SDL_Texture* tex, int w, int h);
  // A picture of a plain panel of w × h in color (software only), or null while it changes.
  SDL_Texture* panelPicture(int w, int h, SDL_Color color);
  void evict();

  SDL_Renderer* target_;
  const Resources* resources_;
  FontCache fonts_;
  std::ostream& warnings_;
  SDL_Texture* white_ = nullptr;
  SDL_Texture* placeholder_ = nullptr;
  struct SpriteEntry {
    SDL_Texture* texture = nullptr;       // null for a missing sprite, kept so it warns once
    int width = 0, height = 0;            // its own size, in the file
    int shownWidth = 0, shownHeight = 0;  // the size it is held at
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
  std::map<SizeKey, Scaled> scaled_;
  std::map<SizeKey, long long> sizeAsked_;        // the last frame each size was drawn unscaled
  using PanelKey = std::tuple<int, int, Uint32>;  // size and colour
  std::map<PanelKey, Scaled> panels_;             // software only: steady plain panels
  long long frame_ = 0;
  std::vector<Op> ops_, last_;
  SDL_Rect clip_{};  // the clip of the graphic being listed
  SDL_Rect output_{};
  float lastScale_ = 0;
  bool redrawAll_ = true;
  std::vector<std::string> scenes_;  // the loaded scenes, to notice a change
  struct Decoding {
    std::future<Decoded> result;
    long long askedFirst = 0, lastAsked = 0;
  };
  std::map<std::string, Decoding, std::less<>> decoding_;
  std::chrono::steady_clock::time_point decodeDeadline_;
  bool waitForPictures_ = false;
  long long sceneChangedAt_ = -1;
};

}  // namespace eng::sdl
