#include "game/widgets/Blinker.h"

void Blinker::update() {
  if (!image) return;  // nothing to read the pulse from
  const float a = image->color.a;
  if (a < 0 || a > 1) step = -step;
  // The alpha is kept unclamped on purpose: overshooting an end by one step is what turns it.
  const eng::Color c{1, 1, 1, a + step};
  image->color = c;
  if (text) text->color = c;
}
