// The UI model: drawing order and hit tests, rich text, images, sliders and scroll views.
#include <gtest/gtest.h>

#include "tests/support/EngineWorld.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Utf8.h"

using namespace eng;

namespace {

// A root canvas covering the reference screen, so that world coordinates are canvas ones.
Object* canvasRoot(Scene& s, const std::string& name, int sortingOrder = 0) {
  Object* c = s.createRoot(name);
  c->setSize({1080, 1920});
  c->setLocalPosition({540, 960, 0});
  c->addComponent<Canvas>()->sortingOrder = sortingOrder;
  return c;
}

// A rectangle centred on a world point, with an image unless told otherwise.
Object* box(Object* parent, const std::string& name, Vec2 centre, Vec2 size, bool image = true) {
  Object* o = parent->createChild(name);
  o->setSize(size);
  o->setWorldPosition({centre.x, centre.y, 0});
  if (image) o->addComponent<Image>();
  return o;
}

struct UiTest : ::testing::Test, testsupport::EngineWorld {
  void load(const std::string& name, std::function<void(Scene&)> builder,
            LoadMode mode = LoadMode::Single) {
    rt.registerScene(name, std::move(builder));
    rt.loadSceneAsync(name, mode);
    step();
  }
  std::vector<std::string> drawnNames() {
    std::vector<std::string> out;
    for (Graphic* g : collectDrawList(rt)) out.push_back(g->object()->name());
    return out;
  }
  std::string hitName(Vec2 p) {
    Object* o = rt.service<EventSystem>().raycast(p);
    return o ? o->name() : "(none)";
  }
};

// ---------------------------------------------------------------- drawing order, hit tests

TEST_F(UiTest, DrawOrderFollowsHierarchyAndCanvasSortingOrder) {
  load("floor", [](Scene& s) {
    Object* main = canvasRoot(s, "Main");
    box(main, "Back", {540, 960}, {400, 400});
    Object* slot = box(main, "Slot", {540, 960}, {200, 200});
    // A nested canvas that overrides sorting draws above everything of order 0, also above the
    // sibling that comes after it in the hierarchy.
    Object* icon = box(slot, "Icon", {540, 960}, {100, 100});
    auto* layer = icon->addComponent<Canvas>();
    layer->overrideSorting = true;
    layer->sortingOrder = 2;
    box(icon, "IconChild", {540, 960}, {50, 50});
    // A nested canvas without override stays in its parent's layer.
    box(main, "Inline", {540, 960}, {10, 10})->addComponent<Canvas>()->sortingOrder = 9;
    box(main, "Later", {540, 960}, {300, 300});
    // A root canvas with a lower order draws first although it comes later.
    Object* under = canvasRoot(s, "Underlay", -1);
    box(under, "Wallpaper", {540, 960}, {1080, 1920});
  });
  load(
      "overlay",
      [](Scene& s) {
        box(canvasRoot(s, "Top"), "Dialog", {540, 960}, {10, 10});
      },
      LoadMode::Additive);

  EXPECT_EQ(drawnNames(), (std::vector<std::string>{"Wallpaper", "Back", "Slot", "Inline", "Later",
                                                    "Dialog", "Icon", "IconChild"}));
}

TEST_F(UiTest, KeptAliveObjectsDrawBeforeLoadedScenes) {
  load("boot", [](Scene& s) { box(canvasRoot(s, "Loading"), "Cover", {540, 960}, {10, 10}); });
  rt.dontDestroyOnLoad(rt.find("Loading"));
  load("game", [](Scene& s) { box(canvasRoot(s, "Main"), "Floor", {540, 960}, {10, 10}); });
  EXPECT_EQ(drawnNames(), (std::vector<std::string>{"Cover", "Floor"}));
}

TEST_F(UiTest, HitTestTakesTheTopmostRaycastTarget) {
  load("s", [](Scene& s) {
    Object* main = canvasRoot(s, "Main");
    box(main, "Floor", {540, 960}, {1080, 1920});
    box(main, "Table", {300, 800}, {200, 200});
    box(main, "Overlap", {400, 800}, {200, 200});  // later sibling, covers Table's right half
    Object* popup = box(main, "Popup", {800, 800}, {200, 200});
    auto* layer = popup->addComponent<Canvas>();
    layer->overrideSorting = true;
    layer->sortingOrder = 2;
    box(main, "AfterPopup", {800, 800}, {200, 200});  // drawn below Popup's layer
    box(main, "Glass", {300, 1400}, {200, 200})->getComponent<Image>()->raycastTarget = false;
    box(main, "Under", {300, 1400}, {100, 100})->setSiblingIndex(1);  // above Floor, below Glass
    box(main, "Hidden", {800, 1400}, {200, 200})->setActive(false);
    box(main, "Disabled", {800, 1600}, {200, 200})->getComponent<Image>()->setEnabled(false);
    box(main, "Caption", {540, 200}, {400, 100}, false)->addComponent<Label>()->text = "x";
  });
  struct Case {
    Vec2 at;
    const char* hit;
  } cases[] = {
      {{250, 800}, "Table"},    // only Table there
      {{350, 800}, "Overlap"},  // both: the later sibling is on top
      {{800, 800}, "Popup"},    // the higher sorting order wins over a later sibling
      {{300, 1400}, "Under"},   // Glass is transparent to the pointer: what lies below gets it
      {{380, 1400}, "Floor"},   // outside Under, still inside Glass
      {{800, 1400}, "Floor"},   // inactive objects are not hit
      {{800, 1600}, "Floor"},   // nor disabled images
      {{540, 200}, "Floor"},    // labels are no raycast targets unless told
      {{2000, 100}, "(none)"},  // off the canvas
  };
  for (auto& c : cases) EXPECT_EQ(hitName(c.at), c.hit) << c.at.x << "," << c.at.y;
}

TEST_F(UiTest, ContentOutsideAScrollViewportIsNotHit) {
  load("s", [](Scene& s) {
    Object* main = canvasRoot(s, "Main");
    box(main, "Floor", {540, 960}, {1080, 1920});
    Object* view = box(main, "Scroll View", {540, 960}, {600, 400});
    Object* content = box(view, "Content", {540, 760}, {600, 800}, false);  // top edge at 1160
    view->addComponent<ScrollView>()->content = content;
    box(content, "Inside", {540, 1000}, {100, 100});
    box(content, "Outside", {540, 500}, {100, 100});  // below the viewport's bottom (760)
  });
  EXPECT_EQ(hitName({540, 1000}), "Inside");
  EXPECT_EQ(hitName({540, 500}), "Floor");
  Vec2 min, max;
  ASSERT_TRUE(viewportClip(*rt.find("Outside"), min, max));
  EXPECT_EQ(min, (Vec2{240, 760}));
  EXPECT_EQ(max, (Vec2{840, 1160}));
  EXPECT_FALSE(viewportClip(*rt.find("Floor"), min, max));
}

// ---------------------------------------------------------------- rich text

TEST(UiRichTextTest, ParsesTagsIntoRuns) {
  const Color red{1, 0, 0, 1};
  const Color halfGreen{0, 1, 0, 128 / 255.0f};
  struct Case {
    const char* text;
    std::vector<TextRun> runs;
  } cases[] = {
      {"plain", {{"plain", {}, {}}}},
      {"", {}},
      {"ルーレット\n<size=30>もらえる金額</size>",
       {{"ルーレット\n", {}, {}}, {"もらえる金額", 30, {}}}},
      {"G\n<color=#ff0000>Gが足りません</color>", {{"G\n", {}, {}}, {"Gが足りません", {}, red}}},
      {"<color=#00FF0080>a</color>", {{"a", {}, halfGreen}}},
      {"<size=50>Lv<color=#ff0000>1</color> → 2</size>!",
       {{"Lv", 50, {}}, {"1", 50, red}, {" → 2", 50, {}}, {"!", {}, {}}}},
      {"<size=20>a<size=40>b</size>c</size>", {{"a", 20, {}}, {"b", 40, {}}, {"c", 20, {}}}},
      // Malformed or unknown tags stay as written.
      {"<b>bold</b>", {{"<b>bold</b>", {}, {}}}},
      {"<size=30>open", {{"<size=30>open", {}, {}}}},
      {"close</size>", {{"close</size>", {}, {}}}},
      {"<size=abc>x</size>", {{"<size=abc>x</size>", {}, {}}}},
      {"<size=0>x</size>", {{"<size=0>x</size>", {}, {}}}},
      {"<color=#ff00>x</color>", {{"<color=#ff00>x</color>", {}, {}}}},
      {"<color=red>x</color>", {{"<color=red>x</color>", {}, {}}}},
      {"a < b > c", {{"a < b > c", {}, {}}}},
      {"<<size=30>x</size>", {{"<", {}, {}}, {"x", 30, {}}}},
      // Crossed tags: the inner pair still matches, the outer tags show as written.
      {"<size=30><color=#ff0000>x</size></color>", {{"<size=30>", {}, {}}, {"x</size>", {}, red}}},
  };
  for (auto& c : cases) {
    auto runs = parseRichText(c.text);
    ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].text) << c.text << " run " << i;
      EXPECT_EQ(runs[i].size, c.runs[i].size) << c.text << " run " << i;
      EXPECT_EQ(runs[i].color, c.runs[i].color) << c.text << " run " << i;
    }
  }
}

TEST(UiRichTextTest, LabelPlainTextAndCharacterCount) {
  Label label;
  label.text = "<size=50>スキップします、\nよろしいですか？</size>";
  EXPECT_EQ(label.plainText(), "スキップします、\nよろしいですか？");
  EXPECT_EQ(label.characterCount(), 17);  // code points, the line break included

  label.richText = false;  // tags are then ordinary text
  EXPECT_EQ(label.plainText(), label.text);
  EXPECT_EQ(label.characterCount(), 33);
  ASSERT_EQ(label.runs().size(), 1u);
  EXPECT_EQ(label.runs()[0].text, label.text);
  EXPECT_FALSE(label.runs()[0].size);
}

TEST(UiUtf8Test, DecodesAndEncodesCodePoints) {
  std::string text = "Gを1,000消費🍰";
  std::u32string cps = decodeUtf8(text);
  EXPECT_EQ(cps, U"Gを1,000消費🍰");
  EXPECT_EQ(encodeUtf8(cps), text);
  // Broken input: each offending byte reads as one replacement character.
  EXPECT_EQ(decodeUtf8("a\x80z"), U"a\uFFFDz");
  EXPECT_EQ(decodeUtf8("\xE3\x81"), U"\uFFFD\uFFFD");            // truncated
  EXPECT_EQ(decodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");            // overlong '/'
  EXPECT_EQ(decodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");  // a surrogate
  EXPECT_EQ(encodeUtf8(std::u32string(1, char32_t(0x110000))), "\xEF\xBF\xBD");
}

// ---------------------------------------------------------------- images

TEST(UiImageTest, FillAmountIsClampedToZeroOne) {
  Image image;
  struct Case {
    float set, read;
  } cases[] = {{0.5f, 0.5f}, {1.05f, 1.0f}, {-0.2f, 0.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}};
  for (auto& c : cases) {
    image.setFillAmount(c.set);
    EXPECT_FLOAT_EQ(image.fillAmount(), c.read) << c.set;
  }
  image.setFillAmount(std::nanf(""));
  EXPECT_EQ(image.fillAmount(), 0.0f);
}

// ---------------------------------------------------------------- sliders

struct UiSliderTest : UiTest {
  Slider* slider = nullptr;
  int changes = 0;
  void SetUp() override {
    load("option", [](Scene& s) {
      Object* row = box(canvasRoot(s, "Main"), "Slider", {540, 960}, {800, 60});  // x 140..940
      auto* sl = row->addComponent<Slider>();
      sl->minValue = 0;
      sl->maxValue = 80;
      Object* fill = row->createChild("Fill");
      fill->setAnchors({0, 0}, {1, 1});
      sl->fillRect = fill;
    });
    slider = rt.find("Slider")->getComponent<Slider>();
    slider->onValueChanged.add([this] { ++changes; });
  }
};

TEST_F(UiSliderTest, PressAndDragSetTheValueFromThePointerX) {
  auto& es = rt.service<EventSystem>();
  struct Case {
    float x;
    bool whole;
    float value;
  } cases[] = {
      {140, false, 0},  {940, false, 80}, {540, false, 40}, {240, false, 10},
      {250, false, 11}, {250, true, 11},  {254, true, 11},  {256, true, 12},
  };
  for (auto& c : cases) {
    slider->wholeNumbers = c.whole;
    es.pointerDown({c.x, 960});
    es.pointerUp({c.x, 960});
    EXPECT_FLOAT_EQ(slider->value(), c.value) << c.x << (c.whole ? " whole" : "");
  }
  // The fill bar shows the value.
  EXPECT_FLOAT_EQ(rt.find("Slider/Fill")->anchorMax().x, 12.0f / 80);

  // Dragging follows the pointer.
  slider->wholeNumbers = false;
  es.pointerDown({540, 960});
  es.pointerMove({640, 980});
  EXPECT_FLOAT_EQ(slider->value(), 50);
  es.pointerMove({150, 900});  // off the slider's rectangle, still dragging it
  EXPECT_FLOAT_EQ(slider->value(), 1);
  es.pointerUp({150, 900});
}

TEST_F(UiSliderTest, SetValueClampsAndReportsOnlyChanges) {
  slider->setValue(60);
  EXPECT_EQ(changes, 1);
  slider->setValue(60);
  EXPECT_EQ(changes, 1);
  slider->setValue(120);
  EXPECT_FLOAT_EQ(slider->value(), 80);
  EXPECT_EQ(changes, 2);
  slider->setValue(200);  // clamps to the same 80: no change
  EXPECT_EQ(changes, 2);
  slider->setValue(-5);
  EXPECT_FLOAT_EQ(slider->value(), 0);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0);
  slider->wholeNumbers = true;
  slider->setValue(12.7f);
  EXPECT_FLOAT_EQ(slider->value(), 13);
  slider->setNormalizedValue(0.25f);
  EXPECT_FLOAT_EQ(slider->value(), 20);

  // A non-interactable slider ignores the pointer but still takes values from code.
  slider->interactable = false;
  auto& es = rt.service<EventSystem>();
  es.pointerDown({940, 960});
  es.pointerUp({940, 960});
  EXPECT_FLOAT_EQ(slider->value(), 20);
  slider->setValue(30);
  EXPECT_FLOAT_EQ(slider->value(), 30);
}

// ---------------------------------------------------------------- scroll views

struct UiScrollViewTest : UiTest {
  ScrollView* view = nullptr;
  Object* content = nullptr;
  void SetUp() override {
    load("enhancement", [](Scene& s) {
      Object* main = canvasRoot(s, "Main");
      Object* v = box(main, "Scroll View", {540, 960}, {600, 400});  // y 760..1160
      // Content four times as tall as the viewport, top edge on the viewport's top edge.
      Object* c = v->createChild("Content");
      c->setAnchor({0.5f, 1});
      c->setPivot({0.5f, 1});
      c->setSize({600, 1600});
      c->setAnchoredPosition({0, 0});
      box(c, "Icon", {540, 1100}, {100, 100})->addComponent<Button>();
      v->addComponent<ScrollView>()->content = c;
    });
    view = rt.find("Scroll View")->getComponent<ScrollView>();
    content = rt.find("Scroll View/Content");
    rt.find("Icon")->getComponent<Button>()->onClick.add([this] { ++iconClicks; });
  }
  int iconClicks = 0;
  float contentTop() {
    Vec2 min, max;
    content->worldRect(min, max);
    return max.y;
  }
};

TEST_F(UiScrollViewTest, NormalizedPositionMapsTheContentOffset) {
  EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1);    // top shown
  EXPECT_FLOAT_EQ(view->horizontalNormalizedPosition(), 0);  // as wide as the viewport
  struct Case {
    float y, top;
  } cases[] = {{0, 2360}, {0.5f, 1760}, {1, 1160}, {0.25f, 2060}, {1.5f, 1160}, {-1, 2360}};
  for (auto& c : cases) {
    view->setVerticalNormalizedPosition(c.y);
    EXPECT_FLOAT_EQ(contentTop(), c.top) << c.y;
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), std::clamp(c.y, 0.0f, 1.0f)) << c.y;
  }
  view->setNormalizedPosition({1, 0.5f});  // nothing to scroll sideways: x stays
  EXPECT_FLOAT_EQ(content->worldPosition().x, 540);
}

TEST_F(UiScrollViewTest, DraggingMovesTheContentWithinItsEdges) {
  auto& es = rt.service<EventSystem>();
  es.pointerDown({540, 1100});
  es.pointerUp({540, 1100});
  EXPECT_EQ(iconClicks, 1);  // a tap on an icon of the grid selects it
  // A drag that starts on an icon moves the content, and the icon is not clicked.
  es.pointerDown({540, 1100});
  es.pointerMove({540, 1130});  // past the threshold: the drag begins here
  es.pointerMove({560, 1430});  // 300 up; sideways movement is ignored
  EXPECT_FLOAT_EQ(contentTop(), 1460);
  EXPECT_FLOAT_EQ(content->worldPosition().x, 540);
  EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 0.75f);
  es.pointerMove({540, 3000});  // far past the bottom edge: the bottom stops at the viewport's
  EXPECT_FLOAT_EQ(contentTop(), 2360);
  EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 0);
  es.pointerMove({540, 1330});  // back: follows the pointer again from where it started
  EXPECT_FLOAT_EQ(contentTop(), 1360);
  es.pointerMove({540, -2000});  // past the top edge
  EXPECT_FLOAT_EQ(contentTop(), 1160);
  EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1);
  es.pointerUp({540, 1100});
  EXPECT_EQ(iconClicks, 1);
}

}  // namespace
