// Frames drawn in part (only what changed since the last one) look exactly like frames drawn
// whole, through the real game: the title, its fade, the opening story, the tutorial, the floor
// with guests coming in, a drag and a service, the ad-bonus dialog and its video.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backend/headless/ScriptRunner.h"
#include "engine/backend/sdl/Libraries.h"
#include "engine/backend/sdl/Offscreen.h"
#include "engine/backend/sdl/Renderer.h"
#include "tests/support/GameWorld.h"
#include "tests/support/ScreenScripts.h"

namespace {

// The pixels that differ by more than a rounding between two surfaces of the same size.
long differing(const SDL_Surface* a, const SDL_Surface* b) {
  long n = 0;
  for (int y = 0; y < a->h; ++y) {
    const auto* pa =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a->pixels) + y * a->pitch);
    const auto* pb =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b->pixels) + y * b->pitch);
    for (int x = 0; x < a->w; ++x)
      for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(int((pa[x] >> shift) & 255) - int((pb[x] >> shift) & 255)) > 2) {
          ++n;
          break;
        }
  }
  return n;
}

// From a fresh save through the video to its end card.
const std::string kPlay = testsupport::kVideoScript +
                          "wait 2\nexpect AdNetwork/RewardedVideo/Countdown active true\nwait 4\n"
                          "expect AdNetwork/RewardedVideo/EndCard active true\n";

}  // namespace

TEST(PartialRedrawTest, EveryFrameDrawnInPartLooksLikeTheWholeFrame) {
  StartupSettings settings;
  settings.toPutStaminaAdEveryTime = true;  // the first service opens the ad-bonus dialog
  testsupport::GameWorld game(settings);
  game.w.random.reseed(1);  // where the guests sit, as in the README's screenshots
  game.startGame();
  eng::sdl::Libraries libs(0);
  std::string error;
  const auto font = eng::sdl::findGameFont(error);
  ASSERT_TRUE(font) << error;
  std::ostringstream warnings, out, err;
  eng::sdl::OffscreenTarget partTarget(270, 480), wholeTarget(270, 480);
  eng::sdl::Renderer part(partTarget.renderer(), &game.res, *font, warnings);
  eng::sdl::Renderer whole(wholeTarget.renderer(), &game.res, *font, warnings);
  part.waitForPictures(true);  // the same pictures as the whole frame, read or not

  long frames = 0, skipped = 0, partial = 0, worst = 0;
  std::vector<SDL_Rect> changed;
  eng::ScriptRunner runner(game.w.rt, game.w.clock, game.prefs.get(), out, err);
  runner.setFrameHook([&] {
    ++frames;
    if (!part.drawChanges(game.w.rt, changed))
      ++skipped;
    else if (changed.size() != 1 || changed[0].w != 270 || changed[0].h != 480)
      ++partial;
    whole.draw(game.w.rt);
    SDL_RenderFlush(partTarget.renderer());
    SDL_RenderFlush(wholeTarget.renderer());
    const long d = differing(partTarget.surface(), wholeTarget.surface());
    EXPECT_EQ(d, 0) << "frame " << frames << " at " << game.w.rt.time().time << " s";
    worst = std::max(worst, d);
    return worst == 0;  // one bad frame is enough to see
  });
  ASSERT_EQ(runner.run(eng::Script::parse(kPlay, "play.txt")), 0) << err.str();
  EXPECT_EQ(warnings.str(), "");
  // The screens have both: frames where nothing moved, and frames where only part did.
  EXPECT_GT(skipped, 0);
  EXPECT_GT(partial, 0);
  EXPECT_GT(frames, 1000);
}
