/*
 * Plays controller states on objects: one system ticks the listed animators, and each tick
 * advances the state's time, fires passed events, poses the object and then looks for a
 * transition. The commands and tick() first go through bind(), which adopts a newly set controller
 * or restarts after the object was hidden. The entry counter ties it together: every state entry
 * raises it, so code that has just called out to event receivers can tell that the state changed
 * underneath it. Entering a state does not pose anything by itself; apply() does that during a
 * tick.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace eng {

// Advances every animator once per frame step, in the order they woke.
class AnimatorSystem {
 public:
  // The callback captures this, so the system must outlive its use by the runtime's frame loop.
  explicit AnimatorSystem(Runtime& rt) : rt_(rt) {
    rt_.addFrameSystem([this] { tick(); });
  }
  void add(Animator* a) { list_.emplace_back(a); }

 private:
  void tick() {
    float dt = rt_.time().deltaTime;
    // Animators woken by an event during this tick start at the next one.
    std::size_t n = list_.size();
    // Walks by index because an animator waking during a tick appends to list_, which may
    // reallocate and would invalidate iterators.
    for (std::size_t i = 0; i < n; ++i) {
      Animator* a = list_[i].get();
      if (a && a->isActiveAndEnabled()) a->tick(dt);
    }
    // Dead entries are swept after the loop, so no index shifts while animators are being ticked.
    std::erase_if(list_, [](const Ref<Animator>& r) { return !r; });
  }

  Runtime& rt_;
  std::vector<Ref<Animator>> list_;
};

namespace {

float mix(float a, float b, float k) {
  return a + (b - a) * k;
}
Vec2 mix(Vec2 a, Vec2 b, float k) {
  return {mix(a.x, b.x, k), mix(a.y, b.y, k)};
}
Vec3 mix(Vec3 a, Vec3 b, float k) {
  return lerp(a, b, k);
}
Color mix(Color a, Color b, float k) {
  return lerp(a, b, k);
}

// Linear between keys; keys are in time order (the controller's builder sorts them).
template <class V>
V sampleLinear(const std::vector<Keyframe<V>>& keys, float t) {
  // Needs at least one key; apply() skips empty tracks before calling. The two early returns also
  // guarantee that the search below finds a key on both sides of t.
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  auto next = std::upper_bound(keys.begin(), keys.end(), t,
                               [](float x, const Keyframe<V>& k) { return x < k.time; });
  auto prev = next - 1;
  float span = next->time - prev->time;
  // With keys -1080 at 0 s and 0 at 0.5 s, t = 0.125 gives a fraction of 0.25 and the value -810.
  return span > 0 ? mix(prev->value, next->value, (t - prev->time) / span) : next->value;
}

// The value of the last key at or before t.
template <class V>
const V& sampleStep(const std::vector<Keyframe<V>>& keys, float t) {
  // The search finds the first key strictly after t, so a key takes effect exactly at its own
  // time, and of several keys at one time the last wins.
  auto next = std::upper_bound(keys.begin(), keys.end(), t,
                               [](float x, const Keyframe<V>& k) { return x < k.time; });
  return next == keys.begin() ? keys.front().value : (next - 1)->value;
}

}  // namespace

// Only the controller is copied. The clone's bound_ stays null, so with a controller set it counts
// as stale and its first bind() enters the default state.
Animator::Animator(const Animator& other)
    : ComponentT<Animator>(other), controller(other.controller) {}

void Animator::awake() {
  runtime().service<AnimatorSystem>().add(this);
}

void Animator::onEnable() {
  if (resetOnEnable_) {
    resetOnEnable_ = false;
    bound_.reset();  // bind() starts again from the default state
  }
}

// The reset is only noted here and carried out by onEnable() or bind(), whichever comes first.
// Switching off just the component on an active object keeps state and parameters.
void Animator::onDisable() {
  // Hidden with its object, not just switched off: it starts afresh when shown again.
  if (!object()->activeInHierarchy()) resetOnEnable_ = true;
}

void Animator::bind() {
  // Shown again, but a parent's onEnable reached us before our own: start afresh now, so that
  // what it asks for is not undone by the reset.
  if (resetOnEnable_ && object() && object()->activeInHierarchy()) {
    resetOnEnable_ = false;
    bound_.reset();
  }
  // Makes bind() cheap to call from every command: with nothing changed, the state and parameters
  // are left alone.
  if (!stale()) return;
  bound_ = controller;
  state_ = -1;
  params_.clear();
  warnedPaths_.clear();
  // Without a controller the state stays -1, which tick() and clip() take as nothing to play.
  if (!bound_) return;
  for (const auto& p : bound_->parameters()) params_.push_back(p.defaultValue);
  if (bound_->defaultState() >= 0) enter(bound_->defaultState(), 0);
}

void Animator::enter(int state, float normalizedTime) {
  state_ = state;
  const AnimationClip* c = clip();
  // Converts a fraction to seconds: 0.5 of a 2 s clip starts at 1 s. With no clip or a zero length
  // there is nothing to scale, so time starts at 0.
  time_ = c && c->length > 0 ? double(normalizedTime) * c->length : 0;
  fresh_ = true;
  // Raised even when the same state is entered again, so a restart is noticed although state_
  // keeps its value.
  ++entries_;
}

const AnimationClip* Animator::clip() const {
  if (!bound_ || state_ < 0) return nullptr;
  return bound_->states()[std::size_t(state_)].clip.get();
}

// ---------------------------------------------------------------- commands

void Animator::play(std::string_view state) {
  bind();
  int s = bound_ ? bound_->stateIndex(state) : -1;
  if (s < 0) {
    std::fprintf(stderr, "warning: animator on %s: no state named \"%.*s\"\n",
                 object() ? object()->path().c_str() : "(no object)", int(state.size()),
                 state.data());
    return;
  }
  if (s != state_) enter(s, 0);
}

void Animator::play(std::string_view state, int layer, float normalizedTime) {
  bind();
  int s = bound_ ? bound_->stateIndex(state) : -1;
  if (s < 0 || layer != 0) {
    std::fprintf(stderr, "warning: animator on %s: no state named \"%.*s\" on layer %d\n",
                 object() ? object()->path().c_str() : "(no object)", int(state.size()),
                 state.data(), layer);
    return;
  }
  // NaN and negative times become 0. Values above 1 are kept, so 1.5 on a looping clip starts
  // halfway through its second pass.
  enter(s, std::isnan(normalizedTime) ? 0 : std::max(0.0f, normalizedTime));
}

void Animator::restartCurrent() {
  bind();
  if (state_ >= 0) enter(state_, 0);
}

void Animator::setBool(std::string_view parameter, bool value) {
  bind();
  int p = bound_ ? bound_->parameterIndex(parameter) : -1;
  if (p < 0) {
    std::fprintf(stderr, "warning: animator on %s: no parameter named \"%.*s\"\n",
                 object() ? object()->path().c_str() : "(no object)", int(parameter.size()),
                 parameter.data());
    return;
  }
  params_[std::size_t(p)] = value;
}

bool Animator::getBool(std::string_view parameter) const {
  int p = controller ? controller->parameterIndex(parameter) : -1;
  if (p < 0) {
    std::fprintf(stderr, "warning: animator on %s: no parameter named \"%.*s\"\n",
                 object() ? object()->path().c_str() : "(no object)", int(parameter.size()),
                 parameter.data());
    return false;
  }
  // A const method cannot bind, so until the new controller is adopted the answer is the default
  // that bind() would load.
  if (stale()) return controller->parameters()[std::size_t(p)].defaultValue;
  return params_[std::size_t(p)] != 0;
}

const std::string& Animator::currentStateName() const {
  // The result is a reference, so the empty name needs storage that outlives the call.
  static const std::string none;
  if (!controller) return none;
  int s = stale() ? controller->defaultState() : state_;
  return s >= 0 ? controller->states()[std::size_t(s)].name : none;
}

bool Animator::isInState(std::string_view state) const {
  return controller && currentStateName() == state;
}

float Animator::normalizedTime() const {
  if (stale() || state_ < 0) return 0;
  const AnimationClip* c = clip();
  if (c && c->length > 0) return float(time_ / c->length);
  return fresh_ ? 0 : 1;
}

// ---------------------------------------------------------------- per frame

void Animator::tick(float dt) {
  bind();
  if (state_ < 0) return;
  double from = time_;
  // Remembered before fresh_ is cleared, because only the first advance after an entry may include
  // events at the starting time itself.
  bool inclusive = fresh_;
  time_ += double(dt) * bound_->states()[std::size_t(state_)].speed;
  fresh_ = false;
  unsigned entries = entries_;
  fireEvents(from, time_, inclusive);
  // A receiver may have disabled this animator or queued its object for destruction; it then gets
  // no further pose.
  if (!isActiveAndEnabled() || object()->destroyQueued()) return;
  bind();                     // an event may have replaced the controller
  if (entries_ == entries) {  // an event that played a state wins
    // A state that runs out this frame still shows its last pose; the next state then writes
    // only the tracks it has.
    apply();
    takeTransition();
    // No transition was taken, so the pose just applied stands. Otherwise the final apply() shows
    // the new state's opening pose in the same frame.
    if (entries_ == entries) return;
  }
  apply();
}

bool Animator::stillPlaying(unsigned entries) const {
  return entries_ == entries && !stale() && isActiveAndEnabled() && !object()->destroyQueued();
}

void Animator::fireEvents(double from, double to, bool inclusive) {
  const AnimationClip* c = clip();
  if (!c || c->events.empty()) return;
  const unsigned entries = entries_;
  // The interval is open at its start and closed at its end, so an event exactly on a frame
  // boundary fires in the frame that reaches it and not again in the next.
  auto due = [&](double at, double a, double b) {
    return (inclusive ? at >= a : at > a) && at <= b;
  };
  double len = c->length;
  if (c->loop && len > 0) {
    // Every pass of the loop fires its events again.
    auto first = static_cast<long long>(std::floor(from / len));
    auto last = static_cast<long long>(std::floor(to / len));
    for (long long pass = first; pass <= last; ++pass) {
      for (const ClipEvent& e : c->events) {
        if (!due(double(pass) * len + e.time, from, to)) continue;
        deliver(e.message);
        if (!stillPlaying(entries)) return;
      }
    }
    return;
  }
  // Clamping makes both ends equal once the clip has run out, so its end event does not repeat. A
  // state entered at or past its end still fires that event on its first tick, because the
  // interval is then inclusive.
  double a = std::min(from, len), b = std::min(to, len);
  for (const ClipEvent& e : c->events) {
    if (!due(e.time, a, b)) continue;
    deliver(e.message);
    if (!stillPlaying(entries)) return;
  }
}

void Animator::deliver(const std::string& message) {
  // Works from a list of references taken beforehand, since a receiver may add or remove
  // components while the message is going round.
  std::vector<Ref<Component>> targets;
  for (const auto& c : object()->components())
    if (c.get() != this) targets.emplace_back(c.get());
  bool handled = false;
  // receive() stands left of the ||, so every remaining component gets the message even after one
  // has handled it.
  for (const auto& r : targets)
    if (Component* c = r.get()) handled = c->receive(message) || handled;
  if (!handled)
    std::fprintf(stderr, "warning: animation event \"%s\" on %s: no component takes it\n",
                 message.c_str(), object()->path().c_str());
}

void Animator::takeTransition() {
  for (const AnimatorTransition& t : bound_->transitions()) {
    // An any-state transition is skipped while its target is already playing; otherwise a
    // condition that stays true would restart the target every frame.
    if (t.from >= 0 ? t.from != state_ : t.to == state_) continue;
    // A state without a clip passes this test from its first tick, because normalizedTime() reads
    // 1 once fresh_ is cleared.
    if (t.atEnd && normalizedTime() < 1) continue;
    // An empty condition list holds, so a transition with neither conditions nor atEnd is taken on
    // the first tick.
    bool hold = std::all_of(t.conditions.begin(), t.conditions.end(), [&](const auto& c) {
      return (params_[std::size_t(c.parameter)] != 0) == c.value;
    });
    if (!hold) continue;
    enter(t.to, 0);
    // The first match wins, so the controller's transition order is the priority, and chains
    // advance one state per frame.
    return;
  }
}

Object* Animator::resolve(const std::string& path) {
  if (path.empty()) return object();
  Object* o = object()->find(path);
  // Warns once per path, as this runs for every track on every frame; bind() clears the list when
  // it starts afresh.
  if (!o && std::find(warnedPaths_.begin(), warnedPaths_.end(), path) == warnedPaths_.end()) {
    warnedPaths_.push_back(path);
    std::fprintf(stderr, "warning: animator on %s: no object \"%s\" below it; track skipped\n",
                 object()->path().c_str(), path.c_str());
  }
  return o;
}

void Animator::apply() {
  const AnimationClip* c = clip();
  if (!c) return;
  // At 1.3 s a 0.5 s clip is sampled at 0.3 when it loops and held at 0.5 when it does not. A
  // looping clip at an exact multiple of its length shows its start.
  float t = float(c->loop && c->length > 0 ? std::fmod(time_, double(c->length))
                                           : std::min(time_, double(c->length)));
  for (const auto& tr : c->localPosition)
    if (!tr.keys.empty())
      if (Object* o = resolve(tr.path)) o->setLocalPosition(sampleLinear(tr.keys, t));
  for (const auto& tr : c->anchoredPosition)
    if (!tr.keys.empty())
      if (Object* o = resolve(tr.path)) o->setAnchoredPosition(sampleLinear(tr.keys, t));
  for (const auto& tr : c->localScale)
    if (!tr.keys.empty())
      if (Object* o = resolve(tr.path)) o->setLocalScale(sampleLinear(tr.keys, t));
  for (const auto& tr : c->localRotationZ)
    if (!tr.keys.empty())
      if (Object* o = resolve(tr.path)) {
        // Only z is animated, so x and y are read back and written unchanged.
        Vec3 r = o->localRotation();
        o->setLocalRotation({r.x, r.y, sampleLinear(tr.keys, t)});
      }
  for (const auto& tr : c->color)
    if (!tr.keys.empty())
      if (Object* o = resolve(tr.path))
        if (auto* g = o->getComponent<Graphic>()) g->color = sampleLinear(tr.keys, t);
  // Runs after the colour tracks so that an alpha track overrides the alpha they wrote.
  for (const auto& tr : c->alpha)
    if (!tr.keys.empty())
      if (Object* o = resolve(tr.path))
        if (auto* g = o->getComponent<Graphic>()) g->color.a = sampleLinear(tr.keys, t);
  for (const auto& tr : c->sprite)
    if (!tr.keys.empty())
      if (Object* o = resolve(tr.path))
        if (auto* img = o->getComponent<Image>()) img->sprite = sampleStep(tr.keys, t);
  // Last: switching objects on or off runs their lifecycle, which should see them posed.
  for (const auto& tr : c->active)
    if (!tr.keys.empty())
      if (Object* o = resolve(tr.path)) o->setActive(sampleStep(tr.keys, t));
}

}  // namespace eng
