#pragma once
// Moves its object back and forth for ever: by (leftRight, upAndDown) from where it starts,
// over Speed seconds each way.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

class MoveLoop : public eng::ComponentT<MoveLoop> {
 public:
  float upAndDown = 0;
  float leftRight = 0;
  float speed = 1;  // seconds for one way

  void start() override;
  void onDestroy() override;

 private:
  eng::Tween tweener_;
};
