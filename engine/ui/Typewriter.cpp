/*
 * Counts revealed characters as a fraction that grows with game time and hands the whole part to
 * the label. Both play and setProgress only set the count and the playing flag; apply then decides
 * whether typing is over.
 */
#include "engine/ui/Typewriter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Label.h"

namespace eng {

Label* Typewriter::label() const {
  return object() ? object()->getComponent<Label>() : nullptr;
}

void Typewriter::play() {
  shown_ = 0;
  playing_ = true;
  apply();
}

float Typewriter::progress() const {
  Label* l = label();
  if (!playing_ || !l) return 1;
  int total = l->characterCount();
  return total == 0 ? 1 : std::min(1.0f, shown_ / float(total));
}

void Typewriter::setProgress(float p) {
  Label* l = label();
  if (!l || std::isnan(p)) return;
  p = std::clamp(p, 0.0f, 1.0f);
  shown_ = p * float(l->characterCount());
  playing_ = p < 1;
  apply();
}

void Typewriter::update() {
  if (!playing_) return;
  // At 30 characters a second and 0.016 s a frame this adds 0.48, so the fraction must be kept or
  // nothing would ever appear.
  shown_ += charactersPerSecond * runtime().time().deltaTime;
  apply();
}

void Typewriter::apply() {
  Label* l = label();
  if (!l) return;
  int total = l->characterCount();
  // The total is read afresh each time, so a text changed while typing is followed. An empty text
  // ends here at once, as 0 >= 0.
  if (playing_ && (shown_ >= float(total) || charactersPerSecond <= 0)) playing_ = false;
  // -1 lifts the limit, so the label shows its whole text.
  l->visibleCharacters = playing_ ? int(shown_) : -1;
}

}  // namespace eng
