#pragma once
// Lines up the active children of its object in rows of `columns` cells, left to right and top
// to bottom, and makes its object as tall as its rows; inactive children leave no gap. Its top
// edge stays put when the object's pivot is at its top. Children cloned in at run time are
// placed on the next frame step.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class GridLayout : public eng::ComponentT<GridLayout> {
 public:
  int columns = 4;
  eng::Vec2 cell{150, 150};
  // Space above the first row and below the last.
  float padding = 0;

  void update() override;
};
