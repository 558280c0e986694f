#pragma once
// The runtime: loaded scenes, the frame step, finding, cloning, deferred destruction, the app's
// pause notifications, and the services the engine modules hang on it (tweens, UI events, …).
//
// One frame step, in order:
//   1. the clocks advance (game time scaled by timeScale);
//   2. scene loads and unloads requested earlier complete;
//   3. start() of components enabled since the last step;
//   4. update() of every active, enabled component (kept-alive objects first, then the scenes in
//      load order, each in hierarchy order);
//   5. timed routines whose wait is over resume;
//   6. frame systems (tweens, animation controllers, typewriters) advance;
//   7. objects and components destroyed during the step are removed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/routine/Routine.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

namespace eng {

class PrefsStore;
class Resources;

enum class LoadMode { Single, Additive };

class Runtime {
 public:
  // The clock and the random source are borrowed; they must outlive the runtime.
  Runtime(Clock& clock, Random& random);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // --- time and chance ---
  const Time& time() const { return time_; }
  void setTimeScale(float s) { time_.timeScale = s; }
  Clock& clock() const { return clock_; }
  Random& random() const { return random_; }
  double realtimeSinceStartup() const { return clock_.realtimeSinceStartup(); }
  DateTime now() const { return clock_.now(); }

  // One frame of dt seconds (the loop passes real frame time; tests and automation a fixed one).
  void step(float dt);

  // --- scenes ---
  void registerScene(std::string name, SceneBuilder builder);
  bool hasScene(std::string_view name) const;
  // Starts a load that completes at the next frame step. An unknown name: one warning line,
  // and the operation is done without loading anything.
  AsyncOp loadSceneAsync(std::string_view name, LoadMode mode = LoadMode::Single);
  AsyncOp unloadSceneAsync(std::string_view name);
  Scene* sceneByName(std::string_view name) const;
  Scene* activeScene() const { return active_; }
  bool setActiveScene(std::string_view name);
  // Loaded scenes in load order (the kept-alive scene not included).
  std::vector<Scene*> loadedScenes() const;
  // The scene of objects kept alive across loads.
  Scene& persistentScene() { return *persistent_; }
  // Keeps a root object (and so its subtree) alive across single loads.
  void dontDestroyOnLoad(Object* root);

  // --- objects ---
  // A new root object in the active scene.
  Object* createObject(std::string name);
  // Global find: only active objects of the loaded scenes. "a/b" finds b below an active a.
  Object* find(std::string_view nameOrPath) const;
  // Clones a subtree with its components; Refs into the original point into the clone. The
  // clone is named original + "(Clone)". With a parent it is attached below it (local layout
  // kept unless keepWorld); without, it becomes a root of the active scene.
  Object* instantiate(const Object& original, Object* parent = nullptr, bool keepWorld = false);

  // --- app pause and resume ---
  void setApplicationPaused(bool paused);
  bool applicationPaused() const { return paused_; }
  // Tells every active component that the app ends (once; later calls do nothing) and marks
  // the run as over: the main loop stops at the end of the frame.
  void quitApplication();
  bool quitRequested() const { return quit_; }

  // --- the preferences store and the asset root (borrowed; set by the app or a test) ---
  void setPrefs(PrefsStore* prefs) { prefs_ = prefs; }
  PrefsStore* prefs() const { return prefs_; }
  void setResources(const Resources* res) { resources_ = res; }
  const Resources* resources() const { return resources_; }

  // --- routines ---
  RoutineScheduler& routines() { return routines_; }

  // --- services: one instance per type, made on first use ---
  template <class T>
  T& service() {
    auto it = services_.find(typeid(T));
    if (it == services_.end()) {
      auto p = std::make_shared<T>(*this);
      it = services_.emplace(typeid(T), p).first;
    }
    return *static_cast<T*>(it->second.get());
  }
  template <class T>
  T* findService() const {
    auto it = services_.find(typeid(T));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  // A per-frame callback (step 6), in the order added.
  void addFrameSystem(std::function<void()> tick) { systems_.push_back(std::move(tick)); }

  // Every root object: kept-alive scene first, then the loaded scenes in load order.
  std::vector<Object*> allRoots() const;

 private:
  friend class Object;
  friend class Component;
  friend class Scene;

  struct PendingOp {
    std::string name;
    bool unload;
    LoadMode mode;
    AsyncOp op;
  };

  void processSceneOps();
  void loadNow(const PendingOp& p);
  void unloadScene(Scene* s);
  void runStarts();
  void runUpdates();
  void processDestroys();
  void queueDestroy(Object* o);
  void queueDestroy(Component* c);
  void queueStart(Component* c) { startQueue_.emplace_back(c); }
  void destroyNow(Object* o);
  std::unique_ptr<Object> takeDetached(const Object* o);
  void keepDetached(std::unique_ptr<Object> o) { detached_.push_back(std::move(o)); }
  void activateScene(Scene* s);
  // Anything that may change which components update, or their order.
  void treeChanged() { ++treeVersion_; }
  void destroyComponentNow(Component* c);

  Clock& clock_;
  Random& random_;
  Time time_;
  RoutineScheduler routines_;
  std::unordered_map<std::string, SceneBuilder> registry_;
  std::unique_ptr<Scene> persistent_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  std::vector<PendingOp> pendingOps_;
  std::vector<Ref<Component>> startQueue_;
  std::vector<ObjectRef> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
  std::vector<std::function<void()>> systems_;
  std::vector<std::unique_ptr<Object>> detached_;  // fresh clones not yet attached
  PrefsStore* prefs_ = nullptr;
  const Resources* resources_ = nullptr;
  bool paused_ = false;
  bool quit_ = false;
  bool tearingDown_ = false;
  std::uint64_t treeVersion_ = 1;
  std::uint64_t activeListVersion_ = 0;
  std::vector<Ref<Component>> activeList_;  // what update() runs on, in order
};

}  // namespace eng
