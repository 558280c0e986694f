#pragma once
// Plays an AnimatorController on its object: one state at a time (layer 0), advanced by game
// time at the frame systems' turn of each step, its clip applied every frame.
//
// Each frame an enabled animator on an active object: advances the current state's time by
// the frame's game seconds times the state's speed; fires the clip events the time passed
// (on every pass of a looping clip; entering a state fires its time-0 events); takes at most
// one transition whose conditions hold (entering its target at time 0); applies the clip.
// A disabled animator neither advances nor applies.
//
// Like the common engines, an animator whose object is deactivated starts again from its
// default state with its parameters' defaults when the object is shown again; a clone starts
// from its default state too.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace eng {

class AnimatorSystem;

class Animator : public ComponentT<Animator> {
 public:
  Animator() = default;
  Animator(const Animator& other);

  std::shared_ptr<const AnimatorController> controller;

  // Enters the named state from its beginning; when it is already the current state it goes
  // on playing (use restartCurrent() or the form with a time to start it again).
  void play(std::string_view state);
  // Enters the state at normalizedTime (0 its beginning, 1 its end). Only layer 0 exists.
  void play(std::string_view state, int layer, float normalizedTime);
  // The current state again from its beginning.
  void restartCurrent();

  void setBool(std::string_view parameter, bool value);
  bool getBool(std::string_view parameter) const;

  // "" without a controller.
  const std::string& currentStateName() const;
  bool isInState(std::string_view state) const;
  // Seconds played over the clip's length: 0.5 halfway through the first pass, 1.5 halfway
  // through the second of a looping clip. A state without a clip (or of length 0) reads 1
  // once it has played a frame.
  float normalizedTime() const;

  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  friend class AnimatorSystem;

  bool stale() const { return bound_ != controller; }  // the controller was set or replaced
  void bind();  // starts on the controller in its default state, with default parameters
  void enter(int state, float normalizedTime);
  void tick(float dt);
  void fireEvents(double from, double to, bool inclusive);
  bool stillPlaying(unsigned entries) const;
  void deliver(const std::string& message);
  void takeTransition();
  void apply();
  Object* resolve(const std::string& path);
  const AnimationClip* clip() const;

  std::shared_ptr<const AnimatorController> bound_;
  int state_ = -1;
  double time_ = 0;       // seconds into the current state (not wrapped)
  bool fresh_ = true;     // entered and not yet advanced: its time-0 events are still due
  unsigned entries_ = 0;  // counts state entries, to notice a play() made by an event
  std::vector<char> params_;
  bool resetOnEnable_ = false;
  std::vector<std::string> warnedPaths_;
};

}  // namespace eng
