/*
 * Handles a component's enabled state, its routines and the anchor that refers back to it. The
 * shared anchor is cleared on destruction, so whoever still holds it finds null. setEnabled and
 * Object's activation code share awoken_, enabledCalled_ and started_, which is how onEnable and
 * onDisable stay paired whichever side triggers them.
 */
#include "engine/core/Component.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/routine/Routine.h"

namespace eng {

const AnchorPtr& detail::anchorOf(const Component* c) {
  return c->anchor_;
}

Component::Component() : anchor_(std::make_shared<Anchor>()) {
  anchor_->ptr = this;
  anchor_->isComponent = true;
}

// A copy is a fresh, unattached component with the same settings.
Component::Component(const Component& other)
    : anchor_(std::make_shared<Anchor>()), enabled_(other.enabled_) {
  anchor_->ptr = this;
  anchor_->isComponent = true;
}

Component::~Component() {
  if (anchor_ && anchor_->ptr == this) anchor_->ptr = nullptr;
}

Runtime& Component::runtime() const {
  return object_->runtime();
}

bool Component::isActiveAndEnabled() const {
  return object_ && object_->activeInHierarchy() && enabled_ && !destroyQueued_;
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before awake() or on an inactive object only the flag changes; Object::deliverHierarchy reads
  // it on the next activation.
  if (!object_ || !object_->activeInHierarchy() || !awoken_) return;
  if (enabled && !enabledCalled_) {
    // Set before the hook, so a setEnabled(false) made inside onEnable() still delivers
    // onDisable().
    enabledCalled_ = true;
    onEnable();
    if (!started_) runtime().queueStart(this);
  } else if (!enabled && enabledCalled_) {
    enabledCalled_ = false;
    onDisable();
  }
}

void Component::destroy() {
  if (object_) runtime().queueDestroy(this);
}

RoutineHandle Component::startRoutine(Routine routine) {
  if (!object_ || !object_->activeInHierarchy() || destroyQueued_) return {};
  // Dropping expired records here keeps the list from growing with each routine started.
  std::erase_if(routines_, [](const std::weak_ptr<RoutineRecord>& w) { return w.expired(); });
  auto rec = runtime().routines().start(std::move(routine));
  if (rec->finished()) return RoutineHandle(rec);
  routines_.push_back(rec);
  return RoutineHandle(rec);
}

void Component::stopRoutine(const RoutineHandle& handle) {
  if (auto rec = handle.record().lock()) rec->scheduler->stop(*rec);
}

void Component::stopAllRoutines() {
  // The list is moved out first, so changes to routines_ during stop() cannot disturb the loop.
  auto list = std::move(routines_);
  routines_.clear();
  for (auto& w : list)
    if (auto rec = w.lock()) rec->scheduler->stop(*rec);
}

}  // namespace eng
