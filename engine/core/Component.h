#pragma once
// The component base: no-op hooks the runtime calls, in one documented order.
//
// Lifecycle of a component, as the runtime drives it:
//   awake()      once, when its object is first active in the hierarchy of a loaded scene
//                (at once when the component is added to an already active object);
//   onEnable()   right after awake(), and each time the object becomes active again or the
//                component is re-enabled;
//   start()      once, at the beginning of the first frame step after the component is
//                enabled, before its first update();
//   update()     every frame step while the object is active and the component enabled;
//   onDisable()  when the object is deactivated, the component disabled, or before onDestroy();
//   onDestroy()  when the object or the component is destroyed (at the end of the frame step),
//                only for components that had been awoken;
//   onApplicationPause(true/false)  when the app goes to the background and comes back,
//                to every component of every active object, kept-alive objects first.
// Within one activation the order is pre-order over the hierarchy, components in the order
// they were added. Deactivating an object stops the routines of all its components.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace eng {

class Object;
class Runtime;
class Routine;
class RoutineHandle;
struct RoutineRecord;

class Component {
 public:
  Component();
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  Object* object() const { return object_; }
  Runtime& runtime() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Active object and enabled component.
  bool isActiveAndEnabled() const;

  // Destroys this component at the end of the frame step.
  void destroy();

  // Starts a timed routine owned by this component. It runs at once up to its first wait.
  // Routines stop for good when the object is deactivated or destroyed. Starting one on an
  // inactive object does nothing.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(const RoutineHandle& handle);
  void stopAllRoutines();

  // Animation events and other messages by name; return true when handled.
  virtual bool receive(const std::string& message) {
    (void)message;
    return false;
  }

  // Clones the component for a cloned object (see ComponentT).
  virtual std::unique_ptr<Component> cloneComponent() const = 0;

  // Lifecycle hooks.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onApplicationPause(bool paused) { (void)paused; }
  // The app is about to end (the player quit, the window closed, the system stops it): the
  // last moment to save. Nothing is destroyed afterwards with callbacks.
  virtual void onApplicationQuit() {}

 private:
  friend class Object;
  friend class Runtime;
  friend const AnchorPtr& detail::anchorOf(const Component*);

  Object* object_ = nullptr;
  AnchorPtr anchor_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // onEnable delivered and not yet matched by onDisable
  bool destroyQueued_ = false;
  std::vector<std::weak_ptr<RoutineRecord>> routines_;
};

// Base for concrete components: gives them cloning through their copy constructor. Members
// that are Refs into the cloned subtree are remapped to the clone by the copy.
template <class Derived, class Base = Component>
class ComponentT : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> cloneComponent() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace eng
