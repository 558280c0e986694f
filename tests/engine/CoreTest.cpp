// Scene objects, components, lifecycle, finding, cloning, handles and scenes.
#include <gtest/gtest.h>

#include "tests/support/EngineWorld.h"

#include <string>
#include <vector>

#include "engine/core/Runtime.h"

using namespace eng;

namespace {

// Registers scene builders, loads them through the runtime and compares what the objects do with
// exact expected results, mostly the order of lifecycle callbacks. Recorder components write those
// callbacks to a vector owned by the running fixture, which they reach through this global
// pointer. A load or a destruction takes effect in step(), while activation and cloning act at
// once, so where a test steps is part of what it checks. Clearing the log between phases keeps a
// comparison to one phase.
std::vector<std::string>* gLog = nullptr;

class Recorder : public ComponentT<Recorder> {
 public:
  std::string tag = "r";
  void awake() override { log("awake"); }
  void onEnable() override { log("enable"); }
  void start() override { log("start"); }
  void update() override { log("update"); }
  void onDisable() override { log("disable"); }
  void onDestroy() override { log("destroy"); }
  void onApplicationPause(bool p) override { log(p ? "pause" : "resume"); }
  void onApplicationQuit() override { log("quit"); }

 private:
  // The tag is read when the callback fires, so a builder may set it after addComponent returns.
  // The null check matters at teardown: the fixture's vector is destroyed before its EngineWorld
  // base, and callbacks arriving then must not touch it.
  void log(const char* what) {
    if (gLog) gLog->push_back(tag + ":" + what);
  }
};

// Holds an object reference and a component reference meant to point inside the cloned tree and
// one meant to point outside it, so a test can tell remapped references from kept ones.
class Linker : public ComponentT<Linker> {
 public:
  ObjectRef target;
  Ref<Recorder> recorder;
  ObjectRef outside;
};

struct CoreFixture : ::testing::Test, testsupport::EngineWorld {
  std::vector<std::string> log;
  void SetUp() override { gLog = &log; }
  void TearDown() override { gLog = nullptr; }
  // The step that completes the load also runs a frame, so start and update of active recorders
  // are already logged on return.
  void load(const std::string& name, LoadMode mode = LoadMode::Single) {
    rt.loadSceneAsync(name, mode);
    step();
  }
};

TEST_F(CoreFixture, LifecycleRunsInOrder) {
  rt.registerScene("s", [](Scene& s) {
    Object* a = s.createRoot("A");
    a->addComponent<Recorder>()->tag = "a";
    a->createChild("B")->addComponent<Recorder>()->tag = "b";
  });
  rt.loadSceneAsync("s");
  EXPECT_TRUE(log.empty()) << "a load completes at the next frame step";
  step();
  // Awake and enable run as a pair per object, parent first. Start then runs for both objects
  // before the first update, all within one step.
  EXPECT_EQ(log, (std::vector<std::string>{"a:awake", "a:enable", "b:awake", "b:enable", "a:start",
                                           "b:start", "a:update", "b:update"}));
  log.clear();
  Object* a = rt.find("A");
  ASSERT_NE(a, nullptr);
  a->setActive(false);
  // B's own active flag is untouched; it is disabled because its parent is, and both callbacks
  // come from setActive itself, without a step.
  EXPECT_EQ(log, (std::vector<std::string>{"a:disable", "b:disable"}));
  log.clear();
  step();
  EXPECT_TRUE(log.empty()) << "inactive objects get no update";
  a->setActive(true);
  step();
  EXPECT_EQ(log, (std::vector<std::string>{"a:enable", "b:enable", "a:update", "b:update"}))
      << "no second awake or start";
  log.clear();
  rt.setApplicationPaused(true);
  rt.setApplicationPaused(false);
  EXPECT_EQ(log, (std::vector<std::string>{"a:pause", "b:pause", "a:resume", "b:resume"}));
  log.clear();
  // Switching off only B leaves A as the single receiver of the quit, and the second quit call
  // below must add nothing.
  a->child(0)->setActive(false);
  EXPECT_FALSE(rt.quitRequested());
  rt.quitApplication();
  rt.quitApplication();
  EXPECT_EQ(log, (std::vector<std::string>{"b:disable", "a:quit"}))
      << "once, to the active components";
  EXPECT_TRUE(rt.quitRequested());
  // B must be active again, or the destruction below would log no disable for it.
  a->child(0)->setActive(true);
  log.clear();
  a->destroy();
  EXPECT_TRUE(log.empty()) << "destruction waits for the end of the frame";
  step();
  // Disabling goes from parent to child, destroying from child to parent, so a parent still exists
  // while its children are torn down.
  EXPECT_EQ(log, (std::vector<std::string>{"a:disable", "b:disable", "b:destroy", "a:destroy"}))
      << "an object marked for destruction gets no more updates";
}

TEST_F(CoreFixture, InactiveObjectWakesOnlyWhenActivated) {
  rt.registerScene("s", [](Scene& s) {
    Object* a = s.createRoot("A");
    a->setActive(false);
    a->addComponent<Recorder>()->tag = "a";
  });
  load("s");
  EXPECT_TRUE(log.empty());
  // The object is taken from the scene's root list because the global find skips inactive objects.
  // Waking happens inside setActive; start is absent since no step follows.
  rt.sceneByName("s")->rootObjects()[0]->setActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"a:awake", "a:enable"}));
}

TEST_F(CoreFixture, DisabledComponentWakesButGetsNoEnableOrUpdate) {
  rt.registerScene("s", [](Scene& s) {
    auto* r = s.createRoot("A")->addComponent<Recorder>();
    r->tag = "a";
    r->setEnabled(false);
  });
  load("s");
  step();
  EXPECT_EQ(log, (std::vector<std::string>{"a:awake"}));
  log.clear();
  // Awake already ran during the load and is not repeated, whereas start was held back until the
  // component was enabled.
  rt.find("A")->getComponent<Recorder>()->setEnabled(true);
  step();
  EXPECT_EQ(log, (std::vector<std::string>{"a:enable", "a:start", "a:update"}));
}

TEST_F(CoreFixture, HandlesReadEmptyAfterDestructionAtEndOfFrame) {
  rt.registerScene("s",
                   [](Scene& s) { s.createRoot("A")->createChild("B")->addComponent<Recorder>(); });
  load("s");
  Object* a = rt.find("A");
  // Handles to the root, to its child and to a component on the child: destroying the root alone
  // must empty all three.
  ObjectRef refA = a;
  ObjectRef refB = a->find("B");
  Ref<Recorder> rec = a->find("B")->getComponent<Recorder>();
  a->destroy();
  EXPECT_TRUE(refA) << "still there until the end of the frame";
  step();
  EXPECT_FALSE(refA);
  EXPECT_FALSE(refB);
  EXPECT_FALSE(rec);
  EXPECT_EQ(rt.find("A"), nullptr);
}

TEST_F(CoreFixture, GlobalFindSeesOnlyActiveObjectsPathFindSeesAll) {
  rt.registerScene("s", [](Scene& s) {
    Object* canvas = s.createRoot("MainCanvas");
    Object* ctrl = canvas->createChild("MainCtrl");
    ctrl->createChild("MainField")->createChild("DropSlot")->createChild("Slot0");
    ctrl->setActive(false);
    canvas->createChild("TopField")->createChild("StatusBar");
  });
  load("s");
  EXPECT_EQ(rt.find("MainCtrl"), nullptr);
  EXPECT_EQ(rt.find("DropSlot"), nullptr);
  Object* canvas = rt.find("MainCanvas");
  ASSERT_NE(canvas, nullptr);
  EXPECT_NE(canvas->find("MainCtrl/MainField/DropSlot"), nullptr);
  // A segment of the form #n selects a child by index, so #0 under DropSlot gives its first child,
  // Slot0.
  EXPECT_EQ(canvas->find("MainCtrl/MainField/DropSlot/#0")->name(), "Slot0");
  EXPECT_EQ(canvas->find("MainCtrl/Nope"), nullptr);
  // Without a leading slash the path may begin below a root: TopField is a child of MainCanvas.
  ASSERT_NE(rt.find("TopField/StatusBar"), nullptr);
  EXPECT_EQ(rt.find("TopField/StatusBar")->path(), "MainCanvas/TopField/StatusBar");
  EXPECT_EQ(rt.find("/TopField/StatusBar"), nullptr) << "a leading slash anchors at the roots";
  canvas->find("MainCtrl")->setActive(true);
  EXPECT_NE(rt.find("DropSlot"), nullptr);
}

TEST_F(CoreFixture, ChildOrderSiblingIndexAndReparenting) {
  rt.registerScene("s", [](Scene& s) {
    Object* p = s.createRoot("P");
    p->setLocalPosition({100, 200, 0});
    p->createChild("a");
    p->createChild("b");
    p->createChild("c");
    Object* q = s.createRoot("Q");
    q->setLocalPosition({-50, 0, 0});
    q->setLocalScale({2, 2, 1});
  });
  load("s");
  Object* p = rt.find("P");
  Object* q = rt.find("Q");
  Object* c = p->find("c");
  EXPECT_EQ(c->siblingIndex(), 2);
  // Moving c from index 2 to 0 shifts a from 0 to 1 and b from 1 to 2.
  c->setSiblingIndex(0);
  EXPECT_EQ(p->child(0)->name(), "c");
  EXPECT_EQ(p->find("a")->siblingIndex(), 1);

  Object* a = p->find("a");
  a->setLocalPosition({10, 20, 0});
  // Passing true keeps the world position, 100 + 10 = 110 and 200 + 20 = 220, and recomputes the
  // local one from Q's offset and scale.
  a->setParent(q, true);
  EXPECT_EQ(a->parent(), q);
  EXPECT_FLOAT_EQ(a->worldPosition().x, 110);
  EXPECT_FLOAT_EQ(a->worldPosition().y, 220);
  EXPECT_FLOAT_EQ(a->localPosition().x, 80);  // (110 - -50) / 2

  Object* b = p->find("b");
  b->setLocalPosition({10, 20, 0});
  // Passing false keeps the local numbers, so the world x jumps from 110 under P to -30 under Q.
  b->setParent(q, false);
  EXPECT_FLOAT_EQ(b->localPosition().x, 10);
  EXPECT_FLOAT_EQ(b->worldPosition().x, -30);  // -50 + 2 * 10
}

TEST_F(CoreFixture, CloneRemapsReferencesIntoTheClone) {
  rt.registerScene("s", [](Scene& s) {
    Object* outside = s.createRoot("Outside");
    Object* tmpl = s.createRoot("Customer");
    Object* label = tmpl->createChild("Label");
    auto* rec = label->addComponent<Recorder>();
    rec->tag = "t";
    auto* link = tmpl->addComponent<Linker>();
    link->target = label;
    link->recorder = rec;
    link->outside = outside;
    // Deactivating last is early enough: nothing wakes until the builder has returned, so the
    // template logs nothing.
    tmpl->setActive(false);
  });
  load("s");
  // Index 1 is Customer, the second root created; being inactive, it cannot be found by name.
  Object* tmpl = rt.sceneByName("s")->rootObjects()[1];
  Object* parent = rt.find("Outside");
  Object* clone = rt.instantiate(*tmpl, parent);
  EXPECT_EQ(clone->name(), "Customer(Clone)");
  EXPECT_FALSE(clone->activeSelf()) << "an inactive template gives an inactive clone";
  EXPECT_TRUE(log.empty());
  auto* link = clone->getComponent<Linker>();
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->target.get(), clone->find("Label"));
  EXPECT_EQ(link->recorder.get(), clone->find("Label")->getComponent<Recorder>());
  EXPECT_NE(link->recorder.get(), tmpl->find("Label")->getComponent<Recorder>());
  EXPECT_EQ(link->outside.get(), parent) << "references outside the template stay";
  EXPECT_EQ(link->recorder->tag, "t");
  clone->setActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"t:awake", "t:enable"}));
  tmpl->destroy();
  step();
  EXPECT_TRUE(link->target) << "the clone does not depend on its template";
}

TEST_F(CoreFixture, PrefabClonesAreActiveButThePrefabNeverWakes) {
  Object* prefab = nullptr;
  // The builder runs before load returns, so it can fill the local pointer by reference, and the
  // pointer is usable right after the load.
  rt.registerScene("s", [&](Scene& s) {
    s.createRoot("Parent");
    prefab = s.createPrefab("Dialog");
    prefab->addComponent<Recorder>()->tag = "d";
  });
  load("s");
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(rt.find("Dialog"), nullptr);
  Object* clone = rt.instantiate(*prefab, rt.find("Parent"));
  EXPECT_TRUE(clone->activeInHierarchy());
  // Instantiating under an active parent wakes the clone immediately; start would need a step.
  EXPECT_EQ(log, (std::vector<std::string>{"d:awake", "d:enable"}));
}

TEST_F(CoreFixture, SingleLoadReplacesScenesButKeepsKeptAliveObjects) {
  rt.registerScene("startup", [&](Scene& s) {
    Object* o = s.createRoot("Startup");
    o->addComponent<Recorder>()->tag = "keep";
    s.createRoot("Temp")->addComponent<Recorder>()->tag = "temp";
  });
  rt.registerScene("title", [](Scene& s) { s.createRoot("Title"); });
  rt.registerScene("menu", [](Scene& s) { s.createRoot("Menu"); });
  load("startup");
  rt.dontDestroyOnLoad(rt.find("Startup"));
  log.clear();
  AsyncOp op = rt.loadSceneAsync("title");
  EXPECT_FALSE(op->isDone);
  step();
  EXPECT_TRUE(op->isDone);
  EXPECT_NE(rt.find("Startup"), nullptr);
  EXPECT_EQ(rt.find("Temp"), nullptr);
  EXPECT_NE(rt.find("Title"), nullptr);
  EXPECT_EQ(rt.activeScene()->name(), "title");
  // Single entries are searched for because the same step can also log other callbacks, such as
  // updates of the kept object.
  EXPECT_NE(std::find(log.begin(), log.end(), "temp:destroy"), log.end());
  EXPECT_EQ(std::find(log.begin(), log.end(), "keep:destroy"), log.end());

  load("menu", LoadMode::Additive);
  // Only title and menu count: the kept object survives without its startup scene staying in the
  // list.
  ASSERT_EQ(rt.loadedScenes().size(), 2u);
  EXPECT_EQ(rt.activeScene()->name(), "title")
      << "an additive load does not change the active scene";
  EXPECT_TRUE(rt.setActiveScene("menu"));
  EXPECT_EQ(rt.activeScene()->rootObjects()[0]->name(), "Menu");
  // Unloading is deferred like loading, and it works here even though menu is the active scene.
  AsyncOp un = rt.unloadSceneAsync("menu");
  step();
  EXPECT_TRUE(un->isDone);
  EXPECT_EQ(rt.find("Menu"), nullptr);
  EXPECT_EQ(rt.loadedScenes().size(), 1u);
}

TEST_F(CoreFixture, UnknownSceneLoadsNothing) {
  // Capture has to begin before the call, which reports the unknown name on stderr. The operation
  // is done at once, without the step a registered scene needs.
  testing::internal::CaptureStderr();
  AsyncOp op = rt.loadSceneAsync("nowhere");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(op->isDone);
  EXPECT_NE(err.find("nowhere"), std::string::npos);
  EXPECT_TRUE(rt.loadedScenes().empty());
}

TEST_F(CoreFixture, AnchoredPositionFollowsAnchorsAndPivot) {
  rt.registerScene("s", [](Scene& s) {
    Object* canvas = s.createRoot("Canvas");
    canvas->setSize({1080, 1920});
    canvas->setLocalPosition({540, 960, 0});
    Object* top = canvas->createChild("TopRight");
    top->setAnchor({1, 1});
    top->setSize({200, 100});
    top->setAnchoredPosition({-100, -50});
    Object* full = canvas->createChild("Full");
    full->setAnchors({0, 0}, {1, 1});
    full->setSizeDelta({0, 0});
  });
  load("s");
  Object* top = rt.find("TopRight");
  // Anchor (1,1) is the canvas corner, (540, 960) from its centre; adding (-100, -50) gives (440,
  // 910). The canvas position then gives (980, 1870) in the world.
  EXPECT_EQ(top->localPosition(), (Vec3{440, 910, 0}));
  EXPECT_EQ(top->worldPosition(), (Vec3{980, 1870, 0}));
  // The 200 by 100 box spans x 880 to 1080 and y 1820 to 1920, so the second point misses on both
  // axes.
  EXPECT_TRUE(top->containsWorldPoint({1079, 1919}));
  EXPECT_FALSE(top->containsWorldPoint({870, 1800}));
  // Anchors spread from corner to corner make the size the parent's size plus the delta, here
  // zero.
  EXPECT_EQ(rt.find("Full")->size(), (Vec2{1080, 1920}));
}

}  // namespace
