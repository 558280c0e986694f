#pragma once
// Reveals the text of the Label on the same object character by character (code points of the
// plain text), in game time. Until play() is called the label shows all of its text.
#include "engine/core/Component.h"

namespace eng {

class Label;

class Typewriter : public ComponentT<Typewriter> {
 public:
  float charactersPerSecond = 30;  // zero or less reveals the whole text at once

  // Starts again from nothing with the label's current text.
  void play();
  // 0..1 of the text shown; 1 once everything shows, and for an empty text.
  float progress() const;
  // Jumps to that part of the text (clamped to 0..1) and goes on typing from there; 1 reveals
  // everything at once.
  void setProgress(float p);

  void update() override;

 private:
  Label* label() const;
  void apply();
  float shown_ = 0;  // characters revealed so far, fractional between frames
  bool playing_ = false;
};

}  // namespace eng
