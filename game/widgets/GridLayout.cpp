/*
 * Counts the active children not queued for destruction, sizes the object to fit, then places them
 * in a second pass using the same filter.
 */
#include "game/widgets/GridLayout.h"

#include <algorithm>

#include "engine/core/Object.h"

void GridLayout::update() {
  eng::Object* o = object();
  // Keeps the divisions below from dividing by zero.
  const int perRow = std::max(columns, 1);
  const eng::Vec2 size = o->sizeDelta();
  int n = 0;
  for (eng::Object* child : o->children())
    if (child->activeSelf() && !child->destroyQueued()) ++n;
  // Rounds up: 5 children in 4 columns give (5 + 3) / 4 = 2 rows.
  const int rows = (n + perRow - 1) / perRow;
  const float height = float(rows) * cell.y + 2 * padding;
  o->setSize({size.x, height});
  // Child positions are relative to the object's centre.
  const float left = -float(perRow) * cell.x / 2 + cell.x / 2;
  const float top = height / 2 - padding - cell.y / 2;
  int i = 0;
  for (eng::Object* child : o->children()) {
    if (!child->activeSelf() || child->destroyQueued()) continue;
    child->setAnchoredPosition(
        {left + float(i % perRow) * cell.x, top - float(i / perRow) * cell.y});
    ++i;
  }
}
