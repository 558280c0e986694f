/*
 * Collects states, parameters and transitions by name, then build() resolves the names to indices
 * and hands out a shared, constant controller. Clips are put in order as each state is added,
 * because playback searches keys by time and does not sort. Names are looked up only in build(),
 * so a transition may mention a state or parameter declared after it. Bad input costs a warning
 * and a fallback or a dropped entry, and building goes on.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace eng {

namespace {

// The sort is stable, so keys sharing a time keep their declared order. Two keys at one time
// inside a track therefore make a jump, with the later one taking over at that moment.
template <class V>
void sortKeys(std::vector<Track<V>>& tracks) {
  for (auto& t : tracks)
    std::stable_sort(t.keys.begin(), t.keys.end(),
                     [](const Keyframe<V>& a, const Keyframe<V>& b) { return a.time < b.time; });
}

// Puts a clip in the order playback relies on.
AnimationClip normalized(AnimationClip clip) {
  // Written as a negated test so that NaN, which fails every comparison, is caught along with
  // negative lengths.
  if (!(clip.length >= 0)) {
    std::fprintf(stderr, "warning: clip \"%s\": invalid length; using 0\n", clip.name.c_str());
    clip.length = 0;
  }
  sortKeys(clip.localPosition);
  sortKeys(clip.anchoredPosition);
  sortKeys(clip.localScale);
  sortKeys(clip.localRotationZ);
  sortKeys(clip.color);
  sortKeys(clip.alpha);
  sortKeys(clip.sprite);
  sortKeys(clip.active);
  for (auto& e : clip.events) {
    // Playback does not look past the clip's length, so a late event would never fire. With a
    // length of 0.5, an event at 0.8 moves to 0.5, while a negative or NaN time moves to 0.
    if (e.time > clip.length || !(e.time >= 0)) {
      std::fprintf(stderr, "warning: clip \"%s\": event \"%s\" outside the clip; moved to %s\n",
                   clip.name.c_str(), e.message.c_str(), e.time > clip.length ? "its end" : "0");
      e.time = e.time > clip.length ? clip.length : 0;
    }
  }
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  return clip;
}

}  // namespace

int AnimatorController::stateIndex(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return int(i);
  return -1;
}

int AnimatorController::parameterIndex(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return int(i);
  return -1;
}

using Builder = AnimatorController::Builder;

Builder& Builder::state(std::string name, AnimationClip clip, float speed) {
  // NaN is caught here too. A speed of 0 holds the state at its entry time, so unless it is
  // entered at or past its end, an atEnd transition out of it does not come due.
  if (!(speed >= 0)) {
    std::fprintf(stderr, "warning: animator state \"%s\": negative speed; using 0\n", name.c_str());
    speed = 0;
  }
  states_.push_back(
      {std::move(name), std::make_shared<const AnimationClip>(normalized(std::move(clip))), speed});
  return *this;
}

Builder& Builder::state(std::string name) {
  states_.push_back({std::move(name), nullptr, 1});
  return *this;
}

Builder& Builder::defaultState(std::string name) {
  default_ = std::move(name);
  return *this;
}

Builder& Builder::boolParameter(std::string name, bool defaultValue) {
  parameters_.push_back({std::move(name), defaultValue});
  return *this;
}

Builder& Builder::transition(std::string from, std::string to) {
  transitions_.push_back({false, std::move(from), std::move(to), {}, false});
  return *this;
}

Builder& Builder::anyStateTransition(std::string to) {
  transitions_.push_back({true, {}, std::move(to), {}, false});
  return *this;
}

Builder& Builder::when(std::string parameter, bool value) {
  // Conditions attach to the last declared transition, so there must already be one.
  if (transitions_.empty()) {
    std::fprintf(stderr, "warning: animator condition on \"%s\" before any transition; ignored\n",
                 parameter.c_str());
    return *this;
  }
  transitions_.back().conditions.emplace_back(std::move(parameter), value);
  return *this;
}

Builder& Builder::atEnd() {
  if (transitions_.empty()) {
    std::fprintf(stderr, "warning: animator exit time before any transition; ignored\n");
    return *this;
  }
  transitions_.back().atEnd = true;
  return *this;
}

// Leaves the builder unchanged, so it can build again; the resulting controllers share the same
// clip objects.
std::shared_ptr<const AnimatorController> Builder::build() const {
  auto c = std::make_shared<AnimatorController>();
  for (const auto& s : states_) {
    // Searches only the states accepted so far, so the first declaration of a name wins and
    // indices follow the order of the kept states.
    if (c->stateIndex(s.name) >= 0) {
      std::fprintf(stderr, "warning: animator state \"%s\" declared twice; the second ignored\n",
                   s.name.c_str());
      continue;
    }
    c->states_.push_back(s);
  }
  for (const auto& p : parameters_) {
    if (c->parameterIndex(p.name) >= 0) {
      std::fprintf(stderr,
                   "warning: animator parameter \"%s\" declared twice; the second ignored\n",
                   p.name.c_str());
      continue;
    }
    c->parameters_.push_back(p);
  }
  if (!c->states_.empty()) {
    // An unknown default name gives -1 here and falls back to state 0 below. With no states at
    // all, default_ keeps its -1.
    c->default_ = default_.empty() ? 0 : c->stateIndex(default_);
    if (c->default_ < 0) {
      std::fprintf(stderr, "warning: animator default state \"%s\" unknown; using \"%s\"\n",
                   default_.c_str(), c->states_[0].name.c_str());
      c->default_ = 0;
    }
  }
  std::vector<AnimatorTransition> any, fromState;
  for (const auto& t : transitions_) {
    AnimatorTransition out;
    out.from = t.anyState ? -1 : c->stateIndex(t.from);
    out.to = c->stateIndex(t.to);
    out.atEnd = t.atEnd;
    bool ok = true;
    // An unknown source must be dropped, since its -1 would otherwise read as "from any state".
    if ((!t.anyState && out.from < 0) || out.to < 0) {
      std::fprintf(stderr,
                   "warning: animator transition %s -> %s names an unknown state; dropped\n",
                   t.anyState ? "(any state)" : t.from.c_str(), t.to.c_str());
      ok = false;
    }
    // Goes on after a failure so that each unknown parameter gets its own warning. The -1 index
    // stored meanwhile goes no further, because ok is false and the transition is discarded.
    for (const auto& [name, value] : t.conditions) {
      int p = c->parameterIndex(name);
      if (p < 0) {
        std::fprintf(stderr,
                     "warning: animator transition to %s: unknown parameter \"%s\"; dropped\n",
                     t.to.c_str(), name.c_str());
        ok = false;
      }
      out.conditions.push_back({p, value});
    }
    if (ok) (t.anyState ? any : fromState).push_back(std::move(out));
  }
  // Any-state transitions go first, so they win when several hold in one frame, even over ones
  // declared earlier for a specific state.
  c->transitions_ = std::move(any);
  c->transitions_.insert(c->transitions_.end(), fromState.begin(), fromState.end());
  return c;
}

}  // namespace eng
