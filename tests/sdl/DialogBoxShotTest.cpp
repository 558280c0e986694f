// The confirmation box as the player sees it: drawn offscreen over the real title screen.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "engine/core/Object.h"
#include "game/data/CommonFunction.h"
#include "game/widgets/ConfirmBox.h"
#include "tests/sdl/support/Png.h"
#include "tests/sdl/support/Screenshot.h"
#include "tests/support/GameWorld.h"

using namespace eng;

namespace {

// ---------------------------------------------------------------- what the player sees

TEST(DialogBoxShotTest, ConfirmationDrawsPanelTextsAndButtonsOverADimmedScreen) {
  // There is no reference picture to compare with: each part is judged by how many pixels of the
  // expected tone lie inside its own rectangle.
  testsupport::GameWorld game;
  testsupport::Screenshot shot{game.res};
  auto& w = game.w;
  game.startGame();
  w.step(73);

  Object* d = w.rt.instantiate(*CommonFunction::instance()->dialogBox[1], w.rt.find("TitleCanvas"));
  auto* box = d->getComponent<ConfirmBox>();
  // Texts and callback are set before the box gets its first frame, so the shot shows these and
  // not the prefab's.
  box->textTitle = "レベルアップ";
  box->textMain = "ゴールドを使って\nレベルを上げますか？";
  box->endCallback = [](bool) {};
  w.step();
  testsupport::Pixels p = shot.shoot(w.rt, "dialog_yesno.png");
  EXPECT_EQ(shot.warnings.str().find("missing sprite"), std::string::npos) << shot.warnings.str();

  // Screen pixels of a rectangle below the dialog: half the canvas scale, y from the top.
  auto area = [&](const char* path) {
    Vec2 lo, hi;
    // worldRect counts y upwards on a 1920-high canvas, the shot downwards on 960 rows. A top edge
    // at 1200 becomes row (1920 - 1200) / 2 = 360, which is why hi.y gives the top and lo.y the
    // bottom.
    d->find(path)->worldRect(lo, hi);
    return std::array<int, 4>{int(lo.x / 2), int((1920 - hi.y) / 2), int(hi.x / 2),
                              int((1920 - lo.y) / 2)};
  };
  auto count = [&](std::array<int, 4> a, std::function<bool(testsupport::Rgba)> f) {
    return p.count(a[0], a[1], a[2], a[3], f);
  };
  const auto body = area("ImageDialog/Text");
  const int bodyPixels = (body[2] - body[0]) * (body[3] - body[1]);
  // Half is enough, as the ink and its soft edges cover the rest.
  EXPECT_GT(count(body, [](auto c) { return c.r > 200 && c.g > 180 && c.b > 130; }), bodyPixels / 2)
      << "the parchment of the panel";
  EXPECT_GT(count(body, [](auto c) { return c.r < 110 && c.g < 80 && c.b < 60; }), 300)
      << "dark ink of the main text";
  EXPECT_GT(count(area("ImageDialog/TiletText"),
                  [](auto c) { return c.r > 220 && c.g > 220 && c.b > 220; }),
            150)
      << "the light title in the header band";
  for (const char* b : {"ImageDialog/CloseButton/Label", "ImageDialog/DecisionButton/Label"})
    EXPECT_GT(count(area(b), [](auto c) { return c.r > 220 && c.g > 220 && c.b > 220; }), 100) << b;
  // Outside the panel the title shows through, darkened.
  const int bright = p.count(0, 900, 540, 960, [](auto c) { return c.r + c.g + c.b > 420; });
  // The strip is the bottom 60 rows, 540 x 60 = 32400 pixels, so fewer than one in a hundred may
  // stay bright.
  EXPECT_LT(bright, 200) << "the backdrop dims the screen below";
}

}  // namespace
