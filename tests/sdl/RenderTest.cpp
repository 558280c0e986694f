// The SDL renderer, offscreen: what lands on which pixels for a small scene of our own.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/sdl/Libraries.h"
#include "engine/backend/sdl/Offscreen.h"
#include "engine/backend/sdl/Renderer.h"
#include "engine/core/Runtime.h"
#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "tests/sdl/support/Png.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;
using namespace eng;
using testsupport::Pixels;
using testsupport::Rgba;

namespace {

constexpr std::uint32_t kRed = 0xffff0000, kBlue = 0xff0000ff, kWhite = 0xffffffff;

// A fresh asset root in base with a few plain sprites, and a picture just outside it.
fs::path makeAssets(const fs::path& base) {
  const fs::path dir = base / "assets";
  const auto solid = [](std::uint32_t c) { return [c](int, int) { return c; }; };
  testsupport::writePng(dir / "Sprites/Test/Red.png", 100, 100, solid(kRed));
  testsupport::writePng(dir / "Sprites/Test/White.png", 100, 100, solid(kWhite));
  testsupport::writePng(dir / "Sprites/Test/Halves.png", 100, 100,
                        [](int x, int) { return x < 50 ? kRed : kBlue; });
  testsupport::writePng(base / "outside.png", 100, 100, solid(kRed));
  return dir;
}

bool isRed(Rgba p) {
  return p.r > 200 && p.g < 50 && p.b < 50;
}
bool isBlue(Rgba p) {
  return p.b > 200 && p.r < 50 && p.g < 50;
}
bool isBlack(Rgba p) {
  return p.r < 20 && p.g < 20 && p.b < 20;
}
bool isMagenta(Rgba p) {
  return p.r > 200 && p.b > 200 && p.g < 50;
}
bool isDark(Rgba p) {
  return p.r + p.g + p.b < 300;
}

struct RenderTest : ::testing::Test, testsupport::EngineWorld {
  sdl::Libraries libs{0};
  testsupport::TempDir tmpDir;
  fs::path assets = makeAssets(tmpDir.path());
  Resources resources{assets};
  std::ostringstream warnings;
  fs::path font;
  Object* canvas = nullptr;

  void SetUp() override {
    std::string error;
    auto f = sdl::findGameFont(error);
    ASSERT_TRUE(f) << error;
    font = *f;
    rt.setResources(&resources);
    rt.registerScene("s", [this](Scene& s) {
      canvas = s.createRoot("Canvas");
      canvas->setSize({1080, 1920});
      canvas->setLocalPosition({540, 960, 0});
      canvas->addComponent<Canvas>();
    });
    rt.loadSceneAsync("s");
    step();
  }

  // An object whose rectangle spans canvas x0..x1, y0..y1 (y up), pivot at its centre.
  Object* rect(const std::string& name, float x0, float y0, float x1, float y1,
               Object* parent = nullptr) {
    Object* o = (parent ? parent : canvas)->createChild(name);
    o->setSize({x1 - x0, y1 - y0});
    o->setWorldPosition({(x0 + x1) / 2, (y0 + y1) / 2, 0});
    return o;
  }
  Image* image(const std::string& sprite, float x0, float y0, float x1, float y1) {
    Image* i = rect(sprite, x0, y0, x1, y1)->addComponent<Image>();
    i->sprite = sprite;
    return i;
  }
  Pixels render(int w = 540, int h = 960, sdl::Renderer* keep = nullptr, int frames = 1) {
    sdl::OffscreenTarget target(w, h);
    if (keep) {
      for (int i = 0; i < frames; ++i) keep->draw(rt);
      return Pixels::fromSurface(target.surface());
    }
    sdl::Renderer r(target.renderer(), &resources, font, warnings);
    for (int i = 0; i < frames; ++i) r.draw(rt);
    return Pixels::fromSurface(target.surface());
  }
};

// ---------------------------------------------------------------- placement

TEST_F(RenderTest, AnImageLandsOnItsRectangleLetterboxedAtEveryAspect) {
  // Canvas x 100..300, y 1520..1720 (y up); a white picture wholly left of the canvas.
  image("Sprites/Test/Red", 100, 1520, 300, 1720);
  image("Sprites/Test/White", -500, 0, -10, 1920);
  struct Case {
    int w, h;
    int left, top, right, bottom;  // expected pixel rectangle of the red image
  };
  const std::vector<Case> cases = {
      {540, 960, 50, 100, 150, 200},     // half the canvas, no bars
      {1080, 960, 320, 100, 420, 200},   // bars left and right (270 px each)
      {540, 1200, 50, 220, 150, 320},    // bars above and below (120 px each)
      {1080, 1920, 100, 200, 300, 400},  // the canvas itself
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const Pixels p = render(c.w, c.h);
    ASSERT_EQ(p.width, c.w);
    const int inside = (c.right - c.left) * (c.bottom - c.top);
    EXPECT_EQ(p.count(c.left, c.top, c.right, c.bottom, isRed), inside);
    // One pixel beyond each edge is black.
    const int midX = (c.left + c.right) / 2, midY = (c.top + c.bottom) / 2;
    EXPECT_TRUE(isBlack(p.at(c.left - 1, midY)));
    EXPECT_TRUE(isBlack(p.at(c.right, midY)));
    EXPECT_TRUE(isBlack(p.at(midX, c.top - 1)));
    EXPECT_TRUE(isBlack(p.at(midX, c.bottom)));
    // Nothing of the white picture reaches the bars.
    EXPECT_EQ(p.count(0, 0, c.w, c.h, [](Rgba x) { return x.r > 200 && x.g > 200; }), 0);
  }
}

TEST_F(RenderTest, ColourAndAlphaTintTheSprite) {
  struct Case {
    Color tint;
    Rgba expected;  // over black
  };
  const std::vector<Case> cases = {
      {{1, 1, 1, 1}, {255, 255, 255, 255}},  {{0, 1, 0, 1}, {0, 255, 0, 255}},
      {{1, 0.5f, 0, 1}, {255, 128, 0, 255}}, {{1, 1, 1, 0.5f}, {128, 128, 128, 255}},
      {{0, 0, 1, 0}, {0, 0, 0, 255}},
  };
  Image* white = image("Sprites/Test/White", 100, 100, 500, 500);
  for (const Case& c : cases) {
    white->color = c.tint;
    const Rgba got = render().at(150, 810);
    EXPECT_NEAR(got.r, c.expected.r, 2);
    EXPECT_NEAR(got.g, c.expected.g, 2);
    EXPECT_NEAR(got.b, c.expected.b, 2);
  }
}

TEST_F(RenderTest, APlainRectangleIsDrawnOnlyWhenAskedFor) {
  Image* plain = rect("Plain", 100, 100, 500, 500)->addComponent<Image>();
  plain->color = {0, 0, 1, 1};
  EXPECT_EQ(render().count(50, 710, 250, 910, isBlue), 0);
  plain->drawWithoutSprite = true;
  EXPECT_EQ(render().count(50, 710, 250, 910, isBlue), 200 * 200);
}

TEST_F(RenderTest, FillAmountsCropTheSprite) {
  // The sprite covers pixels x 50..150, y 100..200.
  Image* bar = image("Sprites/Test/Red", 100, 1520, 300, 1720);
  struct Case {
    FillMethod method;
    int origin;
    float amount;
    int x0, y0, x1, y1;  // the part that must be red; the rest of the rectangle stays black
  };
  const std::vector<Case> cases = {
      {FillMethod::Horizontal, 0, 0.5f, 50, 100, 100, 200},
      {FillMethod::Horizontal, 1, 0.5f, 100, 100, 150, 200},
      {FillMethod::Horizontal, 0, 0.25f, 50, 100, 75, 200},
      {FillMethod::Vertical, 0, 0.5f, 50, 150, 150, 200},  // from the bottom
      {FillMethod::Vertical, 1, 0.5f, 50, 100, 150, 150},  // from the top
      {FillMethod::Horizontal, 0, 0, 0, 0, 0, 0},
      // Radial from the top, clockwise: a quarter is the top-right quadrant.
      {FillMethod::Radial360, 0, 0.25f, 100, 100, 150, 150},
      {FillMethod::Radial360, 0, 0.5f, 100, 100, 150, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.method)) + " origin " + std::to_string(c.origin) + " " +
                 std::to_string(c.amount));
    bar->fillMethod = c.method;
    bar->fillOrigin = c.origin;
    bar->setFillAmount(c.amount);
    const Pixels p = render();
    const int area = (c.x1 - c.x0) * (c.y1 - c.y0);
    // Edges of triangles may blend a pixel row; the inner part is exact.
    EXPECT_GE(p.count(c.x0, c.y0, c.x1, c.y1, isRed), area * 95 / 100);
    EXPECT_LE(p.count(50, 100, 150, 200, isRed), area + 200);
  }
  // Anti-clockwise from the top: a quarter is the top-left quadrant.
  bar->fillMethod = FillMethod::Radial360;
  bar->fillClockwise = false;
  bar->setFillAmount(0.25f);
  const Pixels p = render();
  EXPECT_GE(p.count(50, 100, 100, 150, isRed), 2500 * 95 / 100);
  EXPECT_LE(p.count(100, 100, 150, 200, isRed), 100);
}

TEST_F(RenderTest, PreserveAspectFitsTheSpriteInsideTheRectangle) {
  // A square sprite in a 400 × 200 rectangle: a 200 × 200 square in its middle.
  Image* i = image("Sprites/Test/Red", 100, 1520, 500, 1720);
  i->preserveAspect = true;
  const Pixels p = render();
  EXPECT_EQ(p.count(50, 100, 250, 200, isRed), 100 * 100);
  EXPECT_EQ(p.count(100, 100, 200, 200, isRed), 100 * 100);
}

// ---------------------------------------------------------------- transforms

TEST_F(RenderTest, AHalfTurnAboutTheVerticalAxisMirrors) {
  Image* i = image("Sprites/Test/Halves", 100, 1520, 300, 1720);
  Pixels p = render();
  EXPECT_TRUE(isRed(p.at(60, 150)));
  EXPECT_TRUE(isBlue(p.at(140, 150)));
  i->object()->setLocalRotation({0, 180, 0});
  p = render();
  EXPECT_TRUE(isBlue(p.at(60, 150)));
  EXPECT_TRUE(isRed(p.at(140, 150)));
  EXPECT_EQ(p.count(50, 100, 150, 200, isBlue), 50 * 100);
}

TEST_F(RenderTest, RotationAndScaleFollowTheWorldTransform) {
  Image* i = image("Sprites/Test/Halves", 100, 1520, 300, 1720);
  // A quarter turn anticlockwise (y up): the red left half ends at the bottom.
  i->object()->setLocalRotation({0, 0, 90});
  Pixels p = render();
  EXPECT_TRUE(isRed(p.at(100, 180)));
  EXPECT_TRUE(isBlue(p.at(100, 120)));
  // Twice the size about the centre (canvas 200, 1620): pixels 0..200, 50..250 (the seam
  // between the halves is smoothed over one column each side).
  i->object()->setLocalRotation({});
  i->object()->setLocalScale({2, 2, 1});
  p = render();
  EXPECT_EQ(p.count(0, 50, 99, 250, isRed), 99 * 200);
  EXPECT_EQ(p.count(101, 50, 200, 250, isBlue), 99 * 200);
  EXPECT_TRUE(isBlack(p.at(100, 49)));
  EXPECT_TRUE(isBlack(p.at(100, 250)));
}

TEST_F(RenderTest, AScrollViewClipsItsContent) {
  Object* view = rect("View", 100, 1520, 300, 1720);
  view->addComponent<ScrollView>();
  Object* inside = rect("Content", 0, 1320, 400, 1920, view);
  inside->addComponent<Image>()->sprite = "Sprites/Test/Red";
  const Pixels p = render();
  EXPECT_EQ(p.count(0, 0, 540, 960, isRed), 100 * 100);
  EXPECT_EQ(p.count(50, 100, 150, 200, isRed), 100 * 100);
}

TEST_F(RenderTest, ASpriteAtASteadySizeIsDrawnFromAScaledCopyThatLooksTheSame) {
  // 100 px of sprite drawn 200 px wide.
  Image* i = image("Sprites/Test/Halves", 100, 1320, 500, 1720);
  sdl::OffscreenTarget target(540, 960);
  sdl::Renderer r(target.renderer(), &resources, font, warnings);
  r.draw(rt);
  const Pixels filtered = Pixels::fromSurface(target.surface());
  EXPECT_EQ(r.cachedScaledCount(), 0u);
  r.draw(rt);
  r.draw(rt);
  EXPECT_EQ(r.cachedScaledCount(), 1u);
  const Pixels copied = Pixels::fromSurface(target.surface());
  int differ = 0;
  for (int y = 0; y < 960; ++y)
    for (int x = 0; x < 540; ++x) {
      const Rgba a = filtered.at(x, y), b = copied.at(x, y);
      differ += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24 ? 1 : 0;
    }
  EXPECT_LE(differ, 2 * 200) << "at most the seam and an edge column or row";
  EXPECT_EQ(copied.count(50, 100, 148, 300, isRed), 98 * 200);
  EXPECT_EQ(copied.count(152, 100, 250, 300, isBlue), 98 * 200);

  // A size that changes every frame is never copied.
  for (int f = 0; f < 5; ++f) {
    i->object()->setLocalScale({1 + 0.1f * float(f), 1, 1});
    r.draw(rt);
  }
  EXPECT_EQ(r.cachedScaledCount(), 1u);
  // Tinting still applies to the copy.
  i->object()->setLocalScale({1, 1, 1});
  i->color = {1, 1, 1, 0.5f};
  r.draw(rt);
  const Rgba half = Pixels::fromSurface(target.surface()).at(100, 260);
  EXPECT_NEAR(half.r, 128, 3);
}

TEST_F(RenderTest, ASpriteLeftUndrawnIsLetGoAndReadAgainWhenShown) {
  Image* i = image("Sprites/Test/Halves", 100, 1320, 500, 1720);
  sdl::OffscreenTarget target(540, 960);
  sdl::Renderer r(target.renderer(), &resources, font, warnings);
  for (int f = 0; f < 3; ++f) r.draw(rt);  // loaded, and a scaled copy made
  EXPECT_EQ(r.loadedSpriteCount(), 1u);
  EXPECT_EQ(r.cachedScaledCount(), 1u);

  i->setEnabled(false);  // a screen left behind
  for (long long f = 0; f < sdl::Renderer::kSpriteKeepFrames + 120; ++f) r.draw(rt);
  EXPECT_EQ(r.loadedSpriteCount(), 0u);
  EXPECT_EQ(r.cachedScaledCount(), 0u) << "its scaled copy goes with it";

  i->setEnabled(true);
  for (int f = 0; f < 3; ++f) r.draw(rt);
  const Pixels shown = Pixels::fromSurface(target.surface());
  EXPECT_EQ(shown.count(50, 100, 148, 300, isRed), 98 * 200);
  EXPECT_EQ(shown.count(152, 100, 250, 300, isBlue), 98 * 200);
  EXPECT_EQ(warnings.str(), "") << "read again without complaint";
}

// ---------------------------------------------------------------- bad sprites

TEST_F(RenderTest, AMissingSpriteDrawsThePlaceholderAndWarnsOnce) {
  image("Sprites/Test/Nope", 100, 1520, 300, 1720);
  sdl::OffscreenTarget target(540, 960);
  sdl::Renderer r(target.renderer(), &resources, font, warnings);
  r.draw(rt);
  r.draw(rt);
  const Pixels p = Pixels::fromSurface(target.surface());
  EXPECT_GT(p.count(50, 100, 150, 200, isMagenta), 3000);
  EXPECT_GT(p.count(50, 100, 150, 200, isBlack), 3000);
  EXPECT_EQ(warnings.str(), "warning: missing sprite Sprites/Test/Nope\n");
}

TEST_F(RenderTest, AnUnsafeKeyIsRefusedEvenWhenTheFileExists) {
  image("../outside", 100, 1520, 300, 1720);
  const Pixels p = render();
  EXPECT_EQ(p.count(50, 100, 150, 200, isRed), 0);
  EXPECT_GT(p.count(50, 100, 150, 200, isMagenta), 3000);
  EXPECT_EQ(warnings.str(), "warning: refused unsafe sprite key \"../outside\"\n");
}

// ---------------------------------------------------------------- labels

struct RenderLabelTest : RenderTest {
  Label* label = nullptr;
  // A white board (pixels 50..450, 100..400) with a label on its middle part
  // (pixels 100..400, 150..350).
  void SetUp() override {
    RenderTest::SetUp();
    image("Sprites/Test/White", 100, 1120, 900, 1720);
    label = rect("Text", 200, 1220, 800, 1620)->addComponent<Label>();
    label->color = Color::black();
    label->fontSize = 60;
  }
  int darkInside(const Pixels& p) const { return p.count(100, 150, 400, 350, isDark); }
  int darkOutside(const Pixels& p) const {
    return p.count(50, 100, 450, 400, isDark) - darkInside(p);
  }
  // The mean position of the dark pixels on the board.
  std::pair<double, double> darkCentre(const Pixels& p) const {
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 100; y < 400; ++y)
      for (int x = 50; x < 450; ++x)
        if (isDark(p.at(x, y))) sx += x, sy += y, ++n;
    return n ? std::pair{sx / n, sy / n} : std::pair{0.0, 0.0};
  }
};

TEST_F(RenderLabelTest, TextDrawsInsideItsRectangleOnly) {
  label->text = "いらっしゃいませ、サキュバス喫茶へようこそ。本日のおすすめはこちらです！";
  const Pixels p = render();
  EXPECT_GT(darkInside(p), 1000);
  EXPECT_EQ(darkOutside(p), 0) << "wrapped lines stay inside the box";
  // Rows with ink: more than one line.
  int rows = 0;
  for (int y = 150; y < 350; ++y) rows += p.count(100, y, 400, y + 1, isDark) > 0 ? 1 : 0;
  EXPECT_GT(rows, 60);
}

TEST_F(RenderLabelTest, AlignmentPlacesTheText) {
  label->text = "喫茶";
  struct Case {
    TextAlign align;
    bool left, top;
  };
  for (const Case& c : std::vector<Case>{{TextAlign::UpperLeft, true, true},
                                         {TextAlign::UpperRight, false, true},
                                         {TextAlign::LowerLeft, true, false},
                                         {TextAlign::LowerRight, false, false}}) {
    label->alignment = c.align;
    const Pixels p = render();
    EXPECT_EQ(darkOutside(p), 0);
    const auto [x, y] = darkCentre(p);
    EXPECT_EQ(x < 250, c.left) << int(c.align) << " x " << x;
    EXPECT_EQ(y < 250, c.top) << int(c.align) << " y " << y;
  }
  label->alignment = TextAlign::MiddleCenter;
  const auto [x, y] = darkCentre(render());
  EXPECT_NEAR(x, 250, 15);
  EXPECT_NEAR(y, 250, 15);
}

TEST_F(RenderLabelTest, TypewriterOutlineRichTextAndForcedBreaks) {
  label->text = "喫茶喫茶";
  const int all = darkInside(render());
  label->visibleCharacters = 2;
  const int half = darkInside(render());
  label->visibleCharacters = 0;
  const int none = darkInside(render());
  EXPECT_GT(all, 0);
  EXPECT_NEAR(half, all / 2, all / 10);
  EXPECT_EQ(none, 0);

  // White text on the white board shows only through its outline.
  label->visibleCharacters = -1;
  label->color = Color::white();
  EXPECT_EQ(darkInside(render()), 0);
  label->outline = Color::black();
  EXPECT_GT(darkInside(render()), 200);

  // A colour tag overrides the label's colour; a bigger size takes more ink.
  label->outline.reset();
  label->text = "<color=#ff0000>喫茶</color>";
  Pixels p = render();
  EXPECT_GT(p.count(100, 150, 400, 350, isRed), 200);
  label->color = Color::black();
  label->text = "<size=30>喫茶</size>";
  const int small = darkInside(render());
  label->text = "<size=90>喫茶</size>";
  EXPECT_GT(darkInside(render()), small * 2);

  // "\n" starts a new line: the ink spans more rows.
  const auto rowsWithInk = [&](const Pixels& q) {
    int rows = 0;
    for (int y = 150; y < 350; ++y) rows += q.count(100, y, 400, y + 1, isDark) > 0 ? 1 : 0;
    return rows;
  };
  label->text = "喫茶";
  const int one = rowsWithInk(render());
  label->text = "喫\n茶";
  EXPECT_GT(rowsWithInk(render()), one * 3 / 2);
}

TEST_F(RenderLabelTest, ThousandsCommasAreNarrowerThanDigits) {
  label->alignment = TextAlign::MiddleLeft;
  label->wrap = false;
  // The width of the ink of a text on the board.
  const auto inkWidth = [&](const char* text) {
    label->text = text;
    const Pixels p = render();
    int first = -1, last = -1;
    for (int x = 50; x < 450; ++x)
      if (p.count(x, 100, x + 1, 400, isDark) > 0) {
        if (first < 0) first = x;
        last = x;
      }
    return first < 0 ? 0 : last - first + 1;
  };
  const double digit = (inkWidth("0000") - inkWidth("00")) / 2.0;
  const double comma = (inkWidth("1,000,000") - inkWidth("1000000")) / 2.0;
  EXPECT_GT(comma, 0) << "the comma still takes room";
  EXPECT_LT(comma, digit * 0.6) << "a digit is " << digit << " px, a comma " << comma;
  label->text = "1,000";
  const int withComma = darkInside(render());
  label->text = "1000";
  EXPECT_GT(withComma, darkInside(render())) << "and it is drawn";
}

TEST_F(RenderLabelTest, TextPicturesUnusedForAWhileAreLetGo) {
  label->text = "喫茶";
  sdl::OffscreenTarget target(540, 960);
  sdl::Renderer r(target.renderer(), &resources, font, warnings);
  r.draw(rt);
  label->text = "サキュバス";
  r.draw(rt);
  EXPECT_EQ(r.cachedTextCount(), 2u);
  for (long long i = 0; i < sdl::Renderer::kTextKeepFrames + 60; ++i) r.draw(rt);
  EXPECT_EQ(r.cachedTextCount(), 1u) << "the first text was let go, the one shown kept";
  const Pixels p = Pixels::fromSurface(target.surface());
  EXPECT_GT(darkInside(p), 100);
}

}  // namespace

// ---------------------------------------------------------------- what is read, and when

TEST_F(RenderTest, ASpriteIsReadOnceOnTheCanvasAtTheSizeShownAndLetGoWithItsScene) {
  // 100 px of sprite shown 50 px wide (canvas 100 units at half scale), one off the canvas.
  image("Sprites/Test/Red", 100, 1720, 200, 1820);
  Image* parked = image("Sprites/Test/Halves", -900, 1720, -700, 1820);
  sdl::OffscreenTarget target(540, 960);
  sdl::Renderer r(target.renderer(), &resources, font, warnings);
  r.draw(rt);
  EXPECT_EQ(r.loadedSpriteCount(), 1u) << "nothing read for the picture off the canvas";
  EXPECT_EQ(r.spriteBytes(), 50u * 50 * 4) << "held at the size shown, once";
  const Pixels p = Pixels::fromSurface(target.surface());
  EXPECT_EQ(p.count(50, 50, 100, 100, isRed), 50 * 50);

  // Brought onto the canvas, it is read then.
  parked->object()->setWorldPosition({300, 1000, 0});
  r.draw(rt);
  EXPECT_EQ(r.loadedSpriteCount(), 2u);

  // Shown much larger later (another use of the same picture): read again at that size, up to
  // its own.
  parked->object()->setLocalScale({3, 3, 1});
  r.draw(rt);
  EXPECT_EQ(r.spriteBytes(), 50u * 50 * 4 + 100u * 100 * 4);

  // Another scene in place of this one: its pictures go a second later.
  rt.registerScene("other", [](Scene& s) { s.createRoot("Nothing"); });
  rt.loadSceneAsync("other");
  step();
  for (int f = 0; f < 130; ++f) r.draw(rt);
  EXPECT_EQ(r.loadedSpriteCount(), 0u);
  EXPECT_EQ(warnings.str(), "");
}

TEST_F(RenderTest, AFrameDrawnWhileAPictureIsReadShowsItWholeOnceItIsRead) {
  image("Sprites/Test/Halves", 100, 1320, 500, 1720);
  sdl::OffscreenTarget target(540, 960);
  sdl::Renderer r(target.renderer(), &resources, font, warnings);
  std::vector<SDL_Rect> changed;
  bool shown = false;
  for (int f = 0; f < 600 && !shown; ++f) {
    r.drawChanges(rt, changed);
    const Pixels p = Pixels::fromSurface(target.surface());
    const int red = p.count(50, 100, 148, 300, isRed), blue = p.count(152, 100, 250, 300, isBlue);
    // Either not there yet (black) or there whole: never a placeholder or a part of it.
    if (red == 0 && blue == 0) {
      EXPECT_EQ(p.count(50, 100, 250, 300, isBlack), 200 * 200) << "frame " << f;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } else {
      EXPECT_EQ(red, 98 * 200) << "frame " << f;
      EXPECT_EQ(blue, 98 * 200) << "frame " << f;
      shown = true;
    }
  }
  EXPECT_TRUE(shown);
  EXPECT_FALSE(r.decoding());
  EXPECT_EQ(warnings.str(), "");
}
