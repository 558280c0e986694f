// One title-screen frame drawn by the software renderer at 540 × 960, against a bare SDL2 loop
// copying the same number of textured quads of the same sizes.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

#include "engine/backend/sdl/Fonts.h"
#include "engine/backend/sdl/Libraries.h"
#include "engine/backend/sdl/Offscreen.h"
#include "engine/backend/sdl/Renderer.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/res/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "scenes/Scenes.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 540, kHeight = 960;

// The game as the app starts it, stepped past the title's loading cover.
struct TitleWorld {
  fs::path dir;
  std::unique_ptr<eng::PrefsStore> prefs;
  eng::Resources resources{SUCCUBUS_ASSET_ROOT};
  eng::FakeClock clock;
  eng::Random random{1};
  std::unique_ptr<eng::Runtime> rt;

  TitleWorld() {
    std::string pattern = (fs::temp_directory_path() / "succubus-bench-XXXXXX").string();
    dir = ::mkdtemp(pattern.data()) ? fs::path(pattern) : fs::temp_directory_path();
    prefs = eng::PrefsStore::openFile(dir / "prefs.sqlite3");
    rt = std::make_unique<eng::Runtime>(clock, random);
    rt->setPrefs(prefs.get());
    rt->setResources(&resources);
    scenes::registerAll(*rt, StartupSettings{});
    rt->loadSceneAsync(scenes::kStartupScene);
    for (int i = 0; i < 180; ++i) {
      clock.advance(1.0 / 60);
      rt->step(1.0f / 60);
    }
  }
  ~TitleWorld() {
    rt.reset();
    prefs.reset();
    fs::remove_all(dir);
  }
};

fs::path gameFont() {
  std::string error;
  return eng::sdl::findGameFont(error).value_or(fs::path());
}

void BM_TitleFrameSoftwareRenderer(benchmark::State& state) {
  eng::sdl::Libraries libs(0);
  TitleWorld world;
  eng::sdl::OffscreenTarget target(kWidth, kHeight);
  eng::sdl::Renderer renderer(target.renderer(), &world.resources, gameFont(), std::cerr);
  renderer.draw(*world.rt);  // sprites and text pictures loaded once, as on a running screen
  for (auto _ : state) {
    renderer.draw(*world.rt);
    SDL_RenderFlush(target.renderer());
  }
  state.counters["quads"] = double(eng::collectDrawList(*world.rt).size());
}
BENCHMARK(BM_TitleFrameSoftwareRenderer)->Unit(benchmark::kMillisecond);

// What any SDL2 program pays for the same picture: one copy per graphic of the title's draw
// list, each texture the size of what the renderer draws for it (the sprite, or the text).
// Argument 1: sprites scaled with linear filtering, as the game draws them; 0: SDL's default
// (nearest pixel), cheaper and coarser.
void BM_BareSdlSameQuads(benchmark::State& state) {
  const bool linear = state.range(0) == 1;
  eng::sdl::Libraries libs(0);
  TitleWorld world;
  eng::sdl::OffscreenTarget target(kWidth, kHeight);
  SDL_Renderer* r = target.renderer();
  const eng::sdl::Viewport vp = eng::sdl::Viewport::fit(kWidth, kHeight);
  TTF_Font* font = nullptr;
  struct Quad {
    SDL_Texture* texture;
    SDL_FRect dst;
    eng::Color color;
  };
  std::vector<Quad> quads;
  SDL_Texture* white = nullptr;
  {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xffffffff);
    white = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
  }
  for (eng::Graphic* g : eng::collectDrawList(*world.rt)) {
    eng::Vec2 min, max;
    g->object()->worldRect(min, max);
    const eng::Vec2 a = vp.toPixel({min.x, max.y}), b = vp.toPixel({max.x, min.y});
    SDL_FRect dst{a.x, a.y, b.x - a.x, b.y - a.y};
    SDL_Texture* tex = white;
    auto* image = dynamic_cast<eng::Image*>(g);
    if (image && image->sprite.empty() && !image->drawWithoutSprite) continue;  // draws nothing
    if (image && !image->sprite.empty()) {
      if (auto file = world.resources.resolve(image->sprite, {".png"}))
        tex = IMG_LoadTexture(r, file->c_str());
    } else if (auto* label = dynamic_cast<eng::Label*>(g)) {
      const int px = int(std::lround(float(label->fontSize) * vp.scale));
      if (font) TTF_CloseFont(font);
      font = TTF_OpenFont(gameFont().c_str(), px);
      SDL_Surface* s = font ? TTF_RenderUTF8_Blended_Wrapped(font, label->plainText().c_str(),
                                                             {255, 255, 255, 255}, Uint32(dst.w))
                            : nullptr;
      if (s) {
        tex = SDL_CreateTextureFromSurface(r, s);
        dst.w = float(s->w), dst.h = float(s->h);
        SDL_FreeSurface(s);
      }
    }
    if (!tex) tex = white;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    quads.push_back({tex, dst, g->color});
  }
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (const Quad& q : quads) {
      SDL_SetTextureColorMod(q.texture, Uint8(q.color.r * 255), Uint8(q.color.g * 255),
                             Uint8(q.color.b * 255));
      SDL_SetTextureAlphaMod(q.texture, Uint8(q.color.a * 255));
      SDL_RenderCopyF(r, q.texture, nullptr, &q.dst);
    }
    SDL_RenderFlush(r);
  }
  state.counters["quads"] = double(quads.size());
  for (const Quad& q : quads)
    if (q.texture != white) SDL_DestroyTexture(q.texture);
  SDL_DestroyTexture(white);
  if (font) TTF_CloseFont(font);
}
BENCHMARK(BM_BareSdlSameQuads)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
