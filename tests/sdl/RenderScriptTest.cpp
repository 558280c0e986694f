// The script runner's screenshot command and frame hook, drawn through the offscreen renderer.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/backend/headless/ScriptRunner.h"
#include "engine/backend/sdl/Libraries.h"
#include "engine/backend/sdl/Offscreen.h"
#include "engine/backend/sdl/Renderer.h"
#include "engine/core/Runtime.h"
#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/sdl/support/Png.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;
using namespace eng;

namespace {

// Gives each test a one-square scene and a script runner's streams. The scene is built and loaded
// in SetUp, so a test only has to make its runner, attach a hook and pass script text to run().
struct RenderScriptTest : ::testing::Test, testsupport::EngineWorld {
  testsupport::TempDir tmpDir;
  // Initialised from tmpDir, so it must stay declared after it.
  const fs::path dir = tmpDir.path();
  std::ostringstream out, err;
  sdl::Libraries libs{0};

  void SetUp() override {
    // A blue square in the middle, on a canvas whose width is the whole window.
    rt.registerScene("s", [](Scene& s) {
      Object* canvas = s.createRoot("Canvas");
      canvas->setSize({1080, 1920});
      canvas->setLocalPosition({540, 960, 0});
      canvas->addComponent<Canvas>();
      Object* square = canvas->createChild("Square");
      square->setSize({540, 540});
      auto* image = square->addComponent<Image>();
      // The image has no sprite, and without this flag nothing would be drawn for it.
      image->drawWithoutSprite = true;
      image->color = {0, 0, 1, 1};
    });
    rt.loadSceneAsync("s");
    // The load is only requested above; this step carries it out, so the canvas exists before a
    // script names it.
    step();
  }
  int run(const std::string& text, ScriptRunner& runner) {
    return runner.run(Script::parse(text, "t.txt"));
  }
};

TEST_F(RenderScriptTest, ScreenshotWritesWhatTheFrameShows) {
  std::string fontError;
  const auto font = sdl::findGameFont(fontError);
  ASSERT_TRUE(font) << fontError;
  sdl::OffscreenTarget target(270, 480);
  // No resources are needed, as the scene uses no sprites.
  sdl::Renderer renderer(target.renderer(), nullptr, *font, err);
  ScriptRunner runner(rt, clock, nullptr, out, err);
  // Nothing else draws here, so the hook must draw the scene itself before saving the target's
  // pixels.
  runner.setScreenshot([&](const fs::path& file, std::string& why) {
    renderer.draw(rt);
    return sdl::savePng(target.renderer(), file, why);
  });
  const fs::path shot = dir / "a.png";
  ASSERT_EQ(run("tap Canvas/Square\nscreenshot " + shot.string() + "\n", runner), 0) << err.str();
  const auto png = testsupport::loadPng(shot);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, 270);
  EXPECT_EQ(png->height, 480);
  // The square: pixels 67.5..202.5 across, 172.5..307.5 down.
  const auto blue = [](testsupport::Rgba p) { return p.b > 200 && p.r < 20; };
  // At a quarter scale the square is 135 px wide and its edges fall mid-pixel, so the count stays
  // a few pixels inside: 70 to 200 by 175 to 305.
  EXPECT_EQ(png->count(70, 175, 200, 305, blue), 130 * 130);
  EXPECT_EQ(png->count(0, 0, 270, 170, blue), 0);
  EXPECT_EQ(png->at(5, 5).a, 255) << "screenshots are opaque";

  // Emptied so that the checks below see only the second script's message.
  err.str("");
  // The folder "missing" is never created, so the save fails on the script's second line.
  const fs::path bad = dir / "missing" / "b.png";
  EXPECT_EQ(run("frames 1\nscreenshot " + bad.string() + "\n", runner), 1);
  const std::string e = err.str();
  EXPECT_TRUE(e.starts_with("t.txt:2: cannot write the screenshot " + bad.string())) << e;
  EXPECT_EQ(std::count(e.begin(), e.end(), '\n'), 1) << e;
}

TEST_F(RenderScriptTest, AFrameHookThatSaysStopEndsTheScriptAsQuitWould) {
  ScriptRunner runner(rt, clock, nullptr, out, err);
  int frames = 0;
  // True for frames 1 to 4, false on the fifth, which leaves 95 of the 100 unrun.
  runner.setFrameHook([&] { return ++frames < 5; });
  EXPECT_EQ(run("frames 100\nprint Canvas active\n", runner), 0) << err.str();
  EXPECT_EQ(frames, 5) << "the wait stops at once";
  EXPECT_EQ(out.str(), "") << "nothing after the stop runs";
}

}  // namespace
