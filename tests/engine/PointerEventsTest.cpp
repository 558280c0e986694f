// Pointer events on real scenes: hit targets, bubbling, clicks, drags, drops, enter and leave.
#include <gtest/gtest.h>

#include "tests/support/EngineWorld.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

using namespace eng;

namespace {

std::vector<std::string>* gLog = nullptr;
void record(const Component* c, const std::string& what) {
  if (gLog) gLog->push_back(c->object()->name() + ":" + what);
}

// Logs every pointer event it gets.
class Everything : public ComponentT<Everything>,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IDropHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  void onPointerDown(PointerEventData&) override { record(this, "down"); }
  void onPointerUp(PointerEventData&) override { record(this, "up"); }
  void onPointerClick(PointerEventData&) override { record(this, "click"); }
  void onBeginDrag(PointerEventData&) override { record(this, "begin"); }
  void onDrag(PointerEventData&) override { record(this, "drag"); }
  void onEndDrag(PointerEventData&) override { record(this, "end"); }
  void onDrop(PointerEventData&) override { record(this, "drop"); }
  void onPointerEnter(PointerEventData&) override { record(this, "enter"); }
  void onPointerExit(PointerEventData&) override { record(this, "exit"); }
};

class Clicks : public ComponentT<Clicks>, public IPointerClickHandler {
 public:
  void onPointerClick(PointerEventData&) override { record(this, "click"); }
};

class Hover : public ComponentT<Hover>, public IPointerEnterHandler, public IPointerExitHandler {
 public:
  void onPointerEnter(PointerEventData&) override { record(this, "enter"); }
  void onPointerExit(PointerEventData&) override { record(this, "exit"); }
};

// A roster slot as the shop uses it: the drag makes a floating copy of its icon that follows
// the pointer in its own layer above the floor, and removes it when the drag ends.
class DragSlot : public ComponentT<DragSlot>,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  bool iconTransparent = true;
  ObjectRef icon;
  void onBeginDrag(PointerEventData& e) override {
    record(this, "begin");
    Object* o = object()->createChild("IconObject");
    o->setSize(object()->size());
    auto* layer = o->addComponent<Canvas>();
    layer->overrideSorting = true;
    layer->sortingOrder = 2;
    o->addComponent<Image>()->raycastTarget = !iconTransparent;
    o->setWorldPosition({e.position.x, e.position.y, 0});
    icon = o;
    object()->getComponent<Image>()->color = {0.6f, 0.6f, 0.6f, 0.6f};
  }
  void onDrag(PointerEventData& e) override {
    if (Object* o = icon.get()) o->setWorldPosition({e.position.x, e.position.y, 0});
  }
  void onEndDrag(PointerEventData&) override {
    record(this, "end");
    object()->getComponent<Image>()->color = Color::white();
    if (Object* o = icon.get()) o->destroy();
  }
};

// A table's drop slot: records which slot was dropped on it.
class DropTable : public ComponentT<DropTable>, public IDropHandler {
 public:
  std::string droppedFrom;
  void onDrop(PointerEventData& e) override {
    record(this, "drop");
    Object* from = e.pointerDrag.get();
    droppedFrom = from && from->getComponent<DragSlot>() ? from->name() : "?";
  }
};

Object* canvasRoot(Scene& s, const std::string& name) {
  Object* c = s.createRoot(name);
  c->setSize({1080, 1920});
  c->setLocalPosition({540, 960, 0});
  c->addComponent<Canvas>();
  return c;
}

Object* box(Object* parent, const std::string& name, Vec2 centre, Vec2 size) {
  Object* o = parent->createChild(name);
  o->setSize(size);
  o->setWorldPosition({centre.x, centre.y, 0});
  o->addComponent<Image>();
  return o;
}

struct PointerEventsTest : ::testing::Test, testsupport::EngineWorld {
  std::vector<std::string> log;
  EventSystem* es = nullptr;
  void SetUp() override {
    gLog = &log;
    es = &rt.service<EventSystem>();
  }
  void TearDown() override { gLog = nullptr; }
  void load(std::function<void(Scene&)> builder) {
    rt.registerScene("s", std::move(builder));
    rt.loadSceneAsync("s");
    step();
  }
  void tap(Vec2 p) {
    es->pointerDown(p);
    es->pointerUp(p);
  }
  std::vector<std::string> take() { return std::exchange(log, {}); }
};

using Log = std::vector<std::string>;

TEST_F(PointerEventsTest, EventsBubbleToTheNearestHandler) {
  load([](Scene& s) {
    Object* main = canvasRoot(s, "Main");
    Object* panel = box(main, "Panel", {540, 960}, {600, 600});
    panel->addComponent<Everything>();
    Object* row = box(panel, "Row", {540, 960}, {400, 100});
    row->addComponent<Hover>();  // handles enter/leave only: clicks go past it
    Object* label = box(row, "Label", {540, 960}, {100, 50});
    box(label, "Glyph", {540, 960}, {20, 20});
    Object* button = box(panel, "Button", {540, 700}, {200, 80});
    button->addComponent<Clicks>();
    auto* off = button->addComponent<Everything>();
    off->setEnabled(false);  // a disabled handler gets nothing and does not stop the bubbling
    box(button, "Icon", {540, 700}, {40, 40});
  });
  tap({540, 960});  // on Glyph, two levels below Row, three below Panel
  EXPECT_EQ(take(), (Log{"Row:enter", "Panel:down", "Panel:up", "Panel:click", "Row:exit"}));
  tap({540, 700});  // on Icon: the button's click handler, and Panel for the rest
  EXPECT_EQ(take(), (Log{"Panel:enter", "Panel:down", "Panel:up", "Button:click", "Panel:exit"}));
}

TEST_F(PointerEventsTest, ATapClicksAndADragDoesNot) {
  load([](Scene& s) {
    Object* main = canvasRoot(s, "Main");
    box(main, "Card", {540, 960}, {400, 400})->addComponent<Everything>();
    box(main, "Other", {540, 400}, {400, 400})->addComponent<Clicks>();
  });
  tap({540, 960});
  EXPECT_EQ(take(), (Log{"Card:enter", "Card:down", "Card:up", "Card:click", "Card:exit"}));

  // A wobble within the threshold is still a tap.
  es->pointerDown({540, 960});
  es->pointerMove({550, 970});
  es->pointerUp({550, 970});
  EXPECT_EQ(take(), (Log{"Card:enter", "Card:down", "Card:up", "Card:click", "Card:exit"}));

  // Past the threshold it is a drag: begin and the first move at once, no click on release.
  es->pointerDown({540, 960});
  es->pointerMove({540, 980});
  es->pointerMove({560, 990});
  es->pointerUp({540, 960});
  EXPECT_EQ(take(), (Log{"Card:enter", "Card:down", "Card:begin", "Card:drag", "Card:drag",
                         "Card:up", "Card:drop", "Card:end", "Card:exit"}));

  // Released over another click handler: no click for either; the up still goes to the press.
  es->pointerDown({540, 960});
  es->pointerUp({540, 400});
  EXPECT_EQ(take(), (Log{"Card:enter", "Card:down", "Card:up", "Card:exit"}));
  EXPECT_EQ(take(), Log{});
}

// The shop's drag and drop: the slot's icon follows the pointer above the table and, being
// transparent to hit tests, lets the table under the pointer receive the drop.
void dragSlotToTable(PointerEventsTest& t, bool transparent) {
  Runtime& rt = t.rt;
  EventSystem* es = t.es;
  t.load([transparent](Scene& s) {
    Object* main = canvasRoot(s, "MainCanvas");
    Object* field = box(main, "MainField", {540, 960}, {1080, 1200});
    Object* table = box(field, "DropSlot", {300, 1200}, {200, 200});
    table->addComponent<DropTable>();
    box(table, "HeadImage", {300, 1250}, {100, 60});  // a child image: the drop bubbles up
    Object* roster = box(main, "BottomSlot", {540, 150}, {1080, 300});
    auto* slot = box(roster, "Slot", {200, 150}, {160, 160})->addComponent<DragSlot>();
    slot->iconTransparent = transparent;
  });
  auto* slot = rt.find("Slot")->getComponent<DragSlot>();
  auto* table = rt.find("DropSlot")->getComponent<DropTable>();

  es->pointerDown({200, 150});
  es->pointerMove({220, 200});
  ASSERT_TRUE(slot->icon);
  EXPECT_EQ(rt.find("Slot")->getComponent<Image>()->color, (Color{0.6f, 0.6f, 0.6f, 0.6f}));
  for (Vec2 p : {Vec2{250, 600}, Vec2{280, 1000}, Vec2{300, 1250}}) {
    es->pointerMove(p);
    EXPECT_EQ(slot->icon->worldPosition().xy(), p);  // the icon follows the pointer
  }
  // The icon is drawn above the table, in its own layer.
  std::vector<Graphic*> drawn = collectDrawList(rt);
  EXPECT_EQ(drawn.back()->object(), slot->icon.get());
  es->pointerUp({300, 1250});

  if (transparent) {
    EXPECT_EQ(t.take(), (Log{"Slot:begin", "DropSlot:drop", "Slot:end"}));
    EXPECT_EQ(table->droppedFrom, "Slot");
  } else {
    EXPECT_EQ(t.take(), (Log{"Slot:begin", "Slot:end"}));
    EXPECT_EQ(table->droppedFrom, "");
  }
  EXPECT_EQ(rt.find("Slot")->getComponent<Image>()->color, Color::white());
  t.step();
  EXPECT_FALSE(slot->icon);
  EXPECT_EQ(rt.find("Slot/IconObject"), nullptr);
}

TEST_F(PointerEventsTest, DropReachesTheTableUnderATransparentDragIcon) {
  dragSlotToTable(*this, true);
}

// An icon that catches the pointer hides the table: the drop lands on the icon, and no handler
// above the icon takes it.
TEST_F(PointerEventsTest, AnOpaqueDragIconHidesTheTableFromTheDrop) {
  dragSlotToTable(*this, false);
}

TEST_F(PointerEventsTest, DropOnNothingStillEndsTheDrag) {
  load([](Scene& s) {
    Object* main = canvasRoot(s, "Main");
    box(main, "DropSlot", {300, 1200}, {200, 200})->addComponent<DropTable>();
    box(main, "Slot", {200, 150}, {160, 160})->addComponent<DragSlot>();
  });
  es->pointerDown({200, 150});
  es->pointerMove({700, 900});
  es->pointerUp({700, 900});  // empty floor
  EXPECT_EQ(take(), (Log{"Slot:begin", "Slot:end"}));
  EXPECT_EQ(rt.find("DropSlot")->getComponent<DropTable>()->droppedFrom, "");
}

TEST_F(PointerEventsTest, ADragWhoseObjectIsDestroyedEndsQuietly) {
  load([](Scene& s) {
    Object* main = canvasRoot(s, "Main");
    box(main, "DropSlot", {300, 1200}, {200, 200})->addComponent<DropTable>();
    box(main, "Slot", {200, 150}, {160, 160})->addComponent<DragSlot>();
  });
  es->pointerDown({200, 150});
  es->pointerMove({250, 500});
  rt.find("Slot")->destroy();
  step();  // the slot and its icon are gone now
  ASSERT_EQ(rt.find("Slot"), nullptr);
  es->pointerMove({300, 1200});
  es->pointerUp({300, 1200});
  EXPECT_EQ(take(), (Log{"Slot:begin"}));
  // The next press starts afresh.
  es->pointerDown({300, 1200});
  es->pointerUp({300, 1200});
  EXPECT_EQ(take(), Log{});
}

TEST_F(PointerEventsTest, EnterAndLeave) {
  load([](Scene& s) {
    Object* main = canvasRoot(s, "Main");
    box(main, "A", {300, 960}, {200, 200})->addComponent<Hover>();
    box(main, "B", {700, 960}, {200, 200})->addComponent<Hover>();
  });
  // A finger enters on press, and leaves when lifted.
  es->pointerDown({300, 960});
  es->pointerMove({310, 960});  // still over A: nothing
  es->pointerMove({700, 960});
  es->pointerMove({540, 1500});
  es->pointerMove({700, 960});
  es->pointerUp({700, 960});
  EXPECT_EQ(take(), (Log{"A:enter", "A:exit", "B:enter", "B:exit", "B:enter", "B:exit"}));

  // The mouse hovers without a press and stays over what it was released on.
  const int mouse = EventSystem::kMouse;
  es->pointerMove({300, 960}, mouse);
  es->pointerMove({700, 960}, mouse);
  es->pointerDown({700, 960}, mouse);
  es->pointerUp({700, 960}, mouse);
  EXPECT_EQ(take(), (Log{"A:enter", "A:exit", "B:enter"}));
  es->pointerMove({540, 1500}, mouse);
  EXPECT_EQ(take(), (Log{"B:exit"}));
}

TEST_F(PointerEventsTest, ButtonsClickOnlyWhileInteractableAndEnabled) {
  load([](Scene& s) {
    Object* main = canvasRoot(s, "Main");
    Object* floor = box(main, "Floor", {540, 960}, {1080, 1920});
    floor->addComponent<Clicks>();
    box(floor, "Button", {540, 960}, {300, 120})->addComponent<Button>();
  });
  auto* button = rt.find("Button")->getComponent<Button>();
  int clicks = 0;
  button->onClick.add([&] { ++clicks; });

  tap({540, 960});
  EXPECT_EQ(clicks, 1);
  button->interactable = false;
  tap({540, 960});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(take(), Log{});  // the button still takes the tap: nothing reaches the floor
  button->interactable = true;
  button->setEnabled(false);  // a disabled button is no handler: the tap bubbles to the floor
  tap({540, 960});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(take(), (Log{"Floor:click"}));
  button->setEnabled(true);
  tap({540, 960});
  EXPECT_EQ(clicks, 2);
}

TEST_F(PointerEventsTest, ClearCurrentForgetsThePressAndTheDrag) {
  load([](Scene& s) {
    box(canvasRoot(s, "Main"), "Card", {540, 960}, {400, 400})->addComponent<Everything>();
  });
  es->pointerDown({540, 960});
  es->clearCurrent();
  es->pointerUp({540, 960});
  EXPECT_EQ(take(), (Log{"Card:enter", "Card:down"}));

  es->pointerDown({540, 960});
  es->pointerMove({540, 1000});
  es->clearCurrent();
  es->pointerMove({540, 1050});  // no press any more: the move only hovers again
  es->pointerUp({540, 1050});
  EXPECT_EQ(take(),
            (Log{"Card:enter", "Card:down", "Card:begin", "Card:drag", "Card:enter", "Card:exit"}));
}

}  // namespace
