/*
 * Animates properties and plain values over time, alone or arranged on a sequence's timeline. A
 * factory builds a state, registers it with the TweenManager and returns a handle sharing that
 * state; the manager's tick then advances each state that no sequence owns. advance moves the
 * local time and calls render, which finds the loop and fraction and passes them to applyAt, while
 * a sequence overrides render to drive its parts through seek. Settings and parts belong before
 * the first tick that drives the tween, since start values are read once and a playing sequence
 * refuses additions.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Graphic.h"

namespace eng {

namespace detail {

// One tween's settings and playback. `position` is the local time: seconds since the tween was
// first driven, its delay included (inside a sequence: since its place in the sequence).
struct TweenState {
  virtual ~TweenState() = default;

  Ease ease = Ease::OutQuad;
  float delay = 0;
  int loops = 1;  // -1: for ever
  LoopType loopType = LoopType::Restart;
  bool relative = false;
  bool unscaled = false;
  std::function<void()> onComplete;

  double position = 0;
  bool begun = false;      // the start value has been read
  bool ticked = false;     // driven on its own at least once; it can no longer join a sequence
  bool nested = false;     // owned by a sequence, which drives it
  bool completed = false;  // reached its end (inside a sequence: in the current pass)
  bool killed = false;

  bool finished() const { return killed || completed; }

  virtual double loopDuration() const = 0;
  virtual bool targetAlive() const { return true; }
  // Reads the start value.
  virtual void begin() {}
  // Shows the state at k in [0, 1] of one loop, the direction already applied.
  virtual void applyAt(float k) = 0;

  // Local seconds from the start to the end, the delay included; infinite when looping for ever.
  double span() const {
    double d = loopDuration();
    // With no duration the loop count is ignored, so even an endless tween of zero length ends
    // right after its delay.
    if (d <= 0) return delay;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    // The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5.
    return delay + d * loops;
  }

  // Loop index and fraction of local playing time q (delay excluded). A time on a loop boundary
  // belongs to the loop it ends, so that the end of a loop shows its end value.
  void locate(double q, long long& loop, double& frac) const {
    double d = loopDuration();
    if (d <= 0) {
      loop = 0, frac = 1;
      return;
    }
    if (loops >= 0 && q >= d * loops) {
      loop = loops - 1, frac = 1;
      return;
    }
    // The ceiling puts a boundary in the loop it ends: with d = 1, q = 2 gives loop 1 and fraction
    // 1, while q = 2.5 gives loop 2 and fraction 0.5.
    loop = q > 0 ? static_cast<long long>(std::ceil(q / d)) - 1 : 0;
    frac = q > 0 ? q / d - double(loop) : 0;
  }
  bool backwardIn(long long loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }

  // Goes to local time p.
  virtual void render(double p) {
    position = p;
    // Nothing is shown during the first delay. Once begun, a time inside the delay shows the start
    // value instead, which rewind relies on.
    if (p < delay && !begun) return;
    if (!begun) {
      begun = true;
      // The start value is read only now, so a tween waiting behind a delay or other parts starts
      // from what the property holds when its turn comes.
      begin();
    }
    long long loop;
    double frac;
    locate(std::max(0.0, p - delay), loop, frac);
    // The direction is turned before applyAt eases it, so a yoyo's way back retraces the same
    // curve in reverse.
    applyAt(float(backwardIn(loop) ? 1 - frac : frac));
  }

  // Back to the start value, for a sequence that starts a loop again.
  virtual void rewind() {
    completed = false;
    if (begun) render(0);
  }

  void fireComplete() {
    // Calls a copy, because the callback may set a new onComplete on this very tween and so
    // destroy the function being run.
    if (auto fn = onComplete) fn();
  }

  // Driven on its own by dt seconds.
  void advance(double dt) {
    if (finished()) return;
    if (!targetAlive()) {
      killed = true;
      return;
    }
    ticked = true;
    double end = span();
    // Time beyond the end is cut off, so a long frame still shows exactly the end state.
    double p = std::min(position + dt, end);
    render(p);
    if (killed) return;  // a callback inside a sequence killed it
    if (p >= end) {
      // Set before the callback runs, so that code asking the handle from inside it already sees
      // the tween as complete.
      completed = true;
      fireComplete();
    }
  }

  // Jumps to the end and completes (kill(true)).
  void complete() {
    if (!targetAlive()) {
      killed = true;
      return;
    }
    double end = span();
    // With duration 2, no delay and position 5, locate gives loop 2, so the end becomes 2 * 3 = 6.
    if (std::isinf(end)) {  // for ever: the end of the current loop
      long long loop;
      double frac;
      locate(std::max(0.0, position - delay), loop, frac);
      end = delay + loopDuration() * double(loop + 1);
    }
    render(end);
    if (killed) return;
    completed = killed = true;
    fireComplete();
  }
};

}  // namespace detail

namespace {

using detail::TweenState;

void warn(const char* what) {
  std::fprintf(stderr, "warning: tween: %s\n", what);
}

// Destruction is deferred to the end of the frame step; a tween stops as soon as it is asked.
bool alive(const Object* o) {
  if (!o) return false;
  // A queued ancestor counts as well as the object itself, so a tween on a child stops together
  // with its parent's tree.
  for (const Object* p = o; p; p = p->parent())
    if (p->destroyQueued()) return false;
  return true;
}
bool alive(const Graphic* g) {
  return g && alive(g->object());
}

float mix(float a, float b, float k) {
  // The ends are returned as they are, because a + (b - a) can miss b through rounding. Other k
  // may lie outside [0, 1] with the Back curves and then extrapolate.
  return k == 1 ? b : k == 0 ? a : a + (b - a) * k;
}
Vec2 mix(Vec2 a, Vec2 b, float k) {
  return {mix(a.x, b.x, k), mix(a.y, b.y, k)};
}
Vec3 mix(Vec3 a, Vec3 b, float k) {
  return {mix(a.x, b.x, k), mix(a.y, b.y, k), mix(a.z, b.z, k)};
}
Color mix(Color a, Color b, float k) {
  return {mix(a.r, b.r, k), mix(a.g, b.g, k), mix(a.b, b.b, k), mix(a.a, b.a, k)};
}
float plus(float a, float b) {
  return a + b;
}
Vec2 plus(Vec2 a, Vec2 b) {
  return a + b;
}
Vec3 plus(Vec3 a, Vec3 b) {
  return a + b;
}
Color plus(Color a, Color b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

// A property of an object or a graphic, read and written through two plain functions.
template <class Target, class V>
struct PropTween final : TweenState {
  using Get = V (*)(const Target&);
  using Set = void (*)(Target&, V);
  Ref<Target> target;
  Get get;
  Set set;
  V end, from{}, to{};
  double dur;

  PropTween(Target* t, Get g, Set s, V e, double d) : target(t), get(g), set(s), end(e), dur(d) {}
  double loopDuration() const override { return dur; }
  bool targetAlive() const override { return alive(target.get()); }
  void begin() override {
    if (Target* t = target.get()) {
      // Both ends are fixed here for all loops, so a relative tween that restarts does not drift.
      // From 10 with a relative end of 5 it runs to 15 in each loop.
      from = get(*t);
      to = relative ? plus(from, end) : end;
    }
  }
  void applyAt(float k) override {
    if (Target* t = target.get()) set(*t, mix(from, to, evaluate(ease, k)));
  }
};

struct JumpTween final : TweenState {
  ObjectRef target;
  Vec3 end, from{}, to{};
  float power;
  int jumps;
  double dur;

  JumpTween(Object* o, Vec3 e, float p, int n, double d)
      : target(o), end(e), power(p), jumps(n), dur(d) {}
  double loopDuration() const override { return dur; }
  bool targetAlive() const override { return alive(target.get()); }
  void begin() override {
    if (Object* o = target.get()) {
      from = o->localPosition();
      to = relative ? from + end : end;
    }
  }
  void applyAt(float k) override {
    Object* o = target.get();
    if (!o) return;
    // The path follows the eased k but the hops use the plain k, so the hops take equal time
    // whatever the ease.
    Vec3 p = mix(from, to, evaluate(ease, k));
    if (jumps > 0 && k < 1) {
      float hops = k * float(jumps);
      float phase = hops - std::floor(hops);
      // 4 * phase * (1 - phase) is a parabola from 0 up to 1 and back. With 2 jumps, k = 0.25
      // gives phase 0.5 and the full power, and k = 0.5 gives phase 0, on the path again.
      p.y += power * 4 * phase * (1 - phase);
    }
    o->setLocalPosition(p);
  }
};

// Tweens a number into a callback. It has no target to watch, so it runs until it ends or is
// killed, and whatever the setter captures must last that long.
struct ValueTween final : TweenState {
  float from, to;
  double dur;
  std::function<void(float)> setter;

  ValueTween(float a, float b, double d, std::function<void(float)> s)
      : from(a), to(b), dur(d), setter(std::move(s)) {}
  double loopDuration() const override { return dur; }
  void begin() override {
    // begin runs once, so the offset is added a single time even when the tween loops.
    if (relative) to = from + to;
  }
  void applyAt(float k) override {
    if (setter) setter(mix(from, to, evaluate(ease, k)));
  }
};

// A timeline of tweens and callbacks, each with a start time. It never advances its parts by dt:
// it works out its own time and renders each part at the matching local time, so the parts cannot
// drift apart.
struct SequenceState final : TweenState {
  struct Item {
    double start;
    std::shared_ptr<TweenState> tween;  // or a callback
    std::function<void()> callback;
    bool done = false;  // reached in the current forward pass
  };
  std::vector<Item> items;
  double length = 0;
  double lastStart = 0;
  long long loopNow = -1;  // the loop being played; -1 before the start

  SequenceState() { ease = Ease::Linear; }  // an eased timeline would distort its tweens
  double loopDuration() const override { return length; }
  bool targetAlive() const override {
    // One part whose target is gone stops the whole sequence, even if that part has already
    // finished; parts killed by hand are passed over.
    for (auto& it : items)
      if (it.tween && !it.tween->killed && !it.tween->targetAlive()) return false;
    return true;
  }
  // Empty because render places the parts itself and never comes here.
  void applyAt(float) override {}

  void render(double p) override {
    position = p;
    if (p < delay && !begun) return;
    begun = true;
    long long loop;
    double frac;
    locate(std::max(0.0, p - delay), loop, frac);
    if (loopNow < 0) loopNow = 0;
    // A long frame may skip loops, and each must still play out so that its callbacks fire. With
    // length 2 and a jump to time 5, loops 0 and 1 are sought to their ends before loop 2 is shown
    // at 1.
    while (loopNow < loop) {  // finish the loop under way, then start the next
      bool back = backwardIn(loopNow);
      seek(back ? 0 : length, back);
      if (killed) return;
      ++loopNow;
      if (!backwardIn(loopNow)) {
        // Rewinds last to first, so that when several parts drive one property the earliest writes
        // last and its start value remains. A yoyo needs no rewind, since its way back has already
        // returned the parts.
        if (loopType == LoopType::Restart)
          for (auto it = items.rbegin(); it != items.rend(); ++it)
            if (it->tween && !it->tween->killed) it->tween->rewind();
        for (auto& it : items) it.done = false;
      }
    }
    bool back = backwardIn(loop);
    double t = evaluate(ease, float(back ? 1 - frac : frac)) * length;
    // An ease that overshoots would point outside the timeline, hence the clamp.
    seek(std::clamp(t, 0.0, length), back);
  }

  void rewind() override {
    completed = false;
    // Parts of a sequence that has not begun hold no start values to go back to. Otherwise the
    // parts are rewound directly, since render(0) would also fire callbacks placed at time 0.
    if (!begun) return;
    for (auto it = items.rbegin(); it != items.rend(); ++it)
      if (it->tween && !it->tween->killed) it->tween->rewind();
    for (auto& it : items) it.done = false;
    loopNow = 0;
    position = 0;
  }

  // Shows timeline time t. Forward, the parts reached and not yet finished in this pass play in
  // order and callbacks fire; backward (a yoyo's way back), parts play in reverse order and
  // nothing fires.
  void seek(double t, bool backward) {
    if (backward) {
      // Parts not yet begun have no start value and are left out. The clamp holds a part at its
      // start once t is before it: start 1 and t = 0.5 give 0, not -0.5.
      for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->tween && it->tween->begun && !it->tween->killed)
          it->tween->render(std::clamp(t - it->start, 0.0, it->tween->span()));
      return;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
      Item& it = items[i];
      double local = t - it.start;
      // Skips rather than stops, because items are not sorted by start: a tween joined after a
      // callback can start earlier than that callback.
      if (local < 0) continue;
      if (!it.tween) {
        if (!it.done) {
          // Marked before the call, so the callback cannot fire twice in one pass.
          it.done = true;
          if (auto fn = it.callback) fn();
          // The callback may have killed this sequence, and then no later part may move.
          if (killed) return;
        }
        continue;
      }
      TweenState& tw = *it.tween;
      // A finished part is left alone, so that it does not fight what comes after it.
      if (tw.killed || it.done) continue;
      double span = tw.span();
      // The part stops at its own end and the surplus carries over, as each part measures from its
      // own start: at t = 2.5, a 2-second part shows its end and one starting at 2 is already at
      // 0.5.
      tw.render(std::min(local, span));
      if (!it.done && local >= span) {
        it.done = true;
        tw.completed = true;
        tw.fireComplete();
        if (killed) return;
      }
    }
  }
};

double checkedDuration(float d) {
  // NaN is tested by name because it fails every comparison, so d < 0 alone would let it through.
  if (std::isnan(d) || d < 0) {
    warn("a negative or invalid duration; using 0");
    return 0;
  }
  return d;
}

template <class Target, class V>
Tween make(Target* t, typename PropTween<Target, V>::Get get,
           typename PropTween<Target, V>::Set set, V end, float duration) {
  if (!t) {
    warn("no target; nothing tweened");
    return {};
  }
  // A graphic without an object would count as not alive and be dropped at its first tick, so it
  // is refused with a warning.
  if constexpr (std::is_base_of_v<Component, Target>) {
    if (!t->object()) {
      warn("a graphic on no object; nothing tweened");
      return {};
    }
  }
  auto s = std::make_shared<PropTween<Target, V>>(t, get, set, end, checkedDuration(duration));
  // Registered at once but driven only by a tick, so settings chained onto the returned handle are
  // in place before the start value is read.
  t->runtime().template service<TweenManager>().add(s);
  return Tween(s);
}

}  // namespace

// ---------------------------------------------------------------- handle

Tween& Tween::setEase(Ease ease) {
  if (state_) state_->ease = ease;
  return *this;
}

Tween& Tween::setDelay(float seconds) {
  if (state_) state_->delay = std::isnan(seconds) ? 0 : std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::setLoops(int n, LoopType type) {
  if (!state_) return *this;
  if (n < 0 && state_->nested) {
    warn("a tween inside a sequence cannot loop for ever; it plays once");
    n = 1;
  }
  // Any negative count becomes -1, for ever, and 0 becomes 1.
  state_->loops = n < 0 ? -1 : std::max(1, n);
  state_->loopType = type;
  return *this;
}

Tween& Tween::setRelative(bool relative) {
  if (state_) state_->relative = relative;
  return *this;
}

Tween& Tween::setUnscaled(bool unscaled) {
  if (state_) state_->unscaled = unscaled;
  return *this;
}

Tween& Tween::onComplete(std::function<void()> fn) {
  if (state_) state_->onComplete = std::move(fn);
  return *this;
}

void Tween::kill(bool complete) {
  // A part of a sequence may be complete for this pass and play again in the next loop, so it can
  // still be killed; a completed tween on its own cannot.
  if (!state_ || state_->killed || (state_->completed && !state_->nested)) return;
  if (complete)
    state_->complete();
  else
    state_->killed = true;
}

bool Tween::isActive() const {
  return state_ && !state_->finished();
}

bool Tween::isComplete() const {
  return state_ && state_->completed;
}

float Tween::elapsed() const {
  // Counts through all loops but leaves out the delay, so it stays 0 until the delay is over.
  return state_ ? float(std::max(0.0, state_->position - state_->delay)) : 0;
}

float Tween::duration() const {
  // The length of one loop, without delay or repeats; for a sequence, the length built up so far.
  return state_ ? float(state_->loopDuration()) : 0;
}

// ---------------------------------------------------------------- sequence

Sequence::Sequence(Runtime& rt) : Tween(std::make_shared<SequenceState>()) {
  // Registered while still empty, so its parts must be added before the next tick; a sequence left
  // empty completes on that tick.
  rt.service<TweenManager>().add(state_);
}

namespace {
void addToSequence(const std::shared_ptr<TweenState>& seqState,
                   const std::shared_ptr<TweenState>& child, bool join) {
  auto* seq = static_cast<SequenceState*>(seqState.get());
  if (seq->ticked || seq->nested) {
    warn("a sequence cannot change once it plays or sits in another; tween not added");
    return;
  }
  if (!child) {
    warn("an empty tween handle; not added to the sequence");
    return;
  }
  // A sequence added to itself would own itself and render itself without end, and a part already
  // driven elsewhere would have two clocks.
  if (child == seqState || child->nested || child->ticked || child->finished()) {
    warn("a tween already playing or already in a sequence; not added");
    return;
  }
  if (child->loops < 0) {
    warn("a tween inside a sequence cannot loop for ever; it plays once");
    child->loops = 1;
  }
  // Append A of 2 seconds and join B of 3: both start at 0 and the length becomes 3, so a tween
  // appended next starts at 3.
  double start = join ? seq->lastStart : seq->length;
  // From here the manager passes over the child and drops it at its next tick, leaving the
  // sequence to drive it and keep it alive.
  child->nested = true;
  seq->items.push_back({start, child, {}});
  seq->lastStart = start;
  // The span is measured now, so the child's delay and loops must be set before it is added; later
  // changes do not move the parts after it.
  seq->length = std::max(seq->length, start + child->span());
}
}  // namespace

Sequence& Sequence::append(const Tween& tween) {
  addToSequence(state_, tween.state_, false);
  return *this;
}

Sequence& Sequence::join(const Tween& tween) {
  addToSequence(state_, tween.state_, true);
  return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
  auto* seq = static_cast<SequenceState*>(state_.get());
  if (seq->ticked || seq->nested) {
    warn("a sequence cannot change once it plays or sits in another; interval not added");
    return *this;
  }
  // Only the length grows: the next append starts later, but a join still lines up with the last
  // tween added.
  seq->length += checkedDuration(seconds);
  return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> fn) {
  auto* seq = static_cast<SequenceState*>(state_.get());
  if (seq->ticked || seq->nested) {
    warn("a sequence cannot change once it plays or sits in another; callback not added");
    return *this;
  }
  // Takes no time and leaves lastStart alone, so a join after it lines up with the tween before
  // it, not with the callback.
  seq->items.push_back({seq->length, nullptr, std::move(fn)});
  return *this;
}

// ---------------------------------------------------------------- manager

TweenManager::TweenManager(Runtime& rt) : rt_(rt) {
  // The frame system keeps this pointer, so the manager must exist for as long as the runtime runs
  // its frame systems.
  rt_.addFrameSystem([this] { tick(); });
}

void TweenManager::add(std::shared_ptr<detail::TweenState> state) {
  if (state) live_.push_back(std::move(state));
}

std::size_t TweenManager::liveCount() const {
  // Parts are counted through their sequence, and tweens finished but not yet swept out are left
  // out.
  return std::size_t(std::count_if(live_.begin(), live_.end(),
                                   [](auto& s) { return !s->nested && !s->finished(); }));
}

void TweenManager::tick() {
  const Time& time = rt_.time();
  // Tweens made by callbacks during this tick wait for the next one.
  std::size_t n = live_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Callbacks may add tweens and make live_ reallocate, so the loop goes by index and holds its
    // own shared_ptr instead of a reference into the vector.
    std::shared_ptr<TweenState> s = live_[i];
    if (s->nested) continue;
    // Only the outermost tween's unscaled flag picks the clock; parts follow the time of their
    // sequence.
    s->advance(s->unscaled ? time.unscaledDeltaTime : time.deltaTime);
  }
  // Swept after the loop, so that indexes stay valid while callbacks run.
  std::erase_if(live_, [](auto& s) { return s->nested || s->finished(); });
}

// ---------------------------------------------------------------- factories

Tween moveLocal(Object* o, Vec3 end, float duration) {
  return make<Object, Vec3>(
      o, [](const Object& t) { return t.localPosition(); },
      [](Object& t, Vec3 v) { t.setLocalPosition(v); }, end, duration);
}

Tween moveLocalX(Object* o, float end, float duration) {
  return make<Object, float>(
      o, [](const Object& t) { return t.localPosition().x; },
      [](Object& t, float v) {
        // The other axes are read afresh at each write, so an X and a Y tween can run on one
        // object without undoing each other.
        Vec3 p = t.localPosition();
        t.setLocalPosition({v, p.y, p.z});
      },
      end, duration);
}

Tween moveLocalY(Object* o, float end, float duration) {
  return make<Object, float>(
      o, [](const Object& t) { return t.localPosition().y; },
      [](Object& t, float v) {
        Vec3 p = t.localPosition();
        t.setLocalPosition({p.x, v, p.z});
      },
      end, duration);
}

Tween moveAnchored(Object* o, Vec2 end, float duration) {
  return make<Object, Vec2>(
      o, [](const Object& t) { return t.anchoredPosition(); },
      [](Object& t, Vec2 v) { t.setAnchoredPosition(v); }, end, duration);
}

Tween moveAnchoredX(Object* o, float end, float duration) {
  return make<Object, float>(
      o, [](const Object& t) { return t.anchoredPosition().x; },
      [](Object& t, float v) {
        t.setAnchoredPosition({v, t.anchoredPosition().y});
      },
      end, duration);
}

Tween moveAnchoredY(Object* o, float end, float duration) {
  return make<Object, float>(
      o, [](const Object& t) { return t.anchoredPosition().y; },
      [](Object& t, float v) {
        t.setAnchoredPosition({t.anchoredPosition().x, v});
      },
      end, duration);
}

Tween moveWorld(Object* o, Vec3 end, float duration) {
  return make<Object, Vec3>(
      o, [](const Object& t) { return t.worldPosition(); },
      [](Object& t, Vec3 v) { t.setWorldPosition(v); }, end, duration);
}

Tween jumpLocal(Object* o, Vec3 end, float jumpPower, int numJumps, float duration) {
  if (!o) {
    warn("no target; nothing tweened");
    return {};
  }
  // No jumps, or a negative number, gives a plain move without hops.
  auto s = std::make_shared<JumpTween>(o, end, jumpPower, std::max(0, numJumps),
                                       checkedDuration(duration));
  o->runtime().service<TweenManager>().add(s);
  return Tween(s);
}

Tween scaleTo(Object* o, Vec3 end, float duration) {
  return make<Object, Vec3>(
      o, [](const Object& t) { return t.localScale(); },
      [](Object& t, Vec3 v) { t.setLocalScale(v); }, end, duration);
}

Tween colorTo(Graphic* g, Color end, float duration) {
  return make<Graphic, Color>(
      g, [](const Graphic& t) { return t.color; }, [](Graphic& t, Color v) { t.color = v; }, end,
      duration);
}

Tween fadeTo(Graphic* g, float alpha, float duration) {
  // Writes alpha alone, so the other channels can change meanwhile, whereas colorTo sets all four.
  return make<Graphic, float>(
      g, [](const Graphic& t) { return t.color.a; }, [](Graphic& t, float v) { t.color.a = v; },
      alpha, duration);
}

Tween value(Runtime& rt, float from, float to, float duration, std::function<void(float)> setter) {
  auto s = std::make_shared<ValueTween>(from, to, checkedDuration(duration), std::move(setter));
  rt.service<TweenManager>().add(s);
  return Tween(s);
}

}  // namespace eng
