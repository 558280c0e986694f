// The bare SDL2 program the window benchmarks compare against: a 540 × 960 window, SDL's software
// renderer, and each frame N textured quads copied with linear filtering and presented, nothing
// else. Usage: bench-BareWindow QUADS FRAMES PICTURE.png...
// The first picture is the background, stretched over the window; the other quads take the
// other pictures in turn, each at half its size (the game's canvas is 1080 wide).
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s QUADS FRAMES PICTURE.png...\n", argv[0]);
    return 2;
  }
  const int quads = std::atoi(argv[1]), frames = std::atoi(argv[2]);
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || !IMG_Init(IMG_INIT_PNG)) return 1;
  SDL_Window* window =
      SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
  SDL_Renderer* r = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (!r) return 1;
  std::vector<SDL_Texture*> pictures;
  for (int i = 3; i < argc; ++i)
    if (SDL_Texture* t = IMG_LoadTexture(r, argv[i])) {
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
      pictures.push_back(t);
    }
  if (pictures.empty()) return 1;
  for (int f = 0; f < frames; ++f) {
    for (SDL_Event e; SDL_PollEvent(&e);) {
    }
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_RenderCopy(r, pictures[0], nullptr, nullptr);
    for (int q = 1; q < quads; ++q) {
      SDL_Texture* t =
          pictures.size() > 1 ? pictures[1 + std::size_t(q) % (pictures.size() - 1)] : pictures[0];
      int w = 0, h = 0;
      SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
      const SDL_FRect dst{float((q * 37) % 540) - float(w) / 4,
                          float((q * 71) % 960) - float(h) / 4, float(w) / 2, float(h) / 2};
      SDL_RenderCopyF(r, t, nullptr, &dst);
    }
    SDL_RenderPresent(r);
  }
  for (SDL_Texture* t : pictures) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(window);
  IMG_Quit();
  SDL_Quit();
  return 0;
}
