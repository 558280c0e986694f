// Every text the game can show must have glyphs in the one font we ship with: a missing glyph
// draws as an empty box on the player's screen and no other check would notice.
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/backend/sdl/Fonts.h"
#include "engine/backend/sdl/Libraries.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/res/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Utf8.h"
#include "game/ads/AdVideoStatus.h"
#include "game/data/CommonFunction.h"
#include "scenes/HouseAds.h"
#include "scenes/Scenes.h"
#include "scenes/Widgets.h"
#include "tests/support/EngineWorld.h"

namespace fs = std::filesystem;

namespace {

// Gathers texts that can reach the screen and checks that the game's font has a glyph for their
// characters. Each test fills a list of Text entries, from the JSON tables, from labels in built
// scenes, from the house adverts or from fixed status strings, and hands it to expectCovered. That
// calls missingGlyphs on each entry with the font SetUp opened, and reports a gap together with
// the place the text came from. The two collectors recurse, one through object trees and the other
// through parsed JSON.
struct Text {
  std::string where;
  std::string text;
};

// Nothing here asks whether an object is active, so labels on hidden children are gathered along
// with the visible ones.
void collectLabels(const eng::Object& o, const std::string& scene, std::vector<Text>& out) {
  if (auto* label = o.getComponent<eng::Label>())
    out.push_back({scene + ": " + o.name(), label->plainText()});
  for (const eng::Object* child : o.children()) collectLabels(*child, scene, out);
}

// The place is built up on the way down: the string at rows, element 0, field name, in a.json is
// listed as "a.json.rows#0.name". Numbers, booleans and nulls match no branch and add nothing.
void collectStrings(const nlohmann::json& j, const std::string& where, std::vector<Text>& out) {
  if (j.is_string()) {
    out.push_back({where, j.get<std::string>()});
  } else if (j.is_array()) {
    for (std::size_t i = 0; i < j.size(); ++i)
      collectStrings(j[i], where + "#" + std::to_string(i), out);
  } else if (j.is_object()) {
    // Only the value is searched. The key goes into the place name, so a character used only in a
    // key is not checked.
    for (auto it = j.begin(); it != j.end(); ++it) collectStrings(*it, where + "." + it.key(), out);
  }
}

// Code points of text that the font cannot draw (line breaks and other controls aside).
std::set<char32_t> missingGlyphs(TTF_Font* font, const std::string& text) {
  // A set reports each lacking character once per text, in code point order, however often the
  // text repeats it.
  std::set<char32_t> missing;
  for (char32_t c : eng::decodeUtf8(text))
    if (c >= 0x20 && !TTF_GlyphIsProvided32(font, c)) missing.insert(c);
  return missing;
}

struct FontCoverageTest : ::testing::Test {
  // Declared before the font cache, so it is destroyed after it. The 0 asks for no SDL subsystem,
  // as no window is needed to look up glyphs.
  eng::sdl::Libraries libraries{0};
  std::unique_ptr<eng::sdl::FontCache> fonts;
  TTF_Font* font = nullptr;

  void SetUp() override {
    std::string error;
    auto file = eng::sdl::findGameFont(error);
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with a null
    // font.
    ASSERT_TRUE(file) << error;
    fonts = std::make_unique<eng::sdl::FontCache>(*file);
    font = fonts->get(40, false, 0);
    ASSERT_NE(font, nullptr);
  }

  void expectCovered(const std::vector<Text>& texts) {
    // An empty list would pass the loop below without checking a single text, so a collector that
    // found nothing counts as a failure.
    ASSERT_FALSE(texts.empty());
    for (const Text& t : texts) {
      const auto missing = missingGlyphs(font, t.text);
      std::ostringstream codes;
      // The cast makes the stream print a number: a lacking あ appears as " U+3042".
      for (char32_t c : missing) codes << " U+" << std::hex << std::uppercase << unsigned(c);
      EXPECT_TRUE(missing.empty()) << t.where << " \"" << t.text << "\" lacks" << codes.str();
    }
  }
};

TEST_F(FontCoverageTest, EveryAuthoredTableTextHasGlyphs) {
  std::vector<Text> texts;
  // Each entry in the folder is parsed as JSON. Anything else put there makes parse throw, which
  // fails the test.
  for (const auto& entry :
       fs::directory_iterator(fs::path(SUCCUBUS_SOURCE_DIR) / "assets" / "master")) {
    std::ifstream in(entry.path());
    collectStrings(nlohmann::json::parse(in), entry.path().filename().string(), texts);
  }
  expectCovered(texts);
}

TEST_F(FontCoverageTest, EveryLaidOutLabelHasGlyphs) {
  // The store and the resources are declared before the world that is handed pointers to them, so
  // they are destroyed after it.
  std::unique_ptr<eng::PrefsStore> prefs = eng::PrefsStore::openMemory();
  eng::Resources res{SUCCUBUS_ASSET_DIR};
  testsupport::EngineWorld w;
  w.rt.setPrefs(prefs.get());
  w.rt.setResources(&res);
  scenes::registerAll(w.rt, {});
  w.rt.loadSceneAsync(scenes::kStartupScene);
  w.step(2);  // start-up, then the title

  // Each call appends whatever is loaded at that moment. A scene that stays loaded is gathered
  // again, which costs time but does not change the result.
  std::vector<Text> texts;
  auto collectLoaded = [&] {
    for (eng::Scene* s : w.rt.loadedScenes())
      for (const eng::Object* root : s->rootObjects()) collectLabels(*root, s->name(), texts);
  };
  collectLoaded();
  for (const eng::ObjectRef& dialog : CommonFunction::instance()->dialogBox)
    if (dialog) collectLabels(*dialog, "dialog template", texts);
  // Every other scene the game registers, loaded over the title one at a time.
  for (const char* scene :
       {"main_game", "unit_organization", "enhancement", "map", "picture_book", "option"}) {
    w.rt.loadSceneAsync(scene);
    w.step();
    collectLoaded();
  }
  // The story screen with its skip question open (the question's text is the screen's own).
  CommonFunction::instance()->adventureId = 1;
  w.rt.loadSceneAsync("adventure");
  w.step();
  eng::Object* skip = w.rt.find("SkipButton");
  ASSERT_NE(skip, nullptr);
  // Invoking the handler directly needs no pointer events. The steps that follow let the question
  // come up before the labels are gathered.
  skip->getComponent<eng::Button>()->onClick.invoke();
  w.step(2);
  collectLoaded();
  expectCovered(texts);
}

TEST_F(FontCoverageTest, EveryHouseAdTextHasGlyphs) {
  testsupport::EngineWorld w;
  eng::Object* stage = scenes::canvasRoot(w.rt.persistentScene(), "Stage");
  eng::Object* video = scenes::container(stage, "RewardedVideo", scenes::kCanvasSize);
  // Both adverts are built as test ads, since the banner has its TestBadge only then. They share
  // one stage, so a single walk gathers both.
  scenes::buildRewardedVideo(*video, true);
  eng::Object* banner = scenes::container(stage, "Banner", {1080, 150});
  scenes::buildBanner(*banner, true, {1080, 150});
  std::vector<Text> texts;
  collectLabels(*stage, "house ads", texts);
  expectCovered(texts);
}

TEST_F(FontCoverageTest, EveryAdDialogStatusHasGlyphs) {
  std::vector<Text> texts;
  for (std::string_view t :
       {AdVideoStatus::kReady, AdVideoStatus::kLoading, AdVideoStatus::kOffline,
        AdVideoStatus::kComplete, AdVideoStatus::kWatch, AdVideoStatus::kTake})
    texts.push_back({"ad-bonus dialog status", std::string(t)});
  expectCovered(texts);
}

}  // namespace
