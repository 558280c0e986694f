#pragma once
// An animation controller: named states playing clips, boolean parameters, and transitions
// between states. Immutable once built and shared by every Animator that uses it.
//
//   auto slot = AnimatorController::Builder()
//                   .state("Idle", idleClip)
//                   .state("Win", winClip)
//                   .state("Lose", loseClip)
//                   .boolParameter("SlotWin")
//                   .boolParameter("SlotLosing")
//                   .transition("Idle", "Win").when("SlotWin")
//                   .transition("Idle", "Lose").when("SlotLosing")
//                   .build();  // the first state is the default unless defaultState() says
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace eng {

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // null: a state that animates nothing
  float speed = 1;
};

struct AnimatorParameter {
  std::string name;
  bool defaultValue = false;
};

struct AnimatorCondition {
  int parameter = 0;  // index into parameters()
  bool value = true;
};

struct AnimatorTransition {
  int from = -1;  // index into states(); -1: from any state (other than the target)
  int to = 0;
  std::vector<AnimatorCondition> conditions;  // all must hold
  bool atEnd = false;                         // also waits for the end of the clip
};

class AnimatorController {
 public:
  class Builder;

  const std::vector<AnimatorState>& states() const { return states_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  // Any-state transitions first, then the others, each group in the order declared.
  const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
  int defaultState() const { return default_; }  // -1 when there are no states
  int stateIndex(std::string_view name) const;
  int parameterIndex(std::string_view name) const;

 private:
  std::vector<AnimatorState> states_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorTransition> transitions_;
  int default_ = -1;
};

// Names are resolved by build(); a transition naming an unknown state or parameter is dropped
// with a warning line, and so is a repeated state name.
class AnimatorController::Builder {
 public:
  // The clip's keys and events are put in time order; events past its end move to the end.
  Builder& state(std::string name, AnimationClip clip, float speed = 1);
  Builder& state(std::string name);  // no clip
  Builder& defaultState(std::string name);
  Builder& boolParameter(std::string name, bool defaultValue = false);
  Builder& transition(std::string from, std::string to);
  Builder& anyStateTransition(std::string to);
  // Conditions of the last transition declared.
  Builder& when(std::string parameter, bool value = true);
  Builder& atEnd();

  std::shared_ptr<const AnimatorController> build() const;

 private:
  struct PendingTransition {
    bool anyState = false;
    std::string from;
    std::string to;
    std::vector<std::pair<std::string, bool>> conditions;
    bool atEnd = false;
  };
  std::vector<AnimatorState> states_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<PendingTransition> transitions_;
  std::string default_;
};

}  // namespace eng
