/*
 * Keeps the scenes with their object trees and drives them one frame at a time. Load, unload and
 * destroy requests are queued when made; step() carries out the scene requests before the starts
 * and the destroy requests after the frame systems. Code here that changes a tree calls
 * treeChanged(), and runUpdates() rebuilds its flat list once that counter has moved. The start,
 * update, pause, quit and destroy lists hold Refs, so an entry destroyed by an earlier callback
 * reads as empty and is skipped.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace eng {

namespace {
const char* kPersistentName = "DontDestroyOnLoad";
}

Runtime::Runtime(Clock& clock, Random& random)
    : clock_(clock), random_(random), persistent_(std::make_unique<Scene>(*this, kPersistentName)) {
  // The kept-alive scene does not go through loadNow(), so it is marked as loaded here.
  persistent_->loaded_ = true;
  routines_.realTime = clock_.realtimeSinceStartup();
}

Runtime::~Runtime() {
  tearingDown_ = true;
  // Quiet teardown: no callbacks; every handle reads as empty afterwards.
  for (auto& s : scenes_) s->roots_.clear(), s->prefabs_.clear();
  scenes_.clear();
  persistent_->roots_.clear();
  detached_.clear();
  // Systems and services go after the root trees cleared above, so the destructors of those
  // components run while the services still exist.
  systems_.clear();
  services_.clear();
}

// ---------------------------------------------------------------- frame step

void Runtime::step(float dt) {
  if (dt < 0) dt = 0;
  time_.unscaledDeltaTime = dt;
  // With dt 0.02 and timeScale 0.5, time moves by 0.01 and unscaledTime by 0.02. A timeScale of 0
  // stops game time, yet updates and systems still run.
  time_.deltaTime = dt * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += dt;
  ++time_.frameCount;

  // Before the starts, so that a scene loaded here gets its first start() and update() in this
  // same step.
  processSceneOps();
  runStarts();
  runUpdates();
  routines_.step(time_.time, clock_.realtimeSinceStartup(), time_.frameCount);
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]();
  processDestroys();
}

void Runtime::runStarts() {
  // Components enabled during a start() get theirs in the same pass.
  for (std::size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i].get();
    if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
    // Set before the call, so a second queue entry for the same component is skipped, as is a
    // nested attempt.
    c->started_ = true;
    c->start();
  }
  // Entries passed over because they were inactive or disabled stay queued and are tried again
  // each step.
  std::erase_if(startQueue_, [](const Ref<Component>& r) {
    Component* c = r.get();
    return !c || c->started_;
  });
}

std::vector<Object*> Runtime::allRoots() const {
  std::vector<Object*> out = persistent_->rootObjects();
  for (auto& s : scenes_) {
    auto r = s->rootObjects();
    out.insert(out.end(), r.begin(), r.end());
  }
  return out;
}

namespace {
// Lists an object's components, then those of its children, in order; an inactive or queued object
// cuts off its whole subtree. Disabled components are listed too, so callers test
// isActiveAndEnabled() just before each call, when earlier callbacks have had their effect.
void collectActive(Object* o, std::vector<Ref<Component>>& out) {
  if (!o->activeInHierarchy() || o->destroyQueued()) return;
  for (auto& c : o->components()) out.emplace_back(c.get());
  for (Object* ch : o->children()) collectActive(ch, out);
}
}  // namespace

void Runtime::runUpdates() {
  // The list changes only with the tree; most frames reuse the last one. Changes made during
  // the pass show from the next frame on, as when the list was made afresh every frame.
  if (activeListVersion_ != treeVersion_) {
    activeList_.clear();
    for (Object* r : allRoots()) collectActive(r, activeList_);
    // Recorded before any update() runs: if the list is built at version 7 and an update adds a
    // root, the version becomes 8 and the next frame rebuilds. The initial values, 0 and 1, force
    // the first build.
    activeListVersion_ = treeVersion_;
  }
  for (const Ref<Component>& ref : activeList_) {
    Component* c = ref.get();
    // A component that became active after runStarts() waits for its start() before it gets an
    // update().
    if (!c || !c->started_ || !c->isActiveAndEnabled()) continue;
    c->update();
  }
}

// ---------------------------------------------------------------- scenes

void Runtime::registerScene(std::string name, SceneBuilder builder) {
  registry_[std::move(name)] = std::move(builder);
}

bool Runtime::hasScene(std::string_view name) const {
  return registry_.contains(std::string(name));
}

AsyncOp Runtime::loadSceneAsync(std::string_view name, LoadMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  if (!hasScene(name)) {
    // A string_view need not end in a null character, hence the explicit length.
    std::fprintf(stderr, "warning: no scene named \"%.*s\"; nothing loaded\n", int(name.size()),
                 name.data());
    op->isDone = true;
    return op;
  }
  pendingOps_.push_back({std::string(name), false, mode, op});
  return op;
}

AsyncOp Runtime::unloadSceneAsync(std::string_view name) {
  auto op = std::make_shared<AsyncOperation>();
  // A scene whose load is still queued is not found here: the unload is done at once and the load
  // still goes ahead.
  Scene* s = sceneByName(name);
  if (!s) {
    op->isDone = true;
    return op;
  }
  pendingOps_.push_back({std::string(name), true, LoadMode::Single, op});
  return op;
}

// With several scenes of one name, the earliest loaded wins. A scene being unloaded is hidden, so
// its own teardown callbacks cannot look it up.
Scene* Runtime::sceneByName(std::string_view name) const {
  for (auto& s : scenes_)
    if (s->name_ == name && !s->unloading_) return s.get();
  return nullptr;
}

bool Runtime::setActiveScene(std::string_view name) {
  Scene* s = sceneByName(name);
  if (!s) return false;
  active_ = s;
  return true;
}

std::vector<Scene*> Runtime::loadedScenes() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_)
    if (!s->unloading_) out.push_back(s.get());
  return out;
}

void Runtime::dontDestroyOnLoad(Object* o) {
  if (!o) return;
  Object* r = o->root();
  // An object with no scene, such as a prefab, is left where it is.
  if (r->scene_ == persistent_.get() || !r->scene_) return;
  std::unique_ptr<Object> self = Object::takeOwned(r->scene_->roots_, r);
  if (!self) return;
  persistent_->roots_.push_back(std::move(self));
  treeChanged();
  r->setSceneRecursive(persistent_.get());
  r->refreshHierarchy();  // the kept-alive scene is always loaded
}

void Runtime::processSceneOps() {
  // Taken out first, so a load requested by a builder or callback waits for the next step instead
  // of growing the list being walked.
  auto ops = std::move(pendingOps_);
  pendingOps_.clear();
  for (auto& p : ops) {
    if (p.unload) {
      // Looked up again, since an earlier request of this batch may have unloaded the scene.
      if (Scene* s = sceneByName(p.name)) unloadScene(s);
    } else {
      loadNow(p);
    }
    p.op->isDone = true;
  }
}

void Runtime::unloadScene(Scene* s) {
  s->unloading_ = true;
  treeChanged();
  // rootObjects() returns a copy, which destroyNow() needs because it removes entries from roots_.
  for (Object* r : s->rootObjects()) destroyNow(r);
  s->prefabs_.clear();
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [s](auto& p) { return p.get() == s; });
  // Holds the scene until the function returns, so it is already out of scenes_ and no longer
  // active when it is freed.
  std::unique_ptr<Scene> keep;
  if (it != scenes_.end()) {
    keep = std::move(*it);
    scenes_.erase(it);
  }
  if (active_ == s) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

void Runtime::loadNow(const PendingOp& p) {
  if (p.mode == LoadMode::Single) {
    while (!scenes_.empty()) unloadScene(scenes_.front().get());
  }
  auto scene = std::make_unique<Scene>(*this, p.name);
  Scene* s = scene.get();
  scenes_.push_back(std::move(scene));
  treeChanged();
  // Read after the unloads, so it cannot point to a scene they freed.
  Scene* previousActive = active_;
  active_ = s;  // objects the builder makes without a parent land here
  registry_.at(p.name)(*s);
  if (p.mode == LoadMode::Additive && previousActive) active_ = previousActive;
  activateScene(s);
}

void Runtime::activateScene(Scene* s) {
  s->loaded_ = true;
  // The changes of all roots are collected before the first is delivered, and held as Refs because
  // delivery may destroy objects.
  std::vector<std::pair<ObjectRef, bool>> changed;
  for (auto& r : s->roots_) r->markHierarchy(changed);
  Object::deliverHierarchy(changed);
}

// ---------------------------------------------------------------- objects

Object* Runtime::createObject(std::string name) {
  Scene* s = active_ ? active_ : persistent_.get();
  return s->createRoot(std::move(name));
}

namespace {
// Splits "a/b/c" into "a" and "b/c"; a single "a" leaves rest empty. An empty first part, as in
// "/b", returns false but still sets rest. The path is passed by value, so rest may be the same
// variable as the argument.
bool splitFirst(std::string_view path, std::string_view& head, std::string_view& rest) {
  auto slash = path.find('/');
  head = path.substr(0, slash);
  rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  return !head.empty();
}

// Follows the first matching active child at each level and does not back up: if the first "b" has
// no "c", a second "b" is not tried. Empty parts are skipped, so "b//c" equals "b/c", and an empty
// rest returns the start object.
Object* findActivePath(Object* from, std::string_view rest) {
  Object* cur = from;
  std::string_view head;
  while (!rest.empty() && cur) {
    if (!splitFirst(rest, head, rest)) continue;
    Object* next = nullptr;
    for (Object* c : cur->children())
      if (c->name() == head && c->activeInHierarchy() && !c->destroyQueued()) {
        next = c;
        break;
      }
    cur = next;
  }
  return cur;
}

// Depth first. If the name matches but the rest of the path fails, the search continues below, so
// "a/b" can still be found under a deeper "a".
Object* findActiveByName(Object* o, std::string_view head, std::string_view rest) {
  if (!o->activeInHierarchy() || o->destroyQueued()) return nullptr;
  if (o->name() == head) {
    if (Object* hit = findActivePath(o, rest)) return hit;
  }
  for (Object* c : o->children())
    if (Object* hit = findActiveByName(c, head, rest)) return hit;
  return nullptr;
}
}  // namespace

Object* Runtime::find(std::string_view nameOrPath) const {
  // "/a/b" accepts only a root named "a"; "a/b" accepts an "a" at any depth. An empty name or a
  // lone "/" finds nothing.
  bool rooted = !nameOrPath.empty() && nameOrPath.front() == '/';
  if (rooted) nameOrPath.remove_prefix(1);
  std::string_view head, rest;
  if (!splitFirst(nameOrPath, head, rest)) return nullptr;
  for (Object* r : allRoots()) {
    if (rooted) {
      if (r->name() == head && r->activeInHierarchy())
        if (Object* hit = findActivePath(r, rest)) return hit;
    } else if (Object* hit = findActiveByName(r, head, rest)) {
      return hit;
    }
  }
  return nullptr;
}

Object* Runtime::instantiate(const Object& original, Object* parent, bool keepWorld) {
  // Build the object tree first, with a fresh anchor for every component, so that every Ref
  // target of the clone exists before the components are copied.
  detail::CloneMap map;
  struct Pending {
    const Component* source;
    AnchorPtr anchor;
    Object* owner;
  };
  std::vector<Pending> comps;
  std::function<std::unique_ptr<Object>(const Object&)> build = [&](const Object& src) {
    std::unique_ptr<Object> dst = src.cloneBare();
    map.map[detail::anchorOf(&src).get()] = detail::anchorOf(dst.get());
    for (auto& c : src.components_) {
      auto a = std::make_shared<Anchor>();
      a->isComponent = true;
      map.map[detail::anchorOf(c.get()).get()] = a;
      comps.push_back({c.get(), a, dst.get()});
    }
    for (auto& ch : src.children_) {
      if (ch->destroyQueued_) continue;
      auto c = build(*ch);
      // Moving the unique_ptr does not move the object, so this pointer and the owners noted in
      // comps stay valid.
      c->parent_ = dst.get();
      dst->children_.push_back(std::move(c));
    }
    return dst;
  };
  std::unique_ptr<Object> clone = build(original);
  clone->name_ = original.name_ + "(Clone)";

  detail::CloneMap* saved = detail::activeCloneMap;
  detail::activeCloneMap = &map;  // Ref copies made now point into the clone
  for (Pending& p : comps) {
    std::unique_ptr<Component> c = p.source->cloneComponent();
    // Swaps the component's own anchor for the one reserved in the map. Refs already remapped to
    // that reserved anchor read as empty until its pointer is set below.
    c->anchor_->ptr = nullptr;
    c->anchor_ = p.anchor;
    p.anchor->ptr = c.get();
    c->object_ = p.owner;
    p.owner->components_.push_back(std::move(c));
  }
  // Restored before setParent(), whose callbacks may copy Refs that must not be remapped. The
  // saved value, not null, goes back in case this clone was made during another.
  detail::activeCloneMap = saved;

  Object* raw = clone.get();
  Vec3 wp = original.worldPosition();
  detached_.push_back(std::move(clone));
  if (parent) {
    raw->setParent(parent, keepWorld);
  } else {
    raw->setParent(nullptr, false);
    raw->setWorldPosition(wp);
  }
  return raw;
}

std::unique_ptr<Object> Runtime::takeDetached(const Object* o) {
  if (auto self = Object::takeOwned(detached_, o)) return self;
  // Prefabs may be re-parented into a hierarchy too (rare; they then stop being templates).
  for (auto& s : scenes_)
    if (auto self = Object::takeOwned(s->prefabs_, o)) return self;
  return Object::takeOwned(persistent_->prefabs_, o);
}

// ---------------------------------------------------------------- pause

void Runtime::setApplicationPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  // Gathered before any callback runs, so callbacks may change the tree freely.
  std::vector<Ref<Component>> list;
  for (Object* r : allRoots()) collectActive(r, list);
  for (auto& ref : list)
    if (Component* c = ref.get(); c && c->isActiveAndEnabled()) c->onApplicationPause(paused);
}

void Runtime::quitApplication() {
  if (quit_) return;
  // Set first, so a quit requested from within onApplicationQuit() returns at once.
  quit_ = true;
  std::vector<Ref<Component>> list;
  for (Object* r : allRoots()) collectActive(r, list);
  for (auto& ref : list)
    if (Component* c = ref.get(); c && c->isActiveAndEnabled()) c->onApplicationQuit();
}

// ---------------------------------------------------------------- destruction

void Runtime::queueDestroy(Object* o) {
  if (!o || o->destroyQueued_) return;
  // From here on lookups skip the object, though its memory stays until processDestroys().
  o->destroyQueued_ = true;
  treeChanged();
  destroyObjects_.emplace_back(o);
}

void Runtime::queueDestroy(Component* c) {
  if (!c || c->destroyQueued_) return;
  c->destroyQueued_ = true;
  treeChanged();
  destroyComponents_.emplace_back(c);
}

void Runtime::processDestroys() {
  // Destruction callbacks may queue more; keep going until nothing is left.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    auto comps = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& r : comps)
      if (Component* c = r.get()) destroyComponentNow(c);
    auto objs = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (auto& r : objs)
      if (Object* o = r.get()) destroyNow(o);
  }
}

namespace {
// Stops the routines of a whole subtree; it calls no onDestroy().
void fireDestroy(Object* o) {
  for (auto& c : o->components()) {
    c->stopAllRoutines();
  }
  for (Object* ch : o->children()) fireDestroy(ch);
}
}  // namespace

void Runtime::destroyComponentNow(Component* c) {
  Object* o = c->object_;
  c->stopAllRoutines();
  // Pairs onDisable() with an earlier enable; the flag is cleared first so that a nested disable
  // does not report twice.
  if (c->enabledCalled_) {
    c->enabledCalled_ = false;
    c->onDisable();
  }
  if (c->awoken_) c->onDestroy();
  auto& list = o->components_;
  // Searched after the callbacks, which may have altered the list. The erase frees c.
  auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
  if (it != list.end()) list.erase(it);
  treeChanged();
}

void Runtime::destroyNow(Object* o) {
  o->destroyQueued_ = true;
  treeChanged();
  // Deactivate the subtree (onDisable, routines stop), then onDestroy, children first.
  std::function<void(Object*)> disable = [&](Object* x) {
    // Indexed, with the size read each turn, because a callback may add components or children.
    for (std::size_t i = 0; i < x->components_.size(); ++i) {
      Component* c = x->components_[i].get();
      c->stopAllRoutines();
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->onDisable();
      }
    }
    x->inHierarchy_ = false;
    for (std::size_t i = 0; i < x->children_.size(); ++i) disable(x->children_[i].get());
  };
  // The whole subtree is disabled before the first onDestroy(). For a parent with one child:
  // onDisable on parent, then child; onDestroy on child, then parent.
  disable(o);
  std::function<void(Object*)> destroyed = [&](Object* x) {
    for (std::size_t i = 0; i < x->children_.size(); ++i) destroyed(x->children_[i].get());
    for (std::size_t i = 0; i < x->components_.size(); ++i) {
      Component* c = x->components_[i].get();
      if (c->awoken_) c->onDestroy();
    }
  };
  destroyed(o);
  fireDestroy(o);  // routines started by onDestroy end with the object too

  std::unique_ptr<Object> self;
  // The parent is tested first because a child can have a scene too, but is owned by its parent's
  // list.
  if (o->parent_) {
    self = Object::takeOwned(o->parent_->children_, o);
  } else if (o->scene_) {
    self = Object::takeOwned(o->scene_->roots_, o);
  } else {
    self = takeDetached(o);
  }
  // self goes out of scope here: the subtree is freed and all handles to it read as empty.
}

}  // namespace eng
