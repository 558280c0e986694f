#pragma once
// Tweens: a value driven from where it is to where it should be over game seconds.
//
//   fadeTo(image, 1, 0.665f).setEase(Ease::InQuad);
//   Tween loop = moveLocal(o, {0, 20, 0}, 1.5f).setRelative().setLoops(-1, LoopType::Yoyo);
//   Sequence seq(rt);
//   seq.append(moveLocalY(o, 300, 3)).append(moveLocalX(o, 100, 2));
//   seq.onComplete([] { ... });
//
// A Tween is a handle: copies share one tween, and a default-constructed one is empty (every
// call on it does nothing). The TweenManager service drives the live tweens once per frame
// step, at the frame systems' turn. A tween created during a step first advances at the next
// frame-system tick (its creation frame when made before the tweens' tick), by that frame's
// game seconds (real seconds when unscaled). Its start value is read when it starts, after its
// delay. A finished tween sets its exact end value and then runs its completion callback.
//
// Tweens are bound to their target's object: once that object (or the graphic) is destroyed,
// or queued for destruction, the tween is killed without completing and never touches it again.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace eng {

class Runtime;
class Object;
class Graphic;

namespace detail {
struct TweenState;
}

enum class LoopType {
  Restart,  // each loop starts again from the start value
  Yoyo,     // every other loop plays backwards: there and back
};

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenState> state) : state_(std::move(state)) {}

  Tween& setEase(Ease ease);
  // Seconds to wait before starting (inside a sequence: after its place in the sequence).
  Tween& setDelay(float seconds);
  // Plays n times in all (-1: for ever). A tween inside a sequence cannot loop for ever.
  Tween& setLoops(int n, LoopType type = LoopType::Restart);
  // The end value is an offset from the start value.
  Tween& setRelative(bool relative = true);
  // Advances by real frame seconds, ignoring the time scale.
  Tween& setUnscaled(bool unscaled = true);
  // Replaces the completion callback. It runs once, when the tween finishes.
  Tween& onComplete(std::function<void()> fn);

  // Stops the tween for good. With complete, it first jumps to its end value (the end of the
  // current loop when looping for ever) and runs its completion callback.
  void kill(bool complete = false);
  // Neither finished nor killed.
  bool isActive() const;
  bool isComplete() const;
  // Seconds played since the start, loops included, delay excluded.
  float elapsed() const;
  // Seconds of one loop (of the whole timeline for a sequence).
  float duration() const;

  bool empty() const { return !state_; }

 protected:
  friend class Sequence;
  std::shared_ptr<detail::TweenState> state_;
};

// A timeline of tweens, callbacks and pauses; itself a tween (loops, delay, completion, kill).
// Set a tween's options before adding it: its place and length are fixed then.
// A sequence whose tweens' targets are destroyed is killed as a whole, without completing.
class Sequence : public Tween {
 public:
  explicit Sequence(Runtime& rt);

  // Plays after everything appended so far.
  Sequence& append(const Tween& tween);
  // Plays at the same time as the last appended tween.
  Sequence& join(const Tween& tween);
  Sequence& appendInterval(float seconds);
  Sequence& appendCallback(std::function<void()> fn);
};

// Drives every live tween of a runtime; use it through rt.service<TweenManager>().
class TweenManager {
 public:
  explicit TweenManager(Runtime& rt);
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  void add(std::shared_ptr<detail::TweenState> state);
  // Tweens driven on their own (not inside a sequence) that have not finished.
  std::size_t liveCount() const;

 private:
  void tick();

  Runtime& rt_;
  std::vector<std::shared_ptr<detail::TweenState>> live_;
};

// --- tweens of an object's transform and rectangle ---
Tween moveLocal(Object* o, Vec3 end, float duration);
Tween moveLocalX(Object* o, float end, float duration);
Tween moveLocalY(Object* o, float end, float duration);
Tween moveAnchored(Object* o, Vec2 end, float duration);
Tween moveAnchoredX(Object* o, float end, float duration);
Tween moveAnchoredY(Object* o, float end, float duration);
// A move in scene coordinates.
Tween moveWorld(Object* o, Vec3 end, float duration);
// Moves the local position to end; on top of the vertical move the object makes numJumps hops
// of height jumpPower (parabolas in time). The ease shapes the move, not the hops.
Tween jumpLocal(Object* o, Vec3 end, float jumpPower, int numJumps, float duration);
Tween scaleTo(Object* o, Vec3 end, float duration);

// --- tweens of a graphic ---
Tween colorTo(Graphic* g, Color end, float duration);  // all four channels
Tween fadeTo(Graphic* g, float alpha, float duration);

// A plain value handed to setter every frame; bound to no object, so a setter that reaches an
// object must be killed with it.
Tween value(Runtime& rt, float from, float to, float duration, std::function<void(float)> setter);

}  // namespace eng
